/*
 * Hangs a coin counter from the top centre and leaves it transparent until OnInit's delayed call
 * fades it in.
 */
#include "framework/ui/kit/kit.h"
#include "home/home_layout.h"
#include "home/panel_reward_fly.h"

void PanelRewardFly::Build(Node& root) {
  root.Stretch();
  Node& top = kit::Place(root, "Top", 0, 0, {0, 0});
  top.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  BtnDiamond = BtnDiamond::Build(top, kCoinCounterX, kTopBarY, false);
  BtnDiamond->CanvasGroup->SetAlpha(0.f);
}
