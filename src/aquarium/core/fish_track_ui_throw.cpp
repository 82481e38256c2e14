// The overlay's reward pick-ups: the landing slots, the throw out of the
// reward bubbles, the claim, and the pick-ups kept from an earlier visit.
#include <algorithm>

#include "aquarium/core/fish_props_icon.h"
#include "aquarium/core/fish_reward_manager.h"
#include "aquarium/core/fish_track_ui.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/startup/main_scene_manager.h"

namespace {
// Sideways distance between a bubble and its slot that GetRandomThrowPos accepts: a slot 20 units
// away is too near, one 310 away too far.
constexpr float kThrowMinDx = 30.f, kThrowMaxDx = 300.f;
// The lower right area, right of x 190 and below y 30, where no throw should end while tries are
// left.
constexpr float kCornerX = 190.f, kCornerY = 30.f;
// The growing and shrinking parts add up to the flight, 0.315 + 0.135 = 0.45 s, so a prop is at
// its smallest just as it arrives.
constexpr float kFlySeconds = 0.45f, kFlyUpSeconds = 0.315f, kFlyDownSeconds = 0.135f;
constexpr float kFlyPeak = 1.3f, kFlyEnd = 0.4f;

float Uniform(float a, float b) { return Random::Shared().Range(a, b); }

// Up to `peak` in the first part, down to `end` in the rest.
tween::Sequence ScaleInOut(Node& node, float peak, float end, float up, float down, Ease ease) {
  tween::Sequence s = tween::NewSequence();
  s.Append(tween::Scale(node, peak, up).Ease(ease));
  s.Append(tween::Scale(node, end, down).Ease(ease));
  return s;
}
}  // namespace

// Seconds between two throws, shorter for bigger groups so that the whole row doesn't drag on. Ten
// bubbles start over 9 * 0.12 = 1.08 s, twenty over 19 * 0.08 = 1.52 s.
float FishTrackUI::ThrowStep(size_t count) {
  if (count < 11) return 0.12f;
  if (count <= 20) return 0.08f;
  return 0.06f;
}

// Compares centre distances on both axes and ignores z. Both must be strictly smaller, so boxes
// that just touch don't overlap.
bool FishTrackUI::IsOverlap(glm::vec3 a, glm::vec3 b, float width, float height) {
  return std::abs(a.x - b.x) < width && std::abs(a.y - b.y) < height;
}

// Refills the pool of landing slots with jittered copies of the markers, and does nothing while
// slots are left. The markers are read from the parent's children once, before the first copies
// join the same parent; read later, the copies would count as markers too.
void FishTrackUI::CreateThrowPos() {
  if (!m_PosParent) return;
  if (m_PosList.empty())
    for (const auto& child : m_PosParent->Children()) m_PosList.emplace_back(child.get());
  if (!m_ThrowPosList.empty()) return;
  for (const Ref<Node>& marker : m_PosList) {
    if (!marker) continue;
    Node& copy = m_PosParent->AddChild("ThrowPos");
    // The marker's world position goes in first, since the jitter is then added in the parent's
    // local units.
    copy.SetWorldPosition(marker->WorldPosition());
    copy.localPosition +=
        glm::vec3(Uniform(-kSlotJitter, kSlotJitter), Uniform(-kSlotJitter, kSlotJitter), 0.f);
    m_ThrowPosList.emplace_back(&copy);
  }
}

void FishTrackUI::CreateCacheReward() {
  std::vector<UserCacheFishReward> stored = FishRewardManager::Instance().GetUserCacheFishRewardList();
  // Coming from EnterScene, the kept rewards are paid at once and no pick-ups are built. From any
  // other scene they are laid out again where they landed.
  if (MainSceneManager::Instance().LastScene == GameScene::EnterScene) {
    bool coins = false;
    for (const UserCacheFishReward& r : stored) {
      FishRewardManager::Instance().RewardUserCacheProps(r);
      coins = coins || r.m_FishRewardType == FishRewardType::Diamond;
    }
    // Sent once after the loop, however many coin entries were paid.
    if (coins) EventManager::Instance().TriggerEvent(events::AddDiamond, GEvent_AddDiamond{false, false});
    return;
  }
  for (const UserCacheFishReward& r : stored) {
    Node& parent = r.m_FishRewardType == FishRewardType::Diamond ? *m_CoinsParent : *m_PropsParent;
    FishCacheRewardItem& item = FishCacheRewardItem::Build(parent);
    // A tap on one pick-up claims them all, so each gets the same callback.
    item.InitCache(r, [this] { OnClaimAllReward(); });
    item.SetBtnEnable(true);
    item.GetNode().SetWorldPosition(r.GetPos());
    m_FishCacheRewardItemList.emplace_back(&item);
  }
}

// Throws the tapped bubble first, then every other bubble that shows a reward. The others lose
// their button right away, because their turn may come much later: with three bubbles the throws
// start at 0, 0.12 and 0.24 s.
void FishTrackUI::OnReward(FishTrackItem& clicked) {
  std::vector<Ref<FishTrackItem>> throws{Ref<FishTrackItem>(&clicked)};
  for (const FishTrackData& d : m_FishTrackDataDict) {
    FishTrackItem* other = d.m_TrackItem.TryGet();
    if (!other || other == &clicked || other->GetUIType() != FishTrackItem::Type::Reward) continue;
    other->SetBtnEnable(false);
    throws.emplace_back(other);
  }
  float step = ThrowStep(throws.size());
  m_ThrowSeq = tween::NewSequence();
  for (const Ref<FishTrackItem>& bubble : throws) {
    m_ThrowSeq.AppendCallback(*this, [this, bubble] { ThrowOne(bubble); });
    m_ThrowSeq.AppendInterval(step);
  }
}

void FishTrackUI::ThrowOne(Ref<FishTrackItem> bubbleRef) {
  // A bubble gone since the tap (the tank was rebuilt) has nothing to throw.
  FishTrackItem* bubble = bubbleRef.TryGet();
  if (!bubble || !bubble->GetFishConfig()) return;
  const UserFishInfo& record = bubble->GetUserFishInfo();
  FishRewardType kind = bubble->GetFishConfig()->m_RewardType;
  // Coins and props hang under separate parents. GetRandomThrowPos compares the local position
  // under them with slots local to m_PosParent, so the three nodes must share one local space.
  Node& parent = kind == FishRewardType::Diamond ? *m_CoinsParent : *m_PropsParent;
  FishCacheRewardItem& item = FishCacheRewardItem::Build(parent);
  Node& node = item.GetNode();
  FishPropsIcon* icon = bubble->GetFishPropsIcon();
  node.SetWorldPosition(icon ? icon->GetNode().WorldPosition() : bubble->GetNode().WorldPosition());
  node.localScale = bubble->GetNode().localScale;
  m_FishCacheRewardItemList.emplace_back(&item);

  glm::vec3 first, last, world;
  GetRandomThrowPos(first, last, world, node.localPosition);
  UserCacheFishReward stored{kind, record.m_RewardRandomCount, {world.x, world.y, world.z}};
  item.InitCache(stored, [this] { OnClaimAllReward(); });
  item.ShowShadow(false);
  item.SetBtnEnable(false);
  bubble->PlayRewardAni();
  // The pick-up is recorded with its final landing point before it has moved, so CreateCacheReward
  // can place it there even if the hops never finish.
  FishRewardManager::Instance().AddUserCacheFishReward(stored);
  FishRewardManager::Instance().ClearFishCacheReward(record.m_Id);

  ScaleInOut(node, m_Scale, 1.f, m_Time1 / 2.f, m_Time1 / 2.f, Ease::Linear);
  Ref<FishCacheRewardItem> ref(&item);
  // Two hops, first to the slot and then a little further on. Shadow and button come on only after
  // the second, so an item in the air can't be tapped itself, though a tap on a landed one still
  // claims it.
  tween::Jump(node, first, m_Jump1, 1, m_Time1).OnComplete(item, [ref, last] {
    tween::Jump(ref->GetNode(), last, m_Jump2, 1, m_Time2).OnComplete(*ref, [ref] {
      ref->ShowShadow(true);
      ref->SetBtnEnable(true);
    });
  });
}

// Draws slots at random without putting them back until one suits the throw. Rejections are
// counted, and once kMaxRejectedTries is passed the next slot is taken wherever it lies, so the
// loop ends. Slots whose node is gone are skipped without counting.
void FishTrackUI::GetRandomThrowPos(glm::vec3& first, glm::vec3& last, glm::vec3& world, glm::vec3 from) {
  for (int tries = 0;;) {
    if (m_ThrowPosList.empty()) CreateThrowPos();
    if (m_ThrowPosList.empty()) {
      // With no markers to copy, the item stays where it is.
      first = last = from, world = m_PosParent ? m_PosParent->LocalToWorld(from) : from;
      return;
    }
    int index = Random::Shared().Range(0, static_cast<int>(m_ThrowPosList.size()));
    Ref<Node> slot = m_ThrowPosList[index];
    m_ThrowPosList.erase(m_ThrowPosList.begin() + index);
    if (!slot) continue;
    glm::vec3 a = slot->localPosition;
    float r = Uniform(kTargetX2Min, kTargetX2Max);
    // The second hop carries on in the direction of the first. With r = 20 and a slot at x 100, a
    // throw from x 0 ends at 120 and one from x 200 at 80.
    float bx = from.x < a.x ? a.x + r : a.x - r;
    glm::vec3 b{bx, a.y, 0.f};
    // The slot's node is moved to the end point only to read that point in world space. It has
    // already left the pool and is destroyed below, whether accepted or not.
    slot->localPosition = b;
    glm::vec3 w = slot->WorldPosition();
    float dx = std::abs(a.x - from.x);
    bool rejected = tries <= kMaxRejectedTries && (dx < kThrowMinDx || dx > kThrowMaxDx || bx > kRewardXMax ||
                                                   (bx > kCornerX && a.y < kCornerY) || bx < kRewardXMin);
    slot->Destroy();
    if (rejected) {
      ++tries;
      continue;
    }
    first = a, last = b, world = w;
    return;
  }
}

// Pays every pick-up at once; what follows is only show. Coins are handed over as counts and
// positions to the collect animation, while props fly to the play button together in one sequence.
void FishTrackUI::OnClaimAllReward() {
  std::vector<int> coinCounts;
  std::vector<glm::vec3> coinPositions;
  tween::Sequence props;
  bool anyProps = false;
  std::vector<Ref<FishCacheRewardItem>> flying;
  for (const Ref<FishCacheRewardItem>& ref : m_FishCacheRewardItemList) {
    FishCacheRewardItem* item = ref.TryGet();
    if (!item) continue;
    const UserCacheFishReward& r = item->GetUserCacheFishReward();
    FishRewardManager::Instance().RewardUserCacheProps(r);
    Node& node = item->GetNode();
    // A pick-up claimed in flight stops where it is.
    tween::Kill(node);
    if (r.m_FishRewardType == FishRewardType::Diamond) {
      coinCounts.push_back(r.m_Count);
      // Read before the node is destroyed, as the event needs it after the loop.
      coinPositions.push_back(node.WorldPosition());
      node.Destroy();
      continue;
    }
    if (!anyProps) props = tween::NewSequence(), anyProps = true;
    glm::vec3 target = m_HomePlayBtn ? m_HomePlayBtn->WorldPosition() : glm::vec3(0.f);
    // The arc is as high as the prop lies above the button: from y 5 to a button at y 2 it jumps
    // 3.
    float h = node.WorldPosition().y - target.y;
    if (m_HeightLayout) node.SetParent(m_HeightLayout.Get(), true);
    item->ShowShadow(false);
    // Inserting at time 0 makes all props fly side by side instead of one after another.
    props.Insert(0.f, tween::Jump(node, target, h, 1, kFlySeconds, tween::Space::World));
    props.Insert(0.f, ScaleInOut(node, kFlyPeak, kFlyEnd, kFlyUpSeconds, kFlyDownSeconds, Ease::OutQuad));
    // The completion callback needs its own references, because the member list is emptied before
    // the flight ends.
    flying.push_back(ref);
  }
  // At the end of the flight (0.45 s) the props are gone into the button.
  if (anyProps)
    props.OnComplete(*this, [flying] {
      for (const Ref<FishCacheRewardItem>& f : flying)
        if (f) f->GetNode().Destroy();
      EventManager::Instance().TriggerEvent(events::PlayGameBtnAni);
    });
  if (!coinCounts.empty())
    EventManager::Instance().TriggerEvent(
        events::CollectGroupDiamondAni,
        std::vector<std::any>{coinCounts, coinPositions, std::function<void()>{}});
  // Emptied at once, so a second claim during the flight finds nothing to pay again.
  m_FishCacheRewardItemList.clear();
}
