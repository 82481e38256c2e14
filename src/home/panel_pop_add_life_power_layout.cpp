/*
 * Builds the dialog's widgets inside a kit frame and stores them in the fields that the dialog's
 * logic uses; OnInit then rewrites the countdown, price and quota texts.
 */
#include "framework/ui/kit/kit.h"
#include "home/panel_pop_add_life_power.h"

void PanelPopAddLifePower::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "More lives", .height = 860});
  m_Content = frame.content;
  BtnClose = frame.close;
  kit::Icon(*frame.body, "icons/heart", {.size = 200, .y = 230});
  TextTime = kit::Label(*frame.body, "Next life in: 00:00", {.y = 110, .box = {720, 80}});
  BtnAddLife = kit::Button(*frame.body, "BtnAddLife",
                           {.label = "100", .style = kit::Style::Orange, .icon = "icons/coin", .y = -60});
  // The price is the buy button's own text, so the button has to be built first.
  TextPrice = BtnAddLife->GetNode().GetInChildren<Text>();
  BtnRewardAD =
      kit::Button(*frame.body, "BtnRewardAD",
                  {.label = "Free(3)", .style = kit::Style::Blue, .icon = "icons/video", .y = -260});
  TextReawrdAD = BtnRewardAD->GetNode().GetInChildren<Text>();
}
