#pragma once
// Hunger and feeding. While the home scene shows, every fish loses a point
// of feed value per hunger period (time away is caught up in one step);
// a feed lifts every fish below full by 50. Three feeds a day are free.
// A persistent singleton, set up by the boot.
#include <vector>

#include "aquarium/user_fish_info_list_data.h"
#include "framework/core/event_manager.h"
#include "framework/core/singleton.h"

class FishFeedManager : public MonoSingleton<FishFeedManager> {
 public:
  static constexpr float LOOP_TIME = 1.5f;
  static constexpr int DEDUCT_FEED = 1;
  static constexpr int HUNGRY_TIME = 120;
  static constexpr int MAX_FEED_VALUE = 100;
  static constexpr int ONETIME_FEED = 50;
  static constexpr int FREE_FEED_COUNT = 3;
  static constexpr float kDebugHungryTime = 4.f;

  static float GetHungryTimeConst();
  void OnSceneChange(const EventInfo& eventInfo);
  void StartLoop();
  void StopLoop() { m_LoopIE = false; }
  bool IsLooping() const { return m_LoopIE; }
  // One hunger pass over every fish, at the given time; true when written.
  bool HungerPass(DateTime now);
  static bool UpdateFishFeedValue(UserFishInfo& userFishInfo, DateTime nowTime);
  std::vector<UserFishInfo> Feeding();
  bool CanFeed() const;
  int GetFreeFeedCount() const;
  bool CanFreeFeed() const { return GetFreeFeedCount() < FREE_FEED_COUNT; }
  void AddFreeFeedCount();
  std::vector<UserFishInfo> GetHungry0List() const;
  // "yyyy/MM/dd" of the server clock's date.
  static std::string TodayKey();

  std::vector<int> m_HungryFishList;

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  Routine Loop();
  bool m_LoopIE = false;
};
