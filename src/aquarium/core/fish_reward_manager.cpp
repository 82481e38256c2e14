/*
 * Turns the time fish spend fed into rewards waiting on each fish, and keeps a stored list of
 * pick-ups until they are claimed. UpdateRewardInfo runs after each feed and may be called at
 * other times, because it works from saved times and not from how often it runs. Rewards on a fish
 * live in the shared owned-fish list, while pick-ups are read from storage, changed and written
 * back on each call. Claiming one removes it, reports progress and pays it out.
 */
#include "aquarium/core/fish_reward_manager.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "aquarium/core/aquarium_links.h"
#include "aquarium/core/aquarium_manager.h"
#include "engine/core/random.h"
#include "framework/core/event_manager.h"
#include "framework/core/time_center.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "services/analytics/analytics_manager.h"

namespace {
constexpr int kMilestones[] = {5, 10, 20, 50, 100};
// A default time stands for "not stopped".
constexpr DateTime kNone{};
}  // namespace

void FishRewardManager::OnInit() {
  EventManager::Instance().RegisterEvent(events::FishFeedComplete, this, this,
                                         [this](const EventInfo&) { UpdateRewardInfo(); });
}

void FishRewardManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  if (EventManager::CheckInstance())
    EventManager::Instance().RemoveEvent(events::FishFeedComplete, this, this);
}

float FishRewardManager::GetRewardTimeConst() {
  return StatusManager::DebugFishTime() ? kDebugRewardTime : static_cast<float>(REWARD_TIME);
}

void FishRewardManager::UpdateRewardInfo() { UpdateRewardInfo(TimeCenter::Instance().Now()); }

void FishRewardManager::UpdateRewardInfo(DateTime now) {
  double period = GetRewardTimeConst();
  bool changed = false;
  for (UserFishInfo& fish : AquariumManager::Instance().GetUserFishInfoListData().m_List) {
    // A hungry fish earns nothing and keeps its stop time until it has been fed.
    if (fish.m_FeedValue <= 0) continue;
    if (fish.m_StopGenerateTime > kNone && fish.m_StopGenerateTime < now) {
      // Moves the reward clock past the hungry time. With the last reward at 100, food gone at 150
      // and a feed at 400, it moves by 250 to 350, so the 50 seconds already earned still count.
      fish.m_LastRewardTime = fish.m_LastRewardTime.AddSeconds(
          fish.m_LastUpdateFeedValueTime.SecondsSince(fish.m_StopGenerateTime));
      // Cleared so that the same gap isn't added again on the next call.
      fish.m_StopGenerateTime = kNone;
      changed = true;
    }
    double elapsed = now.SecondsSince(fish.m_LastRewardTime);
    if (elapsed >= period) changed = true;
    // Pays whole periods one by one and moves the clock by exactly that much: after 2.5 periods
    // there are two rewards and half a period carries over. At the cap the clock stops moving.
    while (elapsed >= period && fish.m_CacheReward < MAX_CHAHE_COUNT) {
      fish.m_LastRewardTime = fish.m_LastRewardTime.AddSeconds(period);
      fish.m_CacheReward += 1;
      // The amount is drawn anew for each reward and summed, so the total isn't one draw times the
      // count.
      fish.m_RewardRandomCount += GetFishRandomRewardCount(fish.m_FishId);
      elapsed -= period;
    }
  }
  if (changed) AquariumManager::Instance().GetUserFishInfoListData().UpdateSelf();
}

int FishRewardManager::GetFishRandomRewardCount(int fishId) {
  const NewFishConfig* row = AquariumManager::Instance().GetFishConfig(fishId);
  if (!row) return 0;
  // Equal or reversed bounds give the minimum without a draw, so Range gets a non-empty range.
  if (row->m_RewardMin >= row->m_RewardMax) return row->m_RewardMin;
  return Random::Shared().Range(row->m_RewardMin, row->m_RewardMax);
}

void FishRewardManager::ClearFishCacheReward(int id) {
  UserFishInfo* fish = AquariumManager::Instance().GetUserFishInfo(id);
  if (!fish) return;
  // Starting from now drops the time spent at the cap, which would otherwise pay out at the next
  // update.
  fish->m_LastRewardTime = TimeCenter::Instance().Now();
  fish->m_CacheReward = 0;
  fish->m_RewardRandomCount = 0;
  AquariumManager::Instance().GetUserFishInfoListData().UpdateSelf();
}

// Returns a copy, empty when nothing is stored; changes to it count only once written back.
std::vector<UserCacheFishReward> FishRewardManager::GetUserCacheFishRewardList() const {
  std::shared_ptr<UserCacheFishRewardListData> stored = StatusManager::UserCacheFishRewardListData();
  return stored ? stored->m_List : std::vector<UserCacheFishReward>{};
}

void FishRewardManager::AddUserCacheFishReward(const UserCacheFishReward& reward) {
  UserCacheFishRewardListData data{GetUserCacheFishRewardList()};
  data.m_List.push_back(reward);
  data.UpdateSelf();
}

// Adds the whole batch with one write, and an empty batch writes nothing.
void FishRewardManager::AddUserCacheFishReward(const std::vector<UserCacheFishReward>& rewards) {
  if (rewards.empty()) return;
  UserCacheFishRewardListData data{GetUserCacheFishRewardList()};
  data.m_List.insert(data.m_List.end(), rewards.begin(), rewards.end());
  data.UpdateSelf();
}

void FishRewardManager::RewardUserCacheProps(const UserCacheFishReward& reward) {
  UserCacheFishRewardListData data{GetUserCacheFishRewardList()};
  glm::vec3 pos = reward.GetPos();
  // Pick-ups are told apart by place, not by an id: the first one closer than kSamePosition is
  // taken as the claimed one.
  auto it = std::find_if(data.m_List.begin(), data.m_List.end(), [&](const UserCacheFishReward& r) {
    return glm::distance(r.GetPos(), pos) < kSamePosition;
  });
  if (it != data.m_List.end()) data.m_List.erase(it);
  AquariumLinks::Get().TaskProgress("GetFishReward", 1);
  AnalyticsSendEvent(1);
  // The shortened list is written before the payout below.
  data.UpdateSelf();
  PropType prop = PropType::None;
  AquariumManager::TryGetPropType(reward.m_FishRewardType, prop);
  // Coins go through a different call from props.
  if (prop == PropType::Diamond)
    LevelManager::Instance().AddDiamondData(reward.m_Count, ResourceType::eFish, ResourceCart::Fish);
  else
    LevelManager::Instance().UpdatePropsData(prop, reward.m_Count, true, false, ResourceType::eFish,
                                             ResourceCart::Fish);
}

// Counts claims, not the amount in them, and stores the new total whether or not an event is sent.
void FishRewardManager::AnalyticsSendEvent(int addNum) {
  int total = StatusManager::GetFishRewardNum() + addNum;
  StatusManager::SetGetFishRewardNum(total);
  // Compares for equality, so the total must grow by one: a step from 4 to 7 would pass 5 without
  // an event.
  if (std::find(std::begin(kMilestones), std::end(kMilestones), total) == std::end(kMilestones)) return;
  AnalyticsManager::Instance().SendEvent("FishDropRewards", std::to_string(total));
}
