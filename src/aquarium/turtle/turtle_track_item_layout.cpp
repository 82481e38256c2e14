#include "aquarium/turtle/turtle_track_item.h"
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/reward_item.h"

namespace {
constexpr glm::vec2 kBubbleSize{340.f, 230.f};
constexpr float kSlotX = 75.f;
constexpr int kSlots = 2;
}  // namespace

TurtleTrackItem& TurtleTrackItem::Build(Node& parent) {
  BuildScope scope;
  Node& root = kit::Place(parent, "TurtleTrackItem", 0, 0, kBubbleSize);
  Node& rect = kit::Place(root, "Rect", 0, 0, kBubbleSize);
  Image& face = kit::Icon(rect, "kit/speech_bubble", {.size = kBubbleSize.x});
  face.raycastTarget = true;
  face.GetNode().Add<Button>();
  auto& btn = face.GetNode().Add<ButtonTouchEffect>();
  Node& rewards = kit::Place(rect, "RewardUI", 0, 25.f, {kBubbleSize.x, 120.f});
  TurtleTrackItem& item = root.Add<TurtleTrackItem>();
  for (int i = 0; i < kSlots; ++i) {
    RewardItem& slot = RewardItem::Build(rewards, i == 0 ? "Reward0" : "Reward1");
    slot.GetNode().localPosition = {i == 0 ? -kSlotX : kSlotX, 0.f, 0.f};
    slot.GetNode().localScale = glm::vec3(0.6f);
    item.m_RewardItemList.emplace_back(&slot);
  }
  Node& plus = kit::Icon(rewards, "icons/plus", {.size = 48.f}).GetNode();
  kit::Icon(rect, "icons/video", {.size = 56.f, .x = -130.f, .y = -60.f});
  kit::BarParts bar = kit::Bar(rect, "Progress", {.fill = 1.f, .width = 200.f, .x = 20.f, .y = -60.f});
  item.m_Rect = rect, item.m_RewardBtn = btn, item.m_RewardUI = rewards, item.m_PlusObj = plus;
  item.m_ProgressImage = bar.fill;
  return item;
}
