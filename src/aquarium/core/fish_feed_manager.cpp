/*
 * Lowers the feed value of the owned fish over time and raises it when they are fed, working
 * directly on the list held by AquariumManager. A scene change starts or stops a routine that
 * makes a hunger pass every 1.5 seconds. Both a pass that changed something and a feed store the
 * list. The number of feeds used today is a separate record keyed by date, so a new date starts
 * again from zero.
 */
#include "aquarium/core/fish_feed_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "aquarium/core/aquarium_links.h"
#include "aquarium/core/aquarium_manager.h"
#include "aquarium/core/feed_vale_info.h"
#include "aquarium/tank/fish_swim_manager.h"
#include "framework/core/time_center.h"
#include "framework/data/status_manager.h"
#include "framework/startup/main_scene_manager.h"

namespace {
std::vector<UserFishInfo>& Fish() { return AquariumManager::Instance().GetUserFishInfoListData().m_List; }
}  // namespace

// One shared object, created on the first call; feeding and rewards both report task progress
// through it.
AquariumLinks& AquariumLinks::Get() {
  static AquariumLinks links;
  return links;
}

void FishFeedManager::OnInit() {
  EventManager::Instance().RegisterEvent(events::SCENE_CHANGED, this, this,
                                         [this](const EventInfo& e) { OnSceneChange(e); });
}

void FishFeedManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveEvent(events::SCENE_CHANGED, this, this);
  StopLoop();
}

float FishFeedManager::GetHungryTimeConst() {
  return StatusManager::DebugFishTime() ? kDebugHungryTime : static_cast<float>(HUNGRY_TIME);
}

void FishFeedManager::OnSceneChange(const EventInfo&) {
  if (MainSceneManager::Instance().CurrentScene == GameScene::MainScene)
    StartLoop();
  else
    StopLoop();
}

void FishFeedManager::StartLoop() {
  if (m_LoopIE) return;
  // An empty list leaves the flag false, so no routine starts until a later call finds a fish.
  m_LoopIE = !Fish().empty();
  if (m_LoopIE) StartRoutine(Loop());
}

Routine FishFeedManager::Loop() {
  while (m_LoopIE) {
    HungerPass(TimeCenter::Instance().Now());
    m_LoopIE = !Fish().empty();
    co_await Seconds(LOOP_TIME);
  }
}

// m_HungryFishList holds the ids changed by this pass alone, and the list is stored once for all
// of them.
bool FishFeedManager::HungerPass(DateTime now) {
  m_HungryFishList.clear();
  for (UserFishInfo& fish : Fish())
    if (UpdateFishFeedValue(fish, now)) m_HungryFishList.push_back(fish.m_Id);
  if (m_HungryFishList.empty()) return false;
  AquariumManager::Instance().GetUserFishInfoListData().UpdateSelf();
  return true;
}

// A fish already at zero is left alone, so its stop time isn't moved forward by later passes.
bool FishFeedManager::UpdateFishFeedValue(UserFishInfo& fish, DateTime now) {
  if (fish.m_FeedValue <= 0) return false;
  double period = GetHungryTimeConst();
  double elapsed = now.SecondsSince(fish.m_LastUpdateFeedValueTime);
  // Loss is fractional: with a period of 120 seconds, 300 seconds away turn 80 into 77.5. The part
  // period is kept in the value, so the clock can be set to now.
  double value = fish.m_FeedValue - elapsed / period;
  // Waits for a full period unless the food runs out sooner: at 0.4 left, 60 seconds cost 0.5, so
  // the fish is set to zero at once.
  if (elapsed < period && value > 0) return false;
  fish.m_LastUpdateFeedValueTime = now;
  fish.m_FeedValue = std::max(value, 0.0);
  // Marks when rewards stopped; FishRewardManager later uses it to leave the hungry time out.
  if (fish.m_FeedValue == 0) fish.m_StopGenerateTime = now;
  return true;
}

// Returns copies taken before the events go out, so changes made by listeners, such as new
// rewards, aren't in them.
std::vector<UserFishInfo> FishFeedManager::Feeding() {
  DateTime now = TimeCenter::Instance().Now();
  std::vector<std::any> changes;
  std::vector<UserFishInfo> fed;
  std::vector<int> fedIds;
  for (UserFishInfo& fish : Fish()) {
    if (fish.m_FeedValue >= MAX_FEED_VALUE) continue;
    double old = fish.m_FeedValue;
    double now_value = std::min(old + ONETIME_FEED, static_cast<double>(MAX_FEED_VALUE));
    fish.m_FeedValue = now_value;
    fish.m_LastUpdateFeedValueTime = now;
    // The bars get whole points: a feed from 30.6 to 80.6 is reported as 30 to 80, and one from 70
    // stops at 100.
    int oldWhole = static_cast<int>(old), newWhole = static_cast<int>(now_value);
    if (newWhole > oldWhole) changes.emplace_back(FeedValeInfo{fish.m_Id, oldWhole, newWhole});
    fed.push_back(fish);
    fedIds.push_back(fish.m_Id);
  }
  if (!fed.empty()) {
    AquariumLinks::Get().TaskProgress("FinishFeedFish", 1);
    AquariumManager::Instance().GetUserFishInfoListData().UpdateSelf();
    if (FishSwimManager* tank = FishSwimManager::Instance()) tank->FeedFish(fedIds);
    // Sent after the new values are stored, since FishRewardManager answers it by working out
    // rewards from them.
    EventManager::Instance().TriggerEvent(events::FishFeedComplete);
  }
  if (!changes.empty()) EventManager::Instance().TriggerEvent(events::PlayFishFeeding, std::move(changes));
  return fed;
}

// Asks for a fish with room for a whole feed, 50 or less, while Feeding itself also tops up a fish
// at 99.
bool FishFeedManager::CanFeed() const {
  const auto& list = Fish();
  return std::any_of(list.begin(), list.end(),
                     [](const UserFishInfo& f) { return f.m_FeedValue <= ONETIME_FEED; });
}

std::string FishFeedManager::TodayKey() {
  DateTime now = TimeCenter::Instance().Now();
  return fmt::format("{:04}/{:02}/{:02}", now.Year(), now.Month(), now.Day());
}

// Counts feeds used, not feeds left. Despite being const it writes: with no record for today it
// stores a new one at zero.
int FishFeedManager::GetFreeFeedCount() const {
  std::shared_ptr<FishFreeFeedData> stored = StatusManager::FishFreeFeedData();
  std::string today = TodayKey();
  if (stored && stored->m_Key == today) return stored->m_FreeCount;
  FishFreeFeedData fresh{today, 0};
  fresh.UpdateSelf();
  return 0;
}

// Doesn't check the limit; callers test CanFreeFeed first if they need it.
void FishFeedManager::AddFreeFeedCount() {
  std::shared_ptr<FishFreeFeedData> stored = StatusManager::FishFreeFeedData();
  std::string today = TodayKey();
  FishFreeFeedData record = stored && stored->m_Key == today ? *stored : FishFreeFeedData{today, 0};
  record.m_FreeCount += 1;
  record.UpdateSelf();
  EventManager::Instance().TriggerEvent(events::UpdateFeedCountRedPoint);
}

std::vector<UserFishInfo> FishFeedManager::GetHungry0List() const {
  std::vector<UserFishInfo> out;
  for (const UserFishInfo& f : Fish())
    if (f.m_FeedValue <= 0) out.push_back(f);
  return out;
}
