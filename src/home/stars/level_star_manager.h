#pragma once
// The level-star meter: stars won in levels fill rows of the meter table one
// after another, and each row, once filled, grants its rewards once. Owns the
// table, the stored record and the grants; the home button replays the gain.
// A persistent singleton, set up by the boot and fed by "FinishLevel".
#include <optional>
#include <vector>

#include "framework/core/singleton.h"
#include "home/level_star_player_data.h"
#include "home/stars/level_star_config_data.h"

struct EventInfo;

class LevelStarManager : public MonoSingleton<LevelStarManager> {
 public:
  static constexpr int kUnlockAboveLevel = 2;

  // What the last won level's stars did, for the home button to replay.
  struct Gain {
    int added = 0;
    bool levelUp = false;
    int filledNeed = 0;               // the need of the row that filled
    std::vector<RewardData> granted;  // what that fill granted; empty when nothing
    bool chestShown = false;          // the home chest has flown its coins in
  };

  bool IsUnlock() const;
  bool InitActive();
  void FinishLevel(const EventInfo& info);
  void GetStar(int count);
  void RefreshLevelAndNum(int count);
  const LevelStarConfigData* GetConfigLevel(int level) const;
  const LevelStarConfigData* GetConfigNowTargetLevel() const;
  // The rewards granted, or an empty list when the level was granted before.
  std::vector<RewardData> GetLevelReward(int level);
  void SavePlayerData();

  LevelStarPlayerData* PlayerData() { return m_PlayerData ? &*m_PlayerData : nullptr; }
  const std::vector<LevelStarConfigData>& LevelStarConfigDatas() const { return levelStarConfigDatas; }
  const Gain& LastGain() const { return m_LastGain; }
  // The last fill's coins: in the ledger since the win, on screen only once
  // the home chest flies them in, so every coin counter shows the ledger less
  // these until then.
  int UnshownChestCoins() const;
  void SetChestShown() { m_LastGain.chestShown = true; }

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void InitLevelStarConfig();
  void InitPlayData();

  std::vector<LevelStarConfigData> levelStarConfigDatas;
  std::optional<LevelStarPlayerData> m_PlayerData;
  Gain m_LastGain;
};
