/*
 * Builds the out-of-lives dialog twice, with one helper whose calls differ only in node name and
 * kit theme. Build stores the normal look at index 0 and the hard one at 1, the numbering OnInit
 * relies on, and then selects 0 so that the dialog's fields point to real widgets before the first
 * opening.
 */
#include "framework/ui/kit/kit.h"
#include "home/panel_pop_life_power.h"

namespace {
PanelPopLifePower::ThemeParts BuildTheme(Node& root, std::string_view name, kit::Theme theme) {
  Node& themeRoot = root.AddChild(std::string(name));
  // Both looks cover the same area, so UseTheme keeps only one active.
  themeRoot.Stretch();
  auto frame = kit::Dialog(themeRoot, {.title = "Out of hearts!", .height = 900, .theme = theme});
  PanelPopLifePower::ThemeParts parts;
  parts.root = themeRoot;
  parts.content = *frame.content;
  parts.title = *frame.title;
  parts.close = frame.close;
  Image& heart = kit::Icon(*frame.body, "icons/heart", {.size = 220, .y = 240});
  // A child of the heart, so the number is placed relative to it.
  parts.life = kit::Label(heart.GetNode(), "0",
                          {.size = 72, .color = kit::look::kWhite, .outline = true, .box = {160, 100}});
  parts.time = kit::Label(*frame.body, "Next life in: 30:00", {.y = 110, .box = {720, 80}});
  parts.refill = kit::Button(*frame.body, "BtnLifeRefill",
                             {.label = "500", .style = kit::Style::Orange, .icon = "icons/coin", .y = -60});
  parts.refillPrice = parts.refill->GetNode().GetInChildren<Text>();
  parts.rewardBtn =
      kit::Button(*frame.body, "BtnRewardAD",
                  {.label = "Free(3)", .style = kit::Style::Blue, .icon = "icons/video", .y = -270});
  parts.rewardAd = parts.rewardBtn->GetNode().GetInChildren<Text>();
  return parts;
}
}  // namespace

void PanelPopLifePower::Build(Node& root) {
  root.Stretch();
  CurTheme[0] = BuildTheme(root, "Normal", kit::Theme::Normal);
  CurTheme[1] = BuildTheme(root, "Hard", kit::Theme::Hard);
  UseTheme(0);
}
