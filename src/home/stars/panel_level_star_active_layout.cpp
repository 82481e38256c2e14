/*
 * Builds the dialog's widgets and stores them in the public fields that OnInit later fills. The
 * texts and the empty bar set here stand until then.
 */
#include "framework/ui/kit/kit.h"
#include "home/stars/panel_level_star_active.h"

namespace {
constexpr float kHeight = 900.f;
}  // namespace

void PanelLevelStarActive::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Star Chest", .height = kHeight});
  m_Content = frame.content;
  CloseBtn = frame.close;
  Node& body = *frame.body;
  kit::Icon(body, "icons/home_stars_chest", {.size = 260, .y = 200});
  kit::Label(body, "Win levels to collect stars.\nFill the bar to open the chest!",
             {.y = 20, .box = {720, 130}});
  auto bar = kit::Bar(body, "ProgressSlider", {.width = 600, .x = 30, .y = -110, .text = "0/0"});
  ProgressSlider = bar.fill;
  Progresstxt = bar.text;
  kit::Icon(body, "icons/star", {.size = 100, .x = -300, .y = -110});
  // Left empty here: OnInit adds the goal's rewards and clears the earlier ones first.
  RewardRow = kit::Row(body, "Rewards", {.y = -270, .spacing = 40});
}
