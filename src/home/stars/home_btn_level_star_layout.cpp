#include "engine/scene/build_scope.h"
#include "engine/ui/rect_mask.h"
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
  kit::BarParts bar = kit::Bar(root, "Progress", {.width = kBarWidth, .y = kBarY});
  star.ProgressImg = bar.fill;
  star.ProgressTxt = bar.text;
  // The fill runs past the bar's right end, clipped by it, so that the share
  // the meter calls full covers the bar exactly.
  Node& fill = bar.fill->GetNode();
  glm::vec2 shown = fill.RectSize();
  float wide = shown.x / HomeBtnLevelStar::kFullShare;
  fill.SetSize({wide, shown.y});
  fill.localPosition.x += (wide - shown.x) / 2.f;
  fill.Parent()->Add<RectMask>();
  star.Icon = kit::Icon(root, "icons/star", {.size = 72, .x = -kBarWidth / 2.f, .y = kBarY}).GetNode();
  return star;
}
