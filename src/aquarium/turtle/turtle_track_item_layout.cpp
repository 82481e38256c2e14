#include "aquarium/turtle/turtle_track_item.h"
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/reward_item.h"

namespace {
// The bubble picture is wider than its body: the body takes 85% of the width
// and 39% of it in height, centred 12% of the width above the middle; below
// it the tail points down at the turtle.
constexpr float kFaceWidth = 460.f;
constexpr glm::vec2 kBubbleSize{kFaceWidth, kFaceWidth * 0.852f};
constexpr float kRewardsY = 122.f;
constexpr float kSlotX = 82.f;
constexpr float kSlotScale = 0.36f;
constexpr float kPlusSize = 40.f;
// The counts under the icons, larger than a reward slot's own so that they
// read at the bubble's small scale; slot units.
constexpr float kCountSize = 80.f;
constexpr glm::vec2 kCountBox{260.f, 90.f};
constexpr float kCountY = -100.f;
constexpr int kSlots = 2;
constexpr float kButtonY = 14.f;
constexpr glm::vec2 kButtonSize{190.f, 52.f};
constexpr float kButtonTextSize = 36.f;
// The countdown: a slim strip along the foot of the bubble's body, inside it.
constexpr float kBarWidth = 300.f;
constexpr glm::vec2 kBarPos{0.f, -20.f};
constexpr float kBarSlim = 0.3f;  // of the kit bar's height
}  // namespace

TurtleTrackItem& TurtleTrackItem::Build(Node& parent) {
  BuildScope scope;
  Node& root = kit::Place(parent, "TurtleTrackItem", 0, 0, kBubbleSize);
  Node& rect = kit::Place(root, "Rect", 0, 0, kBubbleSize);
  kit::Icon(rect, "kit/speech_bubble", {.size = kBubbleSize.x});
  Node& rewards = kit::Place(rect, "RewardUI", 0, kRewardsY, {kBubbleSize.x, 120.f});
  TurtleTrackItem& item = root.Add<TurtleTrackItem>();
  for (int i = 0; i < kSlots; ++i) {
    RewardItem& slot = RewardItem::Build(rewards, i == 0 ? "Reward0" : "Reward1");
    slot.GetNode().localPosition = {i == 0 ? -kSlotX : kSlotX, 0.f, 0.f};
    slot.GetNode().localScale = glm::vec3(kSlotScale);
    slot.numTxt->SetFontSize(kCountSize);
    slot.numTxt->GetNode().SetSize(kCountBox);
    slot.numTxt->GetNode().localPosition.y = kCountY;
    item.m_RewardItemList.emplace_back(&slot);
  }
  Node& plus = kit::Icon(rewards, "icons/plus", {.size = kPlusSize}).GetNode();
  // The video's call to action, in the look of the game's other video buttons.
  Ref<ButtonTouchEffect> btn = kit::Button(rect, "RewardBtn",
                                           {.label = "Free",
                                            .style = kit::Style::Blue,
                                            .icon = "icons/video",
                                            .y = kButtonY,
                                            .size = kButtonSize,
                                            .textSize = kButtonTextSize});
  kit::BarParts bar =
      kit::Bar(rect, "Progress", {.fill = 1.f, .width = kBarWidth, .x = kBarPos.x, .y = kBarPos.y});
  item.m_Rect = rect, item.m_RewardBtn = btn, item.m_RewardUI = rewards, item.m_PlusObj = plus;
  bar.fill->GetNode().Parent()->localScale = {1.f, kBarSlim, 1.f};
  item.m_ProgressImage = bar.fill;
  return item;
}
