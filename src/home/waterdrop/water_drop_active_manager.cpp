/*
 * Keeps the season's drop count and turns it into a tier and the drops inside that tier.
 * InitActive loads the tier table and then the stored season, once the event is open and nothing
 * is loaded yet; the boot, a won level and the home widget all go through it. FinishLevel first
 * swaps an ended season for a new one, then banks the win's drops through GetWater and
 * RefreshLevelAndNum. Payment is separate: GetLevelReward walks from the last paid tier upwards,
 * whether called by the widget's animation or by the catch-up at load. Changes are made on a copy
 * of the season in m_PlayerData and reach StatusManager through SavePlayerData.
 */
#include "home/waterdrop/water_drop_active_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/time_util.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "home/config_table.h"
#include "home/tasks/task_manager.h"

// Strictly above 11, so the event opens at level 12, the number the home widget's toast names.
bool WaterDropActiveManager::isUnlock() const { return StatusManager::CurrentMaxLevel() > kUnlockAboveLevel; }

void WaterDropActiveManager::OnInit() {
  if (!LevelManager::waterDropIsMaxLevel)
    LevelManager::waterDropIsMaxLevel = [] {
      return WaterDropActiveManager::CheckInstance() && WaterDropActiveManager::Instance().IsMaxLevel();
    };
  InitActive();
  EventManager::Instance().RegisterEvent(events::FinishLevel, this, this,
                                         [this](const EventInfo& e) { FinishLevel(e); });
}

void WaterDropActiveManager::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
  MonoSingleton::OnDestroy();
}

bool WaterDropActiveManager::InitActive() {
  // Loaded player data marks the set-up as done, so repeated calls change nothing. True therefore
  // means that this very call opened the event, which FinishLevel uses to make the unlock dialog
  // due.
  if (!isUnlock() || m_PlayerData) return false;
  // The table comes first: the tier arithmetic and the grants in InitPlayData return early on an
  // empty one.
  InitConfig();
  InitPlayData();
  return true;
}

void WaterDropActiveManager::InitConfig() {
  waterDropConfigDatas = ConfigTable::NeedRows<WaterDropConfigData>("WaterDropConfig", "WaterDropConfigData");
}

void WaterDropActiveManager::InitPlayData() {
  m_PlayerData = *StatusManager::WaterDropPlayerData();
  // Works out the stored season's tier before the end check, because the grant for an ended season
  // reads m_Level and m_IsMaxLevel.
  RefreshLevelAndNum(0);
  if (TimeUtil::GetNowTimeStamp() >= m_PlayerData->EndTimeStamp) {
    // The ended season pays what it filled before it is replaced.
    GrantFilledTiers();
    WaterDropPlayerData& data = *m_PlayerData;
    data.WaterNum = 0;
    data.StartTimeStamp = TimeUtil::GetNowTimeStamp();
    data.EndTimeStamp = TimeUtil::GetNowTimeStamp(Clock::Get().UtcNow().AddDays(SeasonDays));
    // -1 means no tier is paid yet; GetLevelReward starts at RewardLevel + 1, here tier 0.
    data.RewardLevel = -1;
    m_IsMaxLevel = false;
    m_HasGetWater = true;
    SavePlayerData();
    RefreshLevelAndNum(0);
  }
  GrantFilledTiers();
  // The tier being filled is unpaid, so the two meet when the last tier is filled and paid. The
  // home widget then has no drops left to replay.
  if (m_PlayerData->RewardLevel == m_Level) m_HasGetWater = false;
}

// The silent catch-up: every filled tier not yet granted.
void WaterDropActiveManager::GrantFilledTiers() {
  if (waterDropConfigDatas.empty()) return;
  // m_Level is the tier still filling, so the filled ones end just below it; at the maximum it
  // stays on the last tier, which counts as filled too.
  int lastFilled = m_IsMaxLevel ? m_Level : m_Level - 1;
  GetLevelReward(lastFilled);
}

// Spends the season's total tier by tier until a tier can't be filled. With tiers of 10, 10 and 10
// and a total of 25, 15 and then 5 remain, giving m_Level 2 and m_WaterNum 5. A total of exactly
// 10 fills the first tier and gives m_Level 1 with 0 drops. An addNum of 0 just recomputes the
// state.
void WaterDropActiveManager::RefreshLevelAndNum(int addNum) {
  if (!m_PlayerData || waterDropConfigDatas.empty()) return;
  WaterDropPlayerData& data = *m_PlayerData;
  int remaining = data.WaterNum + addNum;
  maxNeedWaterNum = 0;
  for (size_t i = 0; i < waterDropConfigDatas.size(); ++i) {
    int need = waterDropConfigDatas[i].NeedQuantity;
    if (remaining < need) {
      m_Level = static_cast<int>(i);
      m_WaterNum = remaining;
      data.WaterNum += addNum;
      return;
    }
    remaining -= need;
    maxNeedWaterNum += need;
  }
  // Reached when every tier is full. The ledger gets the surplus as a negative number: with room
  // for 30, a stored 28 and 5 added it is 30 - 5 - 28 = -3. It must be worked out before WaterNum
  // is cut to the total below.
  LevelManager::Instance().LevelSuccessGetWaterDrop(maxNeedWaterNum - addNum - data.WaterNum);
  m_WaterNum = waterDropConfigDatas.back().NeedQuantity;
  m_Level = static_cast<int>(waterDropConfigDatas.size()) - 1;
  data.WaterNum = maxNeedWaterNum;
  m_IsMaxLevel = true;
}

void WaterDropActiveManager::FinishLevel(const EventInfo&) {
  if (InitActive()) m_UnlockPopUpDue = true;
  if (!isUnlock() || !m_PlayerData) return;
  // An ended season is replaced before the win is counted, so the new drops go into the new
  // season.
  ResetPlayerData();
  // The chain was full before this win: nothing is banked, and the cleared flag keeps the widget
  // from replaying drops. A win that fills the last tier itself gets past this check and leaves
  // the flag set.
  if (m_IsMaxLevel) {
    m_HasGetWater = false;
    return;
  }
  GetWater(LevelManager::Instance().LevelSuccessGetWater());
  if (m_IsMaxLevel) m_HasGetWater = true;
}

void WaterDropActiveManager::GetWater(int num) {
  // The task is told the full number, before any surplus over the last tier is cut off.
  if (TaskManager::CheckInstance()) TaskManager::Instance().UpdateTaskProgress(TaskType::GetWaterDrop, num);
  RefreshLevelAndNum(num);
  SavePlayerData();
}

void WaterDropActiveManager::GetLevelReward(int configIndex) {
  if (!m_PlayerData || configIndex < 0) return;
  // Clamped to the table, so a high index pays up to the last tier. If RewardLevel is already
  // there, the loop below does nothing and a second call is harmless.
  int last = std::min(configIndex, static_cast<int>(waterDropConfigDatas.size()) - 1);
  // Tiers are paid in order, each once; a tier never counts as paid
  // because a later one was.
  for (int index = m_PlayerData->RewardLevel + 1; index <= last; ++index) GrantTier(index);
}

void WaterDropActiveManager::GrantTier(int index) {
  // RewardLevel is the index of the highest paid tier. It is saved at the end of each grant, so a
  // catch-up over several tiers stores its progress tier by tier.
  m_PlayerData->RewardLevel = index;
  logging::Info("[WaterDropManager]  Get Level Reward! index = {} ", index);
  AnalyticsHook::Send("WaterdropPrize", {{"param", std::to_string(index + 1)}});
  LevelManager& ledger = LevelManager::Instance();
  for (const RewardData& reward : waterDropConfigDatas[index].RewardList) {
    if (reward.TypeId == kRewardCoinsCode)
      ledger.AddDiamondData(reward.Num, ResourceType::sGame, ResourceCart::Game);
    else if (reward.IsPropReward())
      ledger.UpdatePropsData(static_cast<PropType>(reward.TypeId), reward.Num, false, false,
                             ResourceType::eReward, ResourceCart::WaterDropActive);
  }
  SavePlayerData();
}

void WaterDropActiveManager::ResetPlayerData() {
  if (m_PlayerData && ActiveRemainTime() <= 0) InitPlayData();
}

void WaterDropActiveManager::SavePlayerData() {
  if (m_PlayerData) StatusManager::SetWaterDropPlayerData(*m_PlayerData);
}

// An unknown id yields the first tier; null means that the table is empty.
const WaterDropConfigData* WaterDropActiveManager::GetConfigLevel(int id) const {
  for (const WaterDropConfigData& row : waterDropConfigDatas)
    if (row.Id == id) return &row;
  return waterDropConfigDatas.empty() ? nullptr : &waterDropConfigDatas.front();
}

const WaterDropConfigData* WaterDropActiveManager::GetConfigNowLevel() const {
  // Ids count from 1 and m_Level from 0, so m_Level 2 looks for Id 3.
  for (const WaterDropConfigData& row : waterDropConfigDatas)
    if (row.Id == m_Level + 1) return &row;
  return GetLastConfig();
}

const WaterDropConfigData* WaterDropActiveManager::GetLastConfig() const {
  return waterDropConfigDatas.empty() ? nullptr : &waterDropConfigDatas.back();
}

int WaterDropActiveManager::ActiveRemainTime() const {
  return m_PlayerData ? TimeUtil::GetTimeRemaining(m_PlayerData->EndTimeStamp) : 0;
}

// Reads and clears the flag in one step, so one win queues one dialog.
bool WaterDropActiveManager::TakeUnlockPopUp() { return std::exchange(m_UnlockPopUpDue, false); }
