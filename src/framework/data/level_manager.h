#pragma once
// The resource ledger: holds the one live PlayerData and applies every change
// of lives, unlimited-life time, coins and props. Each change is saved, raised
// on the event bus and, for coins and props, reported to analytics with its
// ResourceType and ResourceCart. Also keeps the values the end-of-level
// screens show and the running level's LevelTempData.
#include <functional>
#include <map>
#include <memory>

#include "framework/core/hook.h"
#include "framework/core/singleton.h"
#include "framework/data/player_data.h"
#include "framework/data/prop_type.h"
#include "levelplay/level_temp_data.h"

class LevelManager : public MonoSingleton<LevelManager> {
 public:
  // Whether the water-drop season has reached its last tier; the start-up
  // installs the event's answer.
  static inline std::function<bool()> waterDropIsMaxLevel;

  void InitData();

  // Lives gained (positive) or lost (negative); a result outside 0 to the cap
  // is dropped. Run-out unlimited time is ended first.
  void AddLifePower(int life, bool useAni);
  void RecoverFullLifePower(bool useAni);
  void AddExtraLifePower(int extraLife, bool useAni);
  void AddUnConsumeLifePowerTime(int minutes, bool useAni);
  // Ends unlimited lives whose time has passed at `now` (a Util::Timestamp
  // second); true when it did.
  bool ExpireUnlimitedLives(int now);

  void AddDiamondData(int diamond, ResourceType type, ResourceCart cart);
  void AddDiamond(int diamond, ResourceType type, ResourceCart cart, bool useAni, bool useIconAni,
                  bool needTriggerEvent);
  void UpdatePropsData(PropType propType, int count, bool sendUpdateEvent, bool useAni, ResourceType type,
                       ResourceCart cart);
  static bool IsProp(PropType propType);
  // Where a granted reward is booked from.
  struct RewardSource {
    ResourceType type;
    ResourceCart cart;
  };
  // Books one reward of any kind: the currency (from `diamond`, its counter
  // told when `announceDiamond`), a kind of life, or a prop (from `props`).
  void GrantReward(PropType kind, int count, RewardSource props, RewardSource diamond, bool announceDiamond);
  static std::map<PropType, int> GetAwardPropData(int level);
  // The player level of a game level; `callback` gets level and progress.
  static int GetPlayerLevel(int gameLevel, const std::function<void(int, float)>& callback = {});
  void UpdateGameLevel(bool useAni);
  void UpdatePlayerLevel(bool useAni);

  void LevelSuccessGetDiamond();
  void ResetLevelDiamond() { m_LevelSuccessRewardDiamond = 0; }
  void LevelSuccessGetWaterDrop(int num);
  void ResetWaterDrop() { m_LevelSuccessGetWater = 0; }
  void LevelSuccessGetLevelStar(int num) { m_LevelSuccessGetStar = num; }
  void ResetLevelStar() { m_LevelSuccessGetStar = 0; }
  void ResetLevelTempData();
  void ClearSpecialGold(int level) { m_RewardSpecialGoldDict.erase(level); }
  void LoadLanguageDataAll() {}

  PlayerData& GetPlayerData() { return *m_PlayerData; }
  std::shared_ptr<PlayerData> PlayerDataPtr() const { return m_PlayerData; }
  LevelTempData& TempData() { return *m_LevelTempData; }
  const std::map<int, int>& RewardSpecialGoldDict() const { return m_RewardSpecialGoldDict; }
  int LevelSuccessRewardDiamond() const { return m_LevelSuccessRewardDiamond; }
  int LevelSuccessGetWater() const { return m_LevelSuccessGetWater; }
  int LevelSuccessGetStar() const { return m_LevelSuccessGetStar; }

 protected:
  void OnInit() override { InitData(); }

 private:
  void Save();
  void RefreshLives(bool useAni);

  std::shared_ptr<PlayerData> m_PlayerData = std::make_shared<PlayerData>();
  std::shared_ptr<LevelTempData> m_LevelTempData = std::make_shared<LevelTempData>();
  std::map<int, int> m_RewardSpecialGoldDict;
  int m_LevelSuccessRewardDiamond = 0;
  int m_LevelSuccessGetWater = 0;
  int m_LevelSuccessGetStar = 0;
};
