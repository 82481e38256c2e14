/*
 * Counts level stars towards the current row and pays a row's rewards when it fills. FinishLevel
 * and GetStar both go through RefreshLevelAndNum, which pays by GetLevelReward and leaves the
 * outcome in m_LastGain for the home screen to replay. Two numbers in the player data keep payment
 * single: StarLevel is the level reached, RewardLevel the highest one paid. Player data is loaded
 * only once the feature is unlocked, so callers check for it first.
 */
#include "home/stars/level_star_manager.h"

#include "engine/core/log.h"
#include "framework/core/event_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "home/config_table.h"

bool LevelStarManager::IsUnlock() const { return StatusManager::CurrentMaxLevel() > kUnlockAboveLevel; }

void LevelStarManager::OnInit() {
  InitActive();
  EventManager::Instance().RegisterEvent(events::FinishLevel, this, this,
                                         [this](const EventInfo& e) { FinishLevel(e); });
}

void LevelStarManager::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
  MonoSingleton::OnDestroy();
}

// Loads once: true only for the call that did it, false while locked or already loaded.
bool LevelStarManager::InitActive() {
  if (!IsUnlock() || m_PlayerData) return false;
  // Rows come first: InitPlayData pays missed levels and looks their rewards up in them.
  InitLevelStarConfig();
  InitPlayData();
  return true;
}

void LevelStarManager::InitLevelStarConfig() {
  levelStarConfigDatas =
      ConfigTable::NeedRows<LevelStarConfigData>("LevelStarRewardConfig", "LevelStarConfigData");
}

void LevelStarManager::InitPlayData() {
  // A working copy, which SavePlayerData writes back. With RewardLevel 2 and StarLevel 4 in it,
  // levels 3 and 4 are paid below.
  m_PlayerData = *StatusManager::LevelStarPlayerData();
  // Every level reached is paid once, the newest one too: a run that ended
  // before the home screen replayed the gain must not lose it.
  for (int level = m_PlayerData->RewardLevel + 1; level <= m_PlayerData->StarLevel; ++level)
    GetLevelReward(level);
}

void LevelStarManager::FinishLevel(const EventInfo&) {
  // The level just finished may be the one that unlocks the meter, so loading is tried again here.
  InitActive();
  if (!IsUnlock() || !m_PlayerData) return;
  RefreshLevelAndNum(LevelManager::Instance().LevelSuccessGetStar());
  SavePlayerData();
}

void LevelStarManager::GetStar(int count) {
  if (!m_PlayerData) return;
  RefreshLevelAndNum(count);
  SavePlayerData();
}

void LevelStarManager::RefreshLevelAndNum(int count) {
  // Reset first, so an early return leaves no old gain to replay.
  m_LastGain = {.added = count};
  const LevelStarConfigData* goal = GetConfigNowTargetLevel();
  if (!goal || count <= 0) {
    if (!goal) logging::Error("Config/LevelStarRewardConfig has no row {}", m_PlayerData->StarLevel + 1);
    return;
  }
  LevelStarPlayerData& data = *m_PlayerData;
  data.StarNum += count;
  if (data.StarNum < goal->NeedQuantity) return;
  // The surplus carries over: 18 + 5 against a need of 20 leaves 3.
  data.StarNum -= goal->NeedQuantity;
  m_LastGain.levelUp = true;
  m_LastGain.filledNeed = goal->NeedQuantity;
  int filled = goal->Id;
  int rows = static_cast<int>(levelStarConfigDatas.size());
  // Capped one below the row count: with 5 rows numbered from 1, StarLevel stops at 4 and the
  // target stays row 5.
  data.StarLevel = std::min(data.StarLevel + 1, rows - 1);
  // Paid at once, in the same frame as the stars, so that a kill before the
  // home screen loses nothing; this also pays the last row, which the meter
  // then keeps as its goal.
  m_LastGain.granted = GetLevelReward(filled);
}

int LevelStarManager::UnshownChestCoins() const {
  if (m_LastGain.chestShown) return 0;
  int coins = 0;
  for (const RewardData& reward : m_LastGain.granted)
    if (reward.TypeId == kRewardCoinsCode) coins += reward.Num;
  return coins;
}

const LevelStarConfigData* LevelStarManager::GetConfigLevel(int level) const {
  for (const LevelStarConfigData& row : levelStarConfigDatas)
    if (row.Id == level) return &row;
  return nullptr;
}

const LevelStarConfigData* LevelStarManager::GetConfigNowTargetLevel() const {
  return m_PlayerData ? GetConfigLevel(m_PlayerData->StarLevel + 1) : nullptr;
}

std::vector<RewardData> LevelStarManager::GetLevelReward(int level) {
  if (!m_PlayerData || level <= 0 || m_PlayerData->RewardLevel >= level) return {};
  // Marked before paying; a second call for this level returns an empty list, as when the last row
  // fills again.
  m_PlayerData->RewardLevel = level;
  logging::Info("[LevelStarManager]  Get Level Reward! level = {} ", level);
  std::vector<RewardData> granted;
  if (const LevelStarConfigData* row = GetConfigLevel(level)) {
    LevelManager& ledger = LevelManager::Instance();
    for (const RewardData& reward : row->RewardList) {
      if (reward.TypeId == kRewardCoinsCode) {
        ledger.AddDiamondData(reward.Num, ResourceType::sGame, ResourceCart::Game);
      } else if (reward.IsPropReward()) {
        ledger.UpdatePropsData(static_cast<PropType>(reward.TypeId), reward.Num, false, false,
                               ResourceType::eReward, ResourceCart::LevelStarActive);
      } else {
        // Other reward types are neither paid nor reported as granted.
        continue;
      }
      granted.push_back(reward);
    }
  }
  SavePlayerData();
  return granted;
}

void LevelStarManager::SavePlayerData() {
  if (m_PlayerData) StatusManager::SetLevelStarPlayerData(*m_PlayerData);
}
