#pragma once
// The owned fish, kept under "NewUserFishInfoListData". The aquarium manager
// keeps the one live list; other parts change its records in place and
// store the list through UpdateSelf.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

struct UserFishInfo {
  int32_t m_Id = 0;
  int32_t m_FishId = 0;
  DateTime m_BuyTime;
  DateTime m_LastRewardTime;
  int32_t m_CacheReward = 0;
  int32_t m_RewardRandomCount = 0;
  DateTime m_StopGenerateTime;  // the earliest date means none
  DateTime m_LastUpdateFeedValueTime;
  double m_FeedValue = 0;

  void Describe(json::Fields& f) {
    f("m_Id", m_Id);
    f("m_FishId", m_FishId);
    f("m_BuyTime", m_BuyTime);
    f("m_LastRewardTime", m_LastRewardTime);
    f("m_CacheReward", m_CacheReward);
    f("m_RewardRandomCount", m_RewardRandomCount);
    f("m_StopGenerateTime", m_StopGenerateTime);
    f("m_LastUpdateFeedValueTime", m_LastUpdateFeedValueTime);
    f("m_FeedValue", m_FeedValue);
  }
  // For logs: a heading line, then one line a field.
  std::string ToString() const;
};

struct UserFishInfoListData {
  static constexpr const char* kKey = "NewUserFishInfoListData";

  std::vector<UserFishInfo> m_List;

  void Describe(json::Fields& f) { f("m_List", m_List); }
  // For logs: a heading line, then one line a record.
  std::string ToString() const;
  // Stores the list; the aquarium's hook then makes it the cached one.
  void UpdateSelf() const;
};
