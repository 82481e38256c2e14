#pragma once
// The base of every tile view: the tile it shows, its kind and state, and the
// touch that turns into a board event on pointer down. The registry pools the
// views by kind and stands them in seats; the board and hint controllers
// drive them through the overridable operations below.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "board/model/card_data.h"
#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_input.h"

class BoardHost;
class Image;
class CanvasGroup;

enum class CardState { None = 0, Active = 1, Inactive = 2, Find = 3 };

class Card : public Component, public PointerDownHandler {
 public:
  Ref<Node> m_UIRect;
  Ref<Image> m_RaycastImage;
  Ref<CanvasGroup> m_CanvasGroup;
  bool isGuideUse = false;
  CardData* m_CardData = nullptr;
  SpecialType m_SpecialType = SpecialType::None;
  CardState m_CardState = CardState::None;
  // The level around the board this view stands on; the registry gives it
  // before the view is set up.
  std::weak_ptr<BoardHost> m_Host;

  Node& CardRect() const { return GetNode(); }

  void OnPointerDown(const PointerEvent& e) final;
  void OnDestroy() override;

  virtual void Init(CardData& cardData);
  virtual void UpdateUI(bool isInit);
  virtual void ShowCardSuccess();
  virtual void FindCard();
  virtual void Recycle();
  virtual void PlayCoveredAni();
  virtual void SelectedCard();
  virtual void UpdateCoverUI(bool /*isInit*/) {}
  virtual void RefreshHintState(bool /*isHint*/, bool /*isWarm*/) {}
  virtual void RefreshAutoHintState(bool /*isHint*/) {}
  virtual void PlayClickAni() {}
  virtual void RefreshSelectState(bool /*isSelect*/) {}
  virtual void RefreshSameState(bool /*isShow*/) {}
  virtual void CreateWaterDrop() {}
  virtual void CollectWaterDrop() {}
  virtual void HideWaterDrop() {}
  virtual void PlayHighlightAni() {}
  virtual void SetLightFxShow(bool /*show*/) {}
  virtual bool IsHinted() const { return false; }

  void SitUp(Node& parent, bool isFirstSibling, bool keepPos);
  void ElevatorMove(float aniTime);
  void SetSelect(bool isSelect, int layer, bool hasRayCaster);
  void SetCardState(CardState state) { m_CardState = state; }
  glm::vec3 GetCardPos() const;
  void FadeHideCard(float delay, float duration, std::function<void()> onComplete = {});
  void ResetCardAlpha();
  void SetGuideBool(bool isGuide) { isGuideUse = isGuide; }
  // Whether the tile's face is under the canvas point (its hit area).
  bool HitsFace(glm::vec2 canvasPoint) const;

 protected:
  // Plays one of the board's effects through its host (none without one).
  void PlaySound(std::string_view name) const;
  void SetFaceHitArea();
  void FitBase();
  bool m_HasOwnCanvas = false;
};

// Names used by the driver and the tools for a view's state.
const char* CardStateName(CardState state);
