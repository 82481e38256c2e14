/*
 * Builds the task card and the weekly milestone, each as a node with its component and the widgets
 * that component drives. A card holds its three states as groups laid over each other at full card
 * size, and TaskItem::Init shows the one that applies. Positions within the parent are left to
 * PanelTask. The x values depend on each other: name, gift and claim button share one row without
 * overlapping.
 */
#include "engine/ui/image.h"
#include "framework/ui/kit/kit.h"
#include "home/tasks/task_item.h"
#include "home/tasks/task_week_reward_item.h"

namespace {
constexpr glm::vec2 kTaskSize{800.f, 200.f};
constexpr float kBarWidth = 380.f;
// Name and bar on the left, the gift in the middle, the claim or tick at the
// right end, all inside the card's inset.
constexpr float kNameLeft = -370.f;
constexpr float kNameWidth = 430.f;  // up to the gift button
// The label is placed by its centre: -370 + 215 = -155, so it ends at 60, short of the gift's
// edge.
constexpr float kNameX = kNameLeft + kNameWidth / 2.f;
constexpr float kNameMinSize = 28.f;
constexpr float kBarX = -170.f;
constexpr float kGiftX = 130.f;  // its left edge at 70
// The claim button, 180 wide, spans 200 to 380: clear of the gift, which ends at 190, and within
// the card's edge at 400.
constexpr float kEndX = 290.f;
constexpr float kCheckSize = 90.f;
constexpr float kMilestoneIcon = 110.f;
}  // namespace

namespace {
// Used by all three groups, so the name keeps its look when the state changes; only y differs, as
// the name shares the card's height with the bar while under way.
Ref<Text> TaskName(Node& group, float y) {
  Text& name = kit::Label(group, "",
                          {.size = 40,
                           .x = kNameX,
                           .y = y,
                           .box = {kNameWidth, 56},
                           .align = TextAnchor::MiddleLeft,
                           .wrap = false});
  // A long name gets smaller rather than run under the gift.
  name.SetBestFit(true, kNameMinSize, 40.f);
  return Ref<Text>(name);
}

Ref<ButtonTouchEffect> GiftButton(Node& group, std::string_view name) {
  return kit::Button(group, name,
                     {.style = kit::Style::Blue, .icon = "icons/gift", .x = kGiftX, .size = {120, 120}});
}
}  // namespace

// The index only names the node, so index 0 gives "Task1".
TaskItem& TaskItem::Build(Node& parent, int index) {
  Node& card = kit::Card(parent, "Task" + std::to_string(index + 1), {.size = kTaskSize});
  auto& item = card.Add<TaskItem>();

  Node& underway = kit::Place(card, "UnderwayObj", 0, 0, kTaskSize);
  item.UnderwayObj = underway;
  item.UnderwayNameTxt = TaskName(underway, 45);
  kit::BarParts bar = kit::Bar(underway, "Progress", {.width = kBarWidth, .x = kBarX, .y = -40});
  item.ProgressSlider = bar.fill;
  item.ProgressTxt = bar.text;
  item.UnderwayRewardBtn = GiftButton(underway, "UnderwayRewardBtn");

  Node& complete = kit::Place(card, "GetAwardObj", 0, 0, kTaskSize);
  item.GetAwardObj = complete;
  item.m_GetAwardNameTxt = TaskName(complete, 0);
  item.GetAwardRewardBtn = GiftButton(complete, "GetAwardRewardBtn");
  item.FinishTaskBtn = kit::Button(
      complete, "FinishTaskBtn", {.label = "Claim", .x = kEndX, .y = 0, .size = {180, 110}, .textSize = 44});

  Node& claimed = kit::Place(card, "FinishedObj", 0, 0, kTaskSize);
  item.FinishedObj = claimed;
  item.FinishedNameTxt = TaskName(claimed, 0);
  // The icon sits inside a node of its own, which RefreshFinishedObj scales to make the tick pop
  // in.
  Node& tick = kit::Place(claimed, "RightIcon", kEndX, 0, {kCheckSize, kCheckSize});
  kit::Icon(tick, "icons/check", {.size = kCheckSize});
  item.RightIcon = tick;

  // A child of the card and not of a group, so one bubble serves both gift buttons and is not
  // hidden along with a group. It sits above the gift, at y 100 + 90 = 190.
  item.m_TaskRewardPreview = TaskRewardPreview::Build(card, {kGiftX, kTaskSize.y / 2.f + 90.f});
  return item;
}

// Starts at the parent's centre; PanelTask::Build spreads the milestones out, and PlaceWeekTicks
// later sets their x.
TaskWeekRewardItem& TaskWeekRewardItem::Build(Node& parent) {
  Node& node = kit::Place(parent, "Milestone", 0, 0, {150, 190});
  auto& item = node.Add<TaskWeekRewardItem>();
  item.Reward = RewardItem::Build(node);
  // This is a scale and not a size: 110 / 180 is about 0.61.
  item.Reward->GetNode().localScale = glm::vec3(kMilestoneIcon / 180.f);
  Node& tick = kit::Place(node, "RightIcon", 0, 0, {kMilestoneIcon, kMilestoneIcon});
  kit::Icon(tick, "icons/check", {.size = kMilestoneIcon});
  item.RightIcon = tick;
  // The "0" stands until the panel fills the milestone in.
  item.PointsTxt = kit::Label(node, "0", {.size = 36, .y = -118, .box = {150, 44}});
  return item;
}
