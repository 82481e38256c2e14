/*
 * Builds the reward screen: a full backdrop, a ribbon, the grid and two nodes without size that
 * mark where rewards fly to. Those marks are anchored to the bottom and top edges, so they keep
 * their distance from the edge at any screen height.
 */
#include "framework/ui/kit/kit.h"
#include "home/home_layout.h"
#include "home/panel_purchase_get_reward.h"

namespace {
constexpr float kPlayButtonFromBottom = 230.f;
constexpr float kGridY = -150.f;
// The grid steps 100 units between icons; its icons are drawn small enough
// to stand apart at that step.
constexpr float kGridIconScale = 0.7f;
}  // namespace

void PanelPurchaseGetReward::Build(Node& root) {
  root.Stretch();
  Node& backdrop = root.AddChild("Backdrop");
  backdrop.Stretch();
  backdrop.Add<Image>().SetColor(kit::look::kBackdrop);
  Node& content = kit::Place(root, "Content", 0, 0, {900, 900});
  m_Content = content;
  kit::Ribbon(content, "Rewards", {.y = 380});
  Grid = kit::Place(content, "Grid", 0, kGridY, {0, 0});
  Grid->localScale = glm::vec3(kGridIconScale);
  Node& bottom = kit::Place(root, "Bottom", 0, kPlayButtonFromBottom, {0, 0});
  // Bottom centre: props land 230 units above the edge.
  bottom.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
  GameBtnPos = bottom;
  Node& top = kit::Place(root, "Top", kLifeCounterX - 150.f, kTopBarY, {0, 0});
  top.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  HeartPos = top;
}
