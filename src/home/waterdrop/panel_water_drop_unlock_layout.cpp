/*
 * Builds the unlock dialog's nodes and stores the references that OnInit later uses, so Build has
 * to run first. The time label and the reward item are created without content, which OnInit
 * supplies.
 */
#include "framework/ui/kit/kit.h"
#include "home/waterdrop/panel_water_drop_unlock.h"

namespace {
constexpr float kHeight = 1000.f;
}  // namespace

void PanelWaterDropUnlock::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Water Drops", .height = kHeight});
  m_Content = frame.content;
  CloseBtn = frame.close;
  Node& body = *frame.body;
  // The y values fall from 290 to -370, which stacks the picture, text, prize, time and button
  // from top to bottom.
  kit::Icon(body, "icons/home_water_drop", {.size = 220, .y = 290});
  kit::Label(body,
             "Collect water drops from the tiles of every level you win, and fill the tiers for prizes!",
             {.y = 120, .box = {740, 170}});
  Node& prize = kit::Inset(body, "Prize", {.y = -80, .size = {420, 200}});
  RewardItemView = RewardItem::Build(prize, "RewardItem");
  kit::Icon(body, "icons/clock", {.size = 70, .x = -150, .y = -230});
  TimeTxt = kit::Label(body, "", {.x = 40, .y = -230, .box = {320, 0}});
  ContinueBtn = kit::Button(body, "ContinueBtn", {.label = "Continue", .y = -370});
}
