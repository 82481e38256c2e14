#pragma once
// The feed dialog that the home feed button opens after a free feed or a
// watched video: a bag tips over the tank, food falls for four seconds and
// the feed itself is done as it opens. Opened through UIManager without
// open-data; a tap on its background closes it early.
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/anim/tween.h"
#include "framework/ui/ui_base.h"

class PanelFishFeed : public UIBase {
 public:
  static constexpr float kCloseSeconds = 4.f;
  static constexpr float kFallSeconds = 1.6f;

  // The bag's animation ("animation" played once) and the falling food.
  Ref<ClipPlayer> m_SkeletonAnimation;
  Ref<Node> m_FoodPS;
  std::vector<Ref<Node>> m_Food;

  void Build(Node& root) override;
  void PlayFeedingAni();

 protected:
  void OnInit(const IUIData* data) override;
  void OnClose() override;

 private:
  void DropFood();
  std::vector<tween::Tween> m_Tweens;
};
