#pragma once
// The coin counter: shows the player's coins, follows the ledger's
// "AddDiamond" and flies coins in on "CollectDiamondAni" (value list:
// int count, glm::vec3 world start, optional std::function<void()> done)
// and "CollectGroupDiamondAni" (std::vector<int>, std::vector<glm::vec3>,
// std::function<void()>). The home screen, the shop, the buy-prop dialog and
// the coin-fly dialog each hold one, built with Build.
#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/event_manager.h"
#include "framework/ui/button_touch_effect.h"
#include "home/collect_item_ani.h"

class BtnDiamond : public Component {
 public:
  Ref<ButtonTouchEffect> Btn;
  Ref<Text> TextDiamond;
  Ref<Image> Icon;
  Ref<::CanvasGroup> CanvasGroup;
  Ref<CollectItemAni> m_CollectItemAni;

  // The template: the kit's counter at (x, y) of `parent`, with its fly-in.
  static BtnDiamond& Build(Node& parent, float x, float y, bool withAdd = true);

  void RefreshDiamond(const EventInfo& e);
  void SetDiamondUI(bool useAni, bool useIconAni);
  // The balance minus `reduceNum`: the total from before a granted reward.
  void SetDiamondTxt(int reduceNum);
  void Fade(bool show);
  void AddCanvas();
  void DestroyCanvas();
  // Whether the counter draws above dialogs now (a fly-in is under way).
  bool HasCanvas() const { return m_HasCanvas; }
  // The number the text shows now.
  int ShownValue() const { return m_Shown; }
  // A burst of coins into this counter alone.
  // `within`: the world rectangle the coins spread out in (their panel).
  void CollectDiamondAni(int count, glm::vec3 start, std::function<void()> done,
                         std::optional<Rect> within = {});

  void OnStart() override;
  void OnDestroy() override;

 private:
  int Coins() const;
  void ShowValue(int value);
  void FinishCollect(const std::function<void()>& done);
  void PlayHitAnim(bool updateText);

  tween::Tween _textTween;
  tween::Tween _fadeTween;
  int m_Shown = 0;
  bool m_HasCanvas = false;
};
