/*
 * Shows either a number or a video mark on a button, depending on how many free feeds were used
 * today. Build wires up the nodes that Refresh switches, and Refresh runs on creation, on the feed
 * count event and on return to the app.
 */
#include "aquarium/core/feed_red_point.h"

#include <string>

#include "aquarium/core/fish_feed_manager.h"
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kBadgeX = 62.f, kBadgeY = 62.f;
constexpr float kVideoSize = 72.f;
}  // namespace

FeedRedPoint& FeedRedPoint::Build(Node& button) {
  BuildScope scope;
  Text& count = kit::Badge(button, "3", {.x = kBadgeX, .y = kBadgeY});
  Node& video = kit::Icon(button, "icons/video", {.size = kVideoSize, .x = kBadgeX, .y = kBadgeY}).GetNode();
  FeedRedPoint& badge = button.Add<FeedRedPoint>();
  Node* point = count.GetNode().Parent();
  // The badge node is the text's parent, or the text itself when it sits directly on the button.
  badge.m_RedPoint = point && point != &button ? *point : count.GetNode();
  badge.m_CountText = count, badge.m_AdObj = video;
  return badge;
}

void FeedRedPoint::OnCreate() {
  EventManager::Instance().RegisterEvent(events::UpdateFeedCountRedPoint, this, this,
                                         [this](const EventInfo&) { Refresh(); });
  Refresh();
}

void FeedRedPoint::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

void FeedRedPoint::OnAppPause(bool paused) {
  // The date may have changed while the app was away, which resets the count.
  if (!paused) Refresh();
}

void FeedRedPoint::Refresh() {
  int used = FishFeedManager::Instance().GetFreeFeedCount();
  // With 3 free feeds, 2 used shows "1" and 3 used shows the video mark.
  bool video = used > FishFeedManager::FREE_FEED_COUNT - 1;
  m_AdObj->SetActive(video);
  m_RedPoint->SetActive(!video);
  if (!video) m_CountText->SetText(std::to_string(FishFeedManager::FREE_FEED_COUNT - used));
}
