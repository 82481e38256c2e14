#include "engine/scene/build_scope.h"
#include "engine/ui/image.h"
#include "framework/ui/kit/kit.h"
#include "home/waterdrop/water_in_home_item.h"

namespace {
constexpr glm::vec2 kSize{620.f, 110.f};
constexpr float kBarWidth = 420.f;
constexpr float kRewardX = 250.f;
constexpr float kRewardSize = 0.6f;
constexpr float kFrameX = 0.f;
constexpr float kFrameWidth = 610.f;
constexpr float kFrameHeight = 104.f;
constexpr glm::vec2 kTimePillSize{300.f, 60.f};
constexpr float kTimeX = -30.f, kTimeY = -74.f;
constexpr float kTimeIconSize = 56.f;
constexpr float kTimeTextSize = 34.f;

// A clear face that takes the widget's taps.
void TapArea(Node& node) { node.Add<Image>().SetColor({0, 0, 0, 0}); }

// The cream pill that holds the bar, as the top bar's counters have.
void Frame(Node& node) {
  Node& frame = kit::Place(node, "Frame", kFrameX, 0, {kFrameWidth, kFrameHeight});
  Image& face = frame.Add<Image>("kit/counter");
  face.SetType(Image::Type::Sliced);
  face.raycastTarget = false;
}

}  // namespace

WaterInHomeItem& WaterInHomeItem::Build(Node& slot) {
  BuildScope scope;
  Node& root = kit::Place(slot, "WaterInHomeItem", 0, 0, kSize);
  auto& item = root.Add<WaterInHomeItem>();
  Node& open = kit::Place(root, "UnlockItem", 0, 0, kSize);
  TapArea(open);
  Frame(open);
  open.Add<Button>();
  item.UnlockItemBtn = open.Add<ButtonTouchEffect>();
  item.UnlockItem = open;
  auto bar = kit::Bar(open, "ProgressSlider", {.width = kBarWidth, .x = -30.f, .text = "0/0"});
  item.ProgressSlider = bar.fill;
  item.ProgressTxt = bar.text;
  item.WaterDropAni = kit::Icon(open, "icons/drop", {.size = 130, .x = -kSize.x / 2.f + 40.f}).GetNode();
  // The countdown sits in a small cream pill of its own under the bar.
  Node& pill = kit::Place(open, "TimePill", kTimeX, kTimeY, kTimePillSize);
  Image& pillFace = pill.Add<Image>("kit/counter");
  pillFace.SetType(Image::Type::Sliced);
  pillFace.raycastTarget = false;
  float iconX = -kTimePillSize.x / 2.f + 34.f;
  kit::Icon(pill, "icons/clock", {.size = kTimeIconSize, .x = iconX});
  // The words from the clock's right to short of the pill's round end.
  float left = iconX + kTimeIconSize / 2.f + 6.f, right = kTimePillSize.x / 2.f - 22.f;
  item.Timetxt = kit::Label(
      pill, "", {.size = kTimeTextSize, .x = (left + right) / 2.f, .box = {right - left, kTimePillSize.y}});
  item.Timetxt->SetBestFit(true, 24.f, kTimeTextSize);
  Node& rewards = kit::Place(open, "RewardParentObj", kRewardX, 0, {200, 110});
  item.RewardParentObj = rewards;
  item.ProgressOneRewardObj = kit::Place(rewards, "One", 0, 0, {200, 110});
  item.ProgressOneRewardItem1 = RewardItem::Build(*item.ProgressOneRewardObj, "Item1");
  item.ProgressTwoRewardObj = kit::Row(rewards, "Two", {.spacing = -30});
  item.ProgressTwoRewardItem1 = RewardItem::Build(*item.ProgressTwoRewardObj, "Item1");
  item.ProgressTwoRewardItem2 = RewardItem::Build(*item.ProgressTwoRewardObj, "Item2");
  rewards.localScale = glm::vec3(kRewardSize);
  item.m_RewardScale = kRewardSize;
  // The home screen draws the locked bar; a tap on it names the level.
  Node& locked = kit::Place(root, "LockItem", 0, 0, kSize);
  TapArea(locked);
  locked.Add<Button>();
  item.LockItemBtn = locked.Add<ButtonTouchEffect>();
  return item;
}
