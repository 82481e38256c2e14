#include "engine/ui/image.h"
#include "framework/ui/kit/kit.h"
#include "home/tasks/task_item.h"
#include "home/tasks/task_week_reward_item.h"

namespace {
constexpr glm::vec2 kTaskSize{900.f, 200.f};
constexpr float kBarWidth = 420.f;
constexpr float kCheckSize = 90.f;
constexpr float kMilestoneIcon = 110.f;
}  // namespace

TaskItem& TaskItem::Build(Node& parent, int index) {
  Node& card = kit::Card(parent, "Task" + std::to_string(index + 1), {.size = kTaskSize});
  auto& item = card.Add<TaskItem>();
  item.NameTxt =
      kit::Label(card, "", {.x = -120, .y = 45, .box = {580, 56}, .align = TextAnchor::MiddleLeft});
  kit::BarParts bar = kit::Bar(card, "Progress", {.width = kBarWidth, .x = -200, .y = -40});
  item.ProgressFill = bar.fill;
  item.ProgressTxt = bar.text;
  item.ProgressObj = bar.fill->GetNode().Parent();
  item.RewardParent = kit::Row(card, "Rewards", {.x = 160, .y = -30, .spacing = 10});
  item.FinishTaskBtn = kit::Button(card, "FinishTaskBtn",
                                   {.label = "Claim", .x = 330, .y = 0, .size = {190, 110}, .textSize = 44});
  Node& tick = kit::Place(card, "RightIcon", 350, 0, {kCheckSize, kCheckSize});
  kit::Icon(tick, "icons/check", {.size = kCheckSize});
  item.RightIcon = tick;
  return item;
}

TaskWeekRewardItem& TaskWeekRewardItem::Build(Node& parent) {
  Node& node = kit::Place(parent, "Milestone", 0, 0, {150, 190});
  auto& item = node.Add<TaskWeekRewardItem>();
  item.Reward = RewardItem::Build(node);
  item.Reward->GetNode().localScale = glm::vec3(kMilestoneIcon / 180.f);
  Node& tick = kit::Place(node, "RightIcon", 0, 0, {kMilestoneIcon, kMilestoneIcon});
  kit::Icon(tick, "icons/check", {.size = kMilestoneIcon});
  item.RightIcon = tick;
  item.PointsTxt = kit::Label(node, "0", {.size = 36, .y = -118, .box = {150, 44}});
  return item;
}
