/*
 * Builds the reward widget in code and stores the handles of its glow, icon and amount in the
 * RewardItem, which Refresh fills later.
 */
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/reward_item.h"

namespace {
constexpr float kSize = 180.f;
constexpr float kGlowSize = 240.f;
constexpr float kNumberY = -90.f;
constexpr glm::vec4 kGlowColor{1.f, 0.93f, 0.55f, 0.45f};
}  // namespace

RewardItem& RewardItem::Build(Node& parent, std::string_view name) {
  // Wakes once wired, wherever it is built.
  BuildScope scope;
  Node& node = kit::Place(parent, name, 0, 0, {kSize, kSize});
  auto& item = node.Add<RewardItem>();
  // Added before the icon and the number, so that it lies behind them.
  Node& glow = kit::Place(node, "Fx", 0, 0, {kGlowSize, kGlowSize});
  Image& shine = glow.Add<Image>("icons/star");
  shine.SetColor(kGlowColor);
  shine.raycastTarget = false;
  item.fx = glow;
  // This sprite and the "x0" below are placeholders until Refresh sets the row's own.
  item.IconImg = kit::Icon(node, "icons/prop_2_big", {.size = kSize});
  item.numTxt = kit::Label(
      node, "x0",
      {.size = 56, .color = kit::look::kWhite, .outline = true, .y = kNumberY, .box = {kSize + 60.f, 70.f}});
  return item;
}
