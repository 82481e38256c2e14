/*
 * Builds the widget's node tree and fills in the references that the bank's animations use. The
 * icon's own node is the one that gets squashed, and two empty nodes mark where coins land and
 * where surplus ones leave.
 */
#include "aquarium/prototypes/fish_bank.h"
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr glm::vec2 kSize{300.f, 300.f};
}  // namespace

FishBank& FishBank::Build(Node& parent, float x, float y) {
  BuildScope scope;
  Node& node = kit::Place(parent, "FishBank", x, y, kSize);
  auto& bank = node.Add<FishBank>();
  bank.CanvasGroup = node.Add<::CanvasGroup>();
  bank.Icon = kit::Icon(node, "icons/coin_sack", {.size = 220, .y = 30});
  bank.IconRectTransform = bank.Icon->GetNode();
  bank.DiamondIcon = kit::Icon(node, "icons/coin", {.size = 60, .x = -60, .y = -110});
  bank.DiamondText = kit::Label(
      node, "0",
      {.size = 48, .color = kit::look::kWhite, .outline = true, .x = 30, .y = -110, .box = {160, 0}});
  Node& bubble = kit::Place(node, "Bubble", 110, 130, {140, 100});
  kit::Icon(bubble, "kit/speech_bubble", {.size = 140});
  bank.Bubble = bubble;
  // Shares the icon's offset of (0, 30), so coins fly to the picture.
  bank.Point = kit::Place(node, "Point", 0, 30, {0, 0});
  bank.OutPoint = kit::Place(node, "OutPoint", 360, 300, {0, 0});
  // Captures nothing, so the bank can go on calling it after Build returns.
  bank.FlyDiamond = [](Node& under) -> Node& {
    Image& coin = kit::Icon(under, "icons/coin", {.size = 70});
    coin.GetNode().SetName("FlyDiamond");
    return coin.GetNode();
  };
  return bank;
}
