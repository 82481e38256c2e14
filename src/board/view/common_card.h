#pragma once
// The view of a face tile and the base of the prop, goal, turn-over,
// multilayer and moving-goal views: face and background pictures, the cover
// shade of highlight mode, the water-drop marker and the light effect; the
// selection and hint looks go to its SelectUI.
#include <functional>
#include <string>

#include "board/view/card.h"

class SelectUI;
class WaterDropUI;

class CommonCard : public Card {
 public:
  Ref<Image> m_CardImage;
  Ref<Image> m_BGImage;
  Ref<Image> m_CoverImage;
  Ref<Image> m_WaterDrop;
  Ref<WaterDropUI> m_WaterDropUI;
  Ref<Node> LightFxObj;
  Ref<SelectUI> m_SelectUI;
  bool m_IsHint = false;
  void UpdateUI(bool isInit) override;
  void FindCard() override;
  void UpdateCoverUI(bool isInit) override;
  void RefreshHintState(bool isHint, bool isWarm) override;
  void RefreshAutoHintState(bool isHint) override;
  void PlayClickAni() override;
  void RefreshSelectState(bool isSelect) override;
  void RefreshSameState(bool isShow) override;
  void CreateWaterDrop() override;
  void CollectWaterDrop() override;
  void HideWaterDrop() override;
  void PlayHighlightAni() override;
  void SetLightFxShow(bool show) override;
  bool IsHinted() const override { return m_IsHint; }

  void InitHintUI();
  virtual void UpdateBG();
  void SetBg();
  bool ShadeShown() const;
  // The tile wears the goal background: its face is one the level asks for.
  bool GoalShown() const;
  // The tile's water-drop marker is on the board.
  bool DropShown() const;

 private:
  tween::Tween m_ShadeAni;
};
