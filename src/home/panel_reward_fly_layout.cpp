#include "framework/ui/kit/kit.h"
#include "home/panel_reward_fly.h"

namespace {
// The counter sits where the home screen's own one is, top left.
constexpr float kCounterX = -300.f;
constexpr float kCounterFromTop = 150.f;
}  // namespace

void PanelRewardFly::Build(Node& root) {
  root.Stretch();
  Node& top = kit::Place(root, "Top", 0, 0, {0, 0});
  top.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  BtnDiamond = BtnDiamond::Build(top, kCounterX, -kCounterFromTop, false);
  BtnDiamond->CanvasGroup->SetAlpha(0.f);
}
