#pragma once
// The water-drop event: a three-day season in which the drops of won levels
// fill a chain of tiers, each granting its rewards once. Owns the tier table,
// the stored season, the season clock, the tier arithmetic and the grants.
// A persistent singleton set up by the boot; the home widget and the event's
// dialogs read it and ask it to grant a tier when their animation fills one.
#include <optional>
#include <vector>

#include "framework/core/singleton.h"
#include "home/water_drop_player_data.h"
#include "home/waterdrop/water_drop_config_data.h"

struct EventInfo;

class WaterDropActiveManager : public MonoSingleton<WaterDropActiveManager> {
 public:
  static constexpr int kUnlockAboveLevel = 11;
  static constexpr int SeasonDays = WaterDropPlayerData::kSeasonDays;

  bool isUnlock() const;
  bool InitActive();
  void FinishLevel(const EventInfo& info);
  void GetWater(int num);
  void RefreshLevelAndNum(int addNum);
  // Grants every filled tier up to this index that was not granted yet.
  void GetLevelReward(int configIndex);
  void ResetPlayerData();
  void SavePlayerData();

  const WaterDropConfigData* GetConfigLevel(int id) const;
  const WaterDropConfigData* GetConfigNowLevel() const;
  const WaterDropConfigData* GetLastConfig() const;
  int ActiveRemainTime() const;

  WaterDropPlayerData* PlayerData() { return m_PlayerData ? &*m_PlayerData : nullptr; }
  const std::vector<WaterDropConfigData>& WaterDropConfigDatas() const { return waterDropConfigDatas; }
  int level() const { return m_Level; }
  int waterNum() const { return m_WaterNum; }
  bool IsMaxLevel() const { return m_IsMaxLevel; }
  bool HasGetWater() const { return m_HasGetWater; }
  // The win that opened the event in this run; the home screen's pop-up
  // queue takes it once to show the unlock dialog.
  bool TakeUnlockPopUp();

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void InitConfig();
  void InitPlayData();
  void GrantFilledTiers();
  void GrantTier(int index);

  std::vector<WaterDropConfigData> waterDropConfigDatas;
  std::optional<WaterDropPlayerData> m_PlayerData;
  int m_Level = 0;
  int m_WaterNum = 0;
  int maxNeedWaterNum = 0;
  bool m_IsMaxLevel = false;
  bool m_HasGetWater = true;
  bool m_UnlockPopUpDue = false;
};
