/*
 * Builds a bubble's node tree and hands its parts to the FishTrackItem on the root. The displays
 * lie over one another under a single content node, and the component shows them one at a time.
 */
#include "aquarium/core/fish_props_icon.h"
#include "aquarium/core/fish_track_item.h"
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr glm::vec2 kBubbleSize{FishTrackItem::kBubbleHeight, FishTrackItem::kBubbleHeight};
constexpr float kIconSize = 92.f;
constexpr float kCountSize = 64.f;
constexpr float kBarWidth = 200.f;
// The middle of the 190-high content is 95 above its foot, so the bar's centre lands 40 above the
// foot.
constexpr float kFeedBarY = -55.f;  // from the content's middle: just over the fish
}  // namespace

FishTrackItem& FishTrackItem::Build(Node& parent) {
  BuildScope scope;
  Node& root = kit::Place(parent, "FishTrackItem", 0, 0, kBubbleSize);
  Node& content = kit::Place(root, "Content", 0, 0, kBubbleSize);
  // Pivoting on the bottom edge makes the show animation grow the bubble upwards from its point.
  content.pivot = {0.5f, 0.f};

  // The content's foot is the bubble's point; its parts sit on its middle.
  Node& reward = kit::Place(content, "RewardUI", 0, 0, kBubbleSize);
  Image& face = kit::Icon(reward, "fish/reward_bubble", {.size = kBubbleSize.x});
  // The face takes the taps, so the button and its touch effect sit on the same node; SetBtnEnable
  // reaches the button through the effect.
  face.raycastTarget = true;
  face.GetNode().Add<Button>();
  auto& btn = face.GetNode().Add<ButtonTouchEffect>();
  FishPropsIcon& icon = FishPropsIcon::Build(reward, kIconSize);
  icon.GetNode().localPosition = {-22.f, 14.f, 0.f};
  Text& count = kit::Label(reward, "0",
                           {.size = kCountSize,
                            .color = kit::look::kWhite,
                            .outline = true,
                            .x = 40.f,
                            .y = -38.f,
                            .box = {110.f, 0.f}});

  Node& feed = kit::Place(content, "FeedUI", 0, kFeedBarY, {kBarWidth, 50.f});
  kit::BarParts bar = kit::Bar(feed, "FeedProgress", {.fill = 0.f, .width = kBarWidth});

  Node& hungry = kit::Place(content, "HungryUI", 0, 0, kBubbleSize);
  // The hungry face is 152 wide against the reward's 190, and has no button.
  kit::Icon(hungry, "fish/reward_bubble", {.size = kBubbleSize.x * 0.8f});
  kit::Icon(hungry, "icons/food", {.size = kIconSize, .y = 8.f});

  Node& tip = kit::Place(content, "TipUI", 0, 0, kBubbleSize);
  Text& tipText = kit::Label(tip, "", {.box = {kBubbleSize.x, 0.f}});

  FishTrackItem& item = root.Add<FishTrackItem>();
  item.m_Content = content, item.m_RewardUI = reward, item.m_FishPropsIcon = icon;
  item.m_RewardCountText = count, item.m_RewardBtn = btn;
  item.m_FeedUI = feed, item.m_FeedProgress = bar.fill;
  item.m_HungryUI = hungry, item.m_TipUI = tip, item.m_TipText = tipText;
  // Every reference must be set by now, as HideAll goes through them.
  item.HideAll();
  return item;
}
