/*
 * Builds the button's node and fills in the references that the bank's other methods use without a
 * null check.
 */
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/dormant/diamond_piggy_bank.h"

DiamondPiggyBank& DiamondPiggyBank::Build(Node& parent) {
  BuildScope scope;
  Node& node = kit::Place(parent, "DiamondPiggyBank", 0, 0, {220.f, 220.f});
  DiamondPiggyBank& bank = node.Add<DiamondPiggyBank>();
  bank.Content = node;
  node.Add<Image>().SetAlpha(0.f);
  // InitEvent adds its listener through Btn, so this must be set before OnCreate runs.
  bank.Btn = node.Add<ButtonTouchEffect>();
  bank.ImgStore = kit::Icon(node, "icons/coin_sack", {.size = 170, .y = 20});
  // Both pictures share one place because RefreshDiamondUI shows just one of them.
  bank.ImgDraw = kit::Icon(node, "icons/coin_pile", {.size = 170, .y = 20});
  bank.ImgHint = kit::Icon(node, "icons/hand", {.size = 80, .x = 70, .y = 70});
  bank.ImgDiamond = kit::Icon(node, "icons/coin", {.size = 60, .x = -60, .y = -80});
  bank.TextDiamond = kit::Label(
      node, "0",
      {.size = 44, .color = kit::look::kWhite, .outline = true, .x = 20, .y = -80, .box = {140, 60}});
  return bank;
}
