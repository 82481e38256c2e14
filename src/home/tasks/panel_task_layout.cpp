/*
 * Builds the task panel from top to bottom: countdown, task cards, weekly bar with ticks,
 * milestone rewards, and the tap mask over it all. Counts and places are fixed here; when the
 * panel opens, InitUI hides the cards and milestones without data and PlaceWeekTicks moves ticks
 * and rewards to their real places.
 */
#include "engine/ui/image.h"
#include "framework/ui/kit/kit.h"
#include "home/tasks/panel_task.h"

namespace {
constexpr float kHeight = 1500.f;
constexpr float kTaskTop = 420.f;
constexpr float kTaskGap = 220.f;
constexpr float kWeekY = -310.f;
constexpr float kWeekBarWidth = 660.f;
constexpr float kTickHeight = 96.f;
constexpr float kWeekBarX = 20.f;
constexpr float kMilestoneY = -440.f;
constexpr float kMilestoneGap = 165.f;  // until the panel puts each under its tick
// InitUI fills no more cards than are built here, so a fourth task in the record would not be
// shown.
constexpr int kRows = 3;
constexpr int kMilestones = 5;
}  // namespace

void PanelTask::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Daily Tasks", .height = kHeight});
  m_Content = frame.content;
  CloseBtn = frame.close;
  Node& body = *frame.body;
  TaskTimeTxt = kit::Label(body, "Time left: ", {.y = kHeight / 2 - 150.f});
  for (int i = 0; i < kRows; ++i) {
    TaskItem& item = TaskItem::Build(body, i);
    // The cards stand at y 420, 200 and -20.
    item.GetNode().SetAnchoredPosition({0, kTaskTop - i * kTaskGap});
    TaskItems.emplace_back(item);
  }
  kit::Label(body, "Weekly points", {.size = 44, .y = kWeekY + 90.f});
  WeekPointsIcon = kit::Icon(body, "icons/star", {.size = 90, .x = -380, .y = kWeekY}).GetNode();
  WeekProgress = kit::Bar(body, "WeekProgress", {.width = kWeekBarWidth, .x = kWeekBarX, .y = kWeekY}).fill;
  Node& bar = *body.Find("WeekProgress");
  // Five milestones get four ticks, as the last one is the end of the bar. The ticks must be
  // children of the bar: PlaceWeekTicks finds the bar as the first tick's parent.
  for (int i = 0; i + 1 < kMilestones; ++i) {
    Image& tick = kit::Icon(bar, "kit/progress_tick", {.size = kTickHeight});
    tick.GetNode().SetName("Tick" + std::to_string(i + 1));
    tick.GetNode().SetActive(false);
    WeekTicks.emplace_back(tick.GetNode());
  }
  for (int i = 0; i < kMilestones; ++i) {
    TaskWeekRewardItem& item = TaskWeekRewardItem::Build(body);
    item.GetNode().SetAnchoredPosition({(i - (kMilestones - 1) / 2.f) * kMilestoneGap, kMilestoneY});
    TaskWeekRewardItems.emplace_back(item);
  }
  TaskWeekTimeTxt = kit::Label(body, "", {.size = 36, .y = -kHeight / 2 + 70.f});
  // Takes every tap on the panel while a claim plays.
  Node& mask = kit::Place(root, "Mask", 0, 0, {1080, 1920});
  Image& blocker = mask.Add<Image>();
  // Alpha 0 keeps the mask unseen.
  blocker.SetColor({0, 0, 0, 0});
  Mask = mask;
  mask.SetActive(false);
}
