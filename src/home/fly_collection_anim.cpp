/*
 * Flies a burst of icons from a start point to a counter when a matching event arrives. The event
 * passes the type check in PlayFlyAnim, the icons are created invisible at the start point, and
 * each then runs its own sequence: spread, pause, curve home, vanish. The caller's callback runs
 * on a separate timer. Listening lasts only while the component is enabled.
 */
#include "home/fly_collection_anim.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "framework/core/event_manager.h"

namespace {
constexpr float kCallbackDelay = 1.05f;
constexpr float kStartScale = 1.3f;
constexpr float kItemGap = 0.005f;
constexpr float kSpreadSeconds = 0.3f;
constexpr float kHoldSeconds = 0.1f;
constexpr float kHomeSeconds = 0.3f;
// Odd items spread to the right, even ones to the left; all a little up or down.
constexpr int kSpreadNearX = 300, kSpreadFarX = 600;
constexpr int kSpreadLowY = -200, kSpreadHighY = 400;
constexpr float kPathDepth = -1.f;

// Only its address matters: OnEnable and OnDisable must pass the same key for the removal to find
// the handler.
constexpr char kFlyKey = 0;
}  // namespace

void FlyCollectionAnim::OnEnable() {
  EventManager::Instance().RegisterEvent(events::FlyCollectionAnim, this, &kFlyKey,
                                         [this](const EventInfo& e) { AddCoinAnimation(e); });
}

void FlyCollectionAnim::OnDisable() {
  EventManager::Instance().RemoveEvent(events::FlyCollectionAnim, this, &kFlyKey);
}

void FlyCollectionAnim::AddCoinAnimation(const EventInfo& e) {
  if (!e.Value.has_value()) return;
  if (const auto* info = e.Get<FlyCollectionAnimInfo>()) PlayFlyAnim(*info);
}

void FlyCollectionAnim::PlayFlyAnim(const FlyCollectionAnimInfo& info) {
  // The event carries no addressee, so each listening component drops the types it does not
  // collect.
  if (info.FlyType != MyCollectionType) return;
  StartCoinAnimationUpDialog(info.FlyStartPos, info.CollectionNum, kCallbackDelay, info.CallBack);
}

void FlyCollectionAnim::StartCoinAnimationUpDialog(glm::vec3 startPos, int number, float callbackDelayTime,
                                                   std::function<void()> action) {
  std::vector<Ref<Image>> items;
  // Without a factory or parent no icon flies, yet the callback is still scheduled, so a caller
  // waiting for it is not left hanging.
  if (CollectionObj && CollectionParent) {
    for (int i = 0; i < number; ++i) {
      Image& item = CollectionObj(*CollectionParent);
      Node& node = item.GetNode();
      node.SetWorldPosition(startPos);
      node.localScale = glm::vec3(kStartScale);
      // Starts fully transparent; the spread fades the icon in.
      item.SetColor({1.f, 1.f, 1.f, 0.f});
      node.SetActive(true);
      items.emplace_back(item);
    }
  }
  DoCoinAminationUpDialog(items, callbackDelayTime, std::move(action));
}

void FlyCollectionAnim::DoCoinAminationUpDialog(const std::vector<Ref<Image>>& items, float callbackDelayTime,
                                                std::function<void()> action) {
  Random& random = Random::Shared();
  for (size_t b = 0; b < items.size(); ++b) {
    // An icon that is already gone is skipped without changing the delays of the others.
    if (!items[b]) continue;
    Image& item = *items[b];
    Node& node = item.GetNode();
    glm::vec3 l = node.localPosition;
    // Offsets are added to the icon's local start position, so the burst spreads around wherever
    // it began.
    int dx = b % 2 == 1 ? random.Range(kSpreadNearX, kSpreadFarX) : random.Range(-kSpreadFarX, -kSpreadNearX);
    int dy = random.Range(kSpreadLowY, kSpreadHighY);
    glm::vec2 p{l.x + static_cast<float>(dx), l.y + static_cast<float>(dy)};
    auto seq = tween::NewSequence();
    seq.AppendInterval(static_cast<float>(b) * kItemGap);
    seq.Append(tween::LocalMove(node, {p.x, p.y, l.z}, kSpreadSeconds).Ease(Ease::OutCubic));
    seq.Join(tween::Color(item, {1.f, 1.f, 1.f, 1.f}, kSpreadSeconds));
    seq.AppendInterval(kHoldSeconds);
    // The curve ends at the parent's origin, so CollectionParent marks the destination. From p =
    // (450, 300) the points are (450, 200), (150, 0) and (0, 0).
    std::vector<glm::vec3> path{
        {p.x, 2.f * p.y / 3.f, kPathDepth}, {p.x / 3.f, 0.f, kPathDepth}, {0.f, 0.f, 0.f}};
    seq.Append(tween::Path(node, path, kHomeSeconds, tween::PathType::Bezier).Ease(Ease::InSine));
    seq.Join(tween::Scale(node, 1.f, kHomeSeconds));
    // Holds a checked reference, as the icon may have been destroyed before its sequence ends.
    seq.AppendCallback(*this, [ref = items[b]] {
      if (ref) ref->GetNode().Destroy();
    });
  }
  if (!action) return;
  auto wait = tween::NewSequence();
  wait.AppendInterval(callbackDelayTime);
  wait.AppendCallback(*this, std::move(action));
}
