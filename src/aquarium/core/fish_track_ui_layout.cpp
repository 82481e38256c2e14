#include "aquarium/core/fish_track_ui.h"
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"

namespace {
// The pick-ups' frame: its origin sits above the bottom buttons, so the
// throw's corner rule keeps them off the scenes button.
constexpr float kThrowFrameY = -560.f;
// Landing markers, clear of the side entries and the bottom buttons.
constexpr glm::vec2 kMarkers[] = {
    {-380, 40},  {-250, 10},  {-120, 60}, {0, 20},    {130, 50},  {260, 90},   {380, 130},
    {-330, 170}, {-190, 140}, {-60, 190}, {70, 150},  {200, 200}, {330, 250},  {-390, 280},
    {-240, 300}, {-100, 330}, {40, 290},  {170, 340}, {310, 380}, {-300, 420},
};
}  // namespace

FishTrackUI& FishTrackUI::Build(Node& canvas) {
  BuildScope scope;
  Node& root = canvas.AddChild("FishTrackUI");
  root.Stretch();
  auto layer = [&root](std::string_view name, float y) -> Node& {
    Node& n = kit::Place(root, name, 0, y, {0, 0});
    return n;
  };
  Node& bubbles = layer("FishTrackItems", 0);
  Node& turtle = layer("TurtleTrackItems", 0);
  Node& pos = layer("PosParent", kThrowFrameY);
  for (glm::vec2 m : kMarkers) kit::Place(pos, "Pos", m.x, m.y, {0, 0});
  Node& props = layer("PropsParent", kThrowFrameY);
  Node& coins = layer("CoinsParent", kThrowFrameY);
  Node& height = layer("HeightLayout", kThrowFrameY);
  FishTrackUI& ui = root.Add<FishTrackUI>();
  ui.m_FishTrackItemParent = bubbles, ui.m_TurtleTrackItemParent = turtle;
  ui.m_PosParent = pos, ui.m_PropsParent = props, ui.m_CoinsParent = coins, ui.m_HeightLayout = height;
  return ui;
}
