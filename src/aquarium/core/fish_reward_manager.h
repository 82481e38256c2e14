#pragma once
// Fish rewards: a fed fish makes a package every reward period of fed time,
// up to three; thrown packages wait on the home screen as stored pick-ups
// until a tap claims them through the ledger. A persistent singleton.
#include <vector>

#include "aquarium/user_cache_fish_reward_list_data.h"
#include "engine/core/date_time.h"
#include "framework/core/singleton.h"

class FishRewardManager : public MonoSingleton<FishRewardManager> {
 public:
  static constexpr int REWARD_TIME = 21600;
  static constexpr int MAX_CHAHE_COUNT = 3;
  static constexpr float kDebugRewardTime = 60.f;
  // Two stored positions name one pick-up when closer than this.
  static constexpr float kSamePosition = 0.00001f;

  static float GetRewardTimeConst();
  void UpdateRewardInfo();
  void UpdateRewardInfo(DateTime now);
  static int GetFishRandomRewardCount(int fishId);
  void ClearFishCacheReward(int id);
  std::vector<UserCacheFishReward> GetUserCacheFishRewardList() const;
  void AddUserCacheFishReward(const UserCacheFishReward& reward);
  void AddUserCacheFishReward(const std::vector<UserCacheFishReward>& rewards);
  void RewardUserCacheProps(const UserCacheFishReward& reward);
  void AnalyticsSendEvent(int addNum);

 protected:
  void OnInit() override;
  void OnDestroy() override;
};
