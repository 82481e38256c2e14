/*
 * Flies pooled icons from a world point to the origin of their parent node. Each burst takes its
 * icons from the pool, hidden at the start point, and a routine then releases them one after
 * another, each on its own tween sequence. Arrive closes every flight: it returns the icon to the
 * pool, lowers the in-flight count and, for the last icon of a burst, runs the end action and
 * raises CollectFinish.
 */
#include "home/collect_item_ani.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "framework/core/event_manager.h"
#include "framework/media/audio_manager.h"

namespace {
constexpr float kSingleFlight = 0.4f;
constexpr float kGroupFlight = 0.6f;
// Seconds between two releases, so a full burst of 15 is under way after about 0.3 seconds.
constexpr float kIconGap = 0.02f;
constexpr float kSpread = 220.f;
constexpr float kHold = 0.17f;
constexpr float kTail = 0.7f;

void PlayEffect(SoundConfig::SoundEffect effect) { AudioManager::Instance().PlaySound(effect); }
}  // namespace

void CollectItemAni::EnsurePool() {
  // The flag is set only once a parent exists, so a call made too early doesn't use up the one
  // chance to fill the pool.
  if (m_PoolMade || !m_ItemParent) return;
  m_PoolMade = true;
  for (int i = 0; i < kPoolSize; ++i) Recycle(MakeIcon());
}

Image& CollectItemAni::MakeIcon() {
  Node& node = m_ItemParent->AddChild("CollectIcon");
  node.SetSize(m_IconSize);
  Image& image = node.Add<Image>(m_IconKey);
  image.raycastTarget = false;
  image.SetPreserveAspect(true);
  return image;
}

Image& CollectItemAni::TakeIcon() {
  while (!m_ObjectPool.empty()) {
    Ref<Image> icon = m_ObjectPool.back();
    m_ObjectPool.pop_back();
    // A pooled icon's node may have been destroyed meanwhile; its reference then tests false and
    // is dropped.
    if (icon) return *icon;
  }
  // An empty pool is no limit: a new icon is made and joins the pool when it lands, so the pool
  // can grow past its first size.
  return MakeIcon();
}

void CollectItemAni::Recycle(Image& icon) {
  icon.GetNode().SetActive(false);
  m_ObjectPool.emplace_back(icon);
}

std::vector<Ref<Image>> CollectItemAni::Prepare(int count, glm::vec3 startPos) {
  EnsurePool();
  std::vector<Ref<Image>> icons;
  // Without a parent the list stays empty, and the routine then completes at once.
  if (!m_ItemParent) return icons;
  for (int i = 0; i < count; ++i) {
    Image& icon = TakeIcon();
    Node& node = icon.GetNode();
    if (!m_Sprite.empty()) {
      icon.SetSprite(m_Sprite);
      // With a replacement picture the sprite's own size takes the place of m_IconSize.
      icon.SetNativeSize();
    }
    node.SetWorldPosition(startPos);
    node.SetEulerAngles(glm::vec3(0.f));
    node.localScale = glm::vec3(0.f);
    // Stays hidden until its turn in the routine, which turns it on.
    node.SetActive(false);
    icons.emplace_back(icon);
  }
  return icons;
}

void CollectItemAni::ShowAni(int num, glm::vec3 startPos, float startScale, float endScale,
                             std::function<void()> onComplete, std::function<void()> oneRespond,
                             std::optional<Rect> within) {
  // A negative count becomes 0 and so ends at once, like an empty burst.
  auto icons = Prepare(std::clamp(num, 0, kSingleCap), startPos);
  StartRoutine(PlayCollectAni(std::move(icons), startScale, endScale, kSingleFlight, std::move(onComplete),
                              std::move(oneRespond), true, within));
}

void CollectItemAni::ShowGroupAni(const std::vector<int>& numList, const std::vector<glm::vec3>& startPosList,
                                  float startScale, float endScale, std::function<void()> onComplete) {
  // Entries without a partner in the other list are ignored.
  size_t groups = std::min(numList.size(), startPosList.size());
  if (groups == 0 && onComplete) onComplete();
  for (size_t g = 0; g < groups; ++g) {
    auto icons = Prepare(std::clamp(numList[g], 0, kGroupCap), startPosList[g]);
    // Only the last group carries the end action and only the first plays sounds, so neither is
    // repeated for each group.
    std::function<void()> end = g + 1 == groups ? onComplete : std::function<void()>{};
    StartRoutine(
        PlayCollectAni(std::move(icons), startScale, endScale, kGroupFlight, std::move(end), {}, g == 0, {}));
  }
}

// The parameters are taken by value because the routine keeps running after its caller returns;
// references to the caller's objects could dangle after the first wait.
Routine CollectItemAni::PlayCollectAni(std::vector<Ref<Image>> icons, float startScale, float endScale,
                                       float flightTime, std::function<void()> onComplete,
                                       std::function<void()> oneRespond, bool sound,
                                       std::optional<Rect> within) {
  // Nothing to fly: done at once, rather than leaving the caller waiting.
  if (icons.empty()) {
    if (onComplete) onComplete();
    EventManager::Instance().TriggerEvent(events::CollectFinish);
    co_return;
  }
  if (sound) PlayEffect(SoundConfig::SoundEffect::coin_start);
  m_InFlight += static_cast<int>(icons.size());
  for (size_t i = 0; i < icons.size(); ++i) {
    co_await Seconds(kIconGap);
    if (!icons[i]) continue;
    Image& icon = *icons[i];
    Node& node = icon.GetNode();
    node.SetActive(true);
    // The start was set in world space; read back as local it is in the parent's space, where the
    // landing point is the origin.
    glm::vec3 p = node.localPosition;
    Random& random = Random::Shared();
    float a = p.x + random.Range(-kSpread, kSpread);
    float b = p.y + random.Range(-kSpread, kSpread);
    if (within) {
      glm::vec2 inside = SpreadInside(*within, node, {a, b, p.z}, startScale);
      a = inside.x, b = inside.y;
    }
    bool last = i + 1 == icons.size();
    auto seq = tween::NewSequence();
    seq.Append(tween::AnchorMove(node, {a, b}, flightTime));
    seq.Join(tween::Scale(node, startScale, flightTime).From(0.f));
    seq.AppendInterval(kHold);
    seq.Append(tween::Scale(node, endScale, kHold));
    // The points lead from below the spread point in to the origin: a = 150, b = 90 gives (150,
    // 60), (50, 0), (0, 0).
    std::vector<glm::vec3> path{{a, 2.f * b / 3.f, p.z}, {a / 3.f, 0.f, p.z}, {0.f, 0.f, 0.f}};
    seq.Append(tween::Path(node, path, flightTime, tween::PathType::Bezier).Ease(Ease::InQuart));
    // Everything is captured by value because the flight outlives this routine: a single burst's
    // icon takes 0.4 + 0.17 + 0.17 + 0.4 = 1.14 seconds, while the routine ends 0.7 seconds after
    // the last release. The icon is held as a Ref and tested, since it may be gone by then.
    seq.AppendCallback(*this, [this, ref = icons[i], last, sound, onComplete, oneRespond] {
      if (ref) Arrive(*ref, last, sound, onComplete, oneRespond);
    });
  }
  co_await Seconds(kTail);
}

// The spread point `spread` (in the icons' parent), moved where need be so
// that the icon, at its spread scale, lies wholly inside `within` (world): a
// point past an edge is mirrored back in, so coins don't line up along it.
glm::vec2 CollectItemAni::SpreadInside(const Rect& within, const Node& icon, glm::vec3 spread,
                                       float scale) const {
  const Node& parent = *m_ItemParent;
  glm::vec3 world = parent.LocalToWorld(spread);
  // Half the icon's size in world units: 90 wide at scale 1 under an unscaled parent gives 45.
  // Shrinking the rectangle by it lets the centre alone be tested.
  glm::vec2 half = icon.RectSize() * 0.5f * scale * glm::vec2(parent.WorldScale());
  glm::vec2 low = within.min + half, high = within.max - half;
  for (int axis = 0; axis < 2; ++axis) {
    float& at = world[axis];
    // The rectangle is narrower than the icon on this axis, so the icon is centred.
    if (low[axis] > high[axis]) {
      at = within.Center()[axis];
      continue;
    }
    // With limits 45 and 355, a point at 10 is mirrored to 80.
    if (at < low[axis]) at = 2.f * low[axis] - at;
    if (at > high[axis]) at = 2.f * high[axis] - at;
    // In a narrow rectangle the mirrored point can still be outside: with limits 45 and 100, -200
    // goes to 290, then to -90, and is held at 45.
    at = std::clamp(at, low[axis], high[axis]);
  }
  return glm::vec2(parent.WorldToLocal(world));
}

void CollectItemAni::Arrive(Image& icon, bool last, bool sound, const std::function<void()>& onComplete,
                            const std::function<void()>& oneRespond) {
  // The icon's own response runs before the end action, so a caller counting arrivals has the full
  // count when the end comes.
  if (oneRespond) oneRespond();
  // Recycled and counted down before the end action, so a burst started from there can reuse this
  // icon and InFlight no longer includes it.
  Recycle(icon);
  --m_InFlight;
  if (last) {
    if (onComplete) onComplete();
    EventManager::Instance().TriggerEvent(events::CollectFinish);
  }
  if (sound) PlayEffect(SoundConfig::SoundEffect::coin_to);
}
