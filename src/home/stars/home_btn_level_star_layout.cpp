#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/stars/home_btn_level_star.h"

namespace {
constexpr float kSize = 170.f;
constexpr float kBarWidth = 170.f;
constexpr float kBarY = -70.f;
}  // namespace

HomeBtnLevelStar& HomeBtnLevelStar::Build(Node& slot) {
  BuildScope scope;
  Node& root = kit::Place(slot, "HomeBtnLevelStar", 0, 0, {kSize, kSize});
  auto& star = root.Add<HomeBtnLevelStar>();
  star.Btn = kit::Entry(root, "Btn", {.icon = "icons/home_stars_chest", .size = kSize}).button;
  star.ProgressImg = kit::Bar(root, "Progress", {.width = kBarWidth, .y = kBarY}).fill;
  star.Icon = kit::Icon(root, "icons/star", {.size = 72, .x = -kBarWidth / 2.f, .y = kBarY}).GetNode();
  return star;
}
