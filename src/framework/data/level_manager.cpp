/*
 * Changes the player's lives, coins and prop counts, and keeps storage, screen and analytics in
 * step. InitData has to come first, since the other record methods use the pointer it takes from
 * StatusManager. A change is made in the record, saved, and then announced by event or report, so
 * listeners run after the save. Rewards of mixed kinds come in through GrantReward, which passes
 * each to the method for its kind.
 */
#include "framework/data/level_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/util_time.h"
#include "framework/data/data_manager.h"
#include "framework/data/player_prefs_util.h"
#include "framework/data/quest_report.h"
#include "framework/data/status_manager.h"

namespace {
constexpr int kLevelDiamondMin = 20;
constexpr int kLevelDiamondMax = 25;  // exclusive
constexpr const char* kDiamond = "Diamond";
constexpr size_t kRecordExcerpt = 400;

// The one list of counted props: IsProp asks it too, so a type added here also becomes grantable
// through GrantReward. Null means the type has no counter.
int* Counter(PlayerData& d, PropType type) {
  switch (type) {
    case PropType::Hint:
      return &d.HintPropCount;
    case PropType::Bomb:
      return &d.BombPropCount;
    case PropType::Shuffle:
      return &d.ShufflePropCount;
    case PropType::Frozen:
      return &d.FrozenPropCount;
    case PropType::HintCard:
      return &d.HintCardPropCount;
    case PropType::BombCard:
      return &d.BombCardPropCount;
    case PropType::GoldFishCard:
      return &d.GoldFishCardPropCount;
    case PropType::LightningCard:
      return &d.LightningCardPropCount;
    case PropType::SwapCard:
      return &d.SwapCardPropCount;
    case PropType::AddTime:
      return &d.AddTimePropCount;
    default:
      return nullptr;
  }
}

// A stored count that would pass the integer's limit stops at it instead of
// wrapping round to the other sign.
int Saturated(int64_t value) {
  constexpr int64_t kLow = std::numeric_limits<int>::min();
  constexpr int64_t kHigh = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value, kLow, kHigh));
}

// Adds to a count and gives what it really changed by.
int64_t AddSaturated(int& count, int64_t change) {
  int before = count;
  // The sum is made in 64 bits before it is cut to range. A count of 2147483640 plus 100 stops at
  // 2147483647, and the result is 7.
  count = Saturated(before + change);
  return int64_t{count} - before;
}

void Report(std::string_view item, int64_t change, ResourceType type, ResourceCart cart) {
  AnalyticsHook& hook = AnalyticsHook::Get();
  // Hooks get a positive amount, with the direction told by which hook is called. A change of 0
  // reaches neither.
  int amount = Saturated(change < 0 ? -change : change);
  if (change < 0 && hook.spend) hook.spend(item, amount, ToName(type), ToName(cart));
  if (change > 0 && hook.earn) hook.earn(item, amount, ToName(type), ToName(cart));
}
}  // namespace

void LevelManager::InitData() {
  m_PlayerData = StatusManager::UserData();
  if (m_PlayerData->KeepInRange())
    logging::Warn("the player record held counts out of their range; brought back: {}",
                  JsonUtil::Excerpt(JsonUtil::SerializeObjToJson(*m_PlayerData), kRecordExcerpt));
}

void LevelManager::Save() { m_PlayerData->UpdateSelf(); }

void LevelManager::RefreshLives(bool useAni) {
  Save();
  EventManager::Instance().TriggerEvent(events::RefreshLifePower, GEvent_RefreshLifePower{useAni});
}

// True means the record was changed but not saved; the caller must see to that. A period ending
// exactly at `now` counts as over.
bool LevelManager::ExpireUnlimitedLives(int now) {
  PlayerData& d = *m_PlayerData;
  if (d.UnConsumeLifePowerTime <= 0 || d.UnlimitedEnd() > now) return false;
  d.UnConsumeLifePowerTime = 0;
  d.UnConsumeLifePowerTimestamp = 0;
  return true;
}

void LevelManager::AddLifePower(int life, bool useAni) {
  if (life == 0) return;
  int now = Dorvane::Util::Timestamp();
  // Unlimited time that has run out no longer shields a loss.
  bool expired = ExpireUnlimitedLives(now);
  PlayerData& d = *m_PlayerData;
  // Returning without a save loses nothing: had the period just expired, its time would be 0 and
  // this test would fail.
  if (d.UnConsumeLifePowerTime > 0 && life < 0) return;
  int lives = d.LifePower;
  int cap = d.PlayerMaxLifePower;
  // Restarts the recovery clock when a loss breaks a full set, and when a gain still leaves room
  // below the cap. A further loss below the cap leaves the clock running, so progress towards the
  // next life is kept.
  if ((life < 0 && lives > 0 && lives == cap) || (life > 0 && lives >= 0 && int64_t{lives} + 1 < cap))
    d.LifePowerTimestamp = now;
  int64_t next = int64_t{lives} + life;
  // A change that doesn't fit is refused whole, not trimmed: with 4 lives of 5, a gain of 2 adds
  // none. The save is for the expiry above, which has already altered the record.
  if (next < 0 || next > cap) {
    if (expired) Save();
    return;
  }
  d.LifePower = static_cast<int>(next);
  // Full lives have nothing to recover, so the stamp goes back to 0.
  if (next == cap) d.LifePowerTimestamp = 0;
  RefreshLives(useAni);
}

void LevelManager::RecoverFullLifePower(bool useAni) {
  m_PlayerData->LifePower = m_PlayerData->PlayerMaxLifePower;
  m_PlayerData->LifePowerTimestamp = 0;
  RefreshLives(useAni);
}

void LevelManager::AddExtraLifePower(int extraLife, bool useAni) {
  if (extraLife == 0) return;
  // Count and cap rise together, so 3 of 5 plus one extra becomes 4 of 6.
  AddSaturated(m_PlayerData->LifePower, extraLife);
  AddSaturated(m_PlayerData->PlayerMaxLifePower, extraLife);
  RefreshLives(useAni);
}

void LevelManager::AddUnConsumeLifePowerTime(int minutes, bool useAni) {
  if (minutes <= 0) return;
  int now = Dorvane::Util::Timestamp();
  // New minutes start now, not at the stamp of a period that has ended.
  ExpireUnlimitedLives(now);
  PlayerData& d = *m_PlayerData;
  // Multiplied in 64 bits, as large minute counts would overflow an int. During a running period
  // the start stamp stays and the length grows: 30 minutes plus 10 makes 2400 seconds from the
  // first start.
  AddSaturated(d.UnConsumeLifePowerTime, int64_t{minutes} * 60);
  if (d.UnConsumeLifePowerTimestamp == 0) d.UnConsumeLifePowerTimestamp = now;
  RefreshLives(useAni);
}

void LevelManager::AddDiamondData(int diamond, ResourceType type, ResourceCart cart) {
  if (diamond == 0) return;
  // From here on the real change counts, not the one asked for, so quests and reports agree with
  // the stored balance when it stops at a limit.
  int64_t change = AddSaturated(m_PlayerData->Coins, diamond);
  Save();
  if (change < 0) QuestReport::Record(QuestType::ConsumeDiamond, static_cast<int>(-change));
  Report(kDiamond, change, type, cart);
  AnalyticsHook::Send("CoinChange", {{"change", change}, {"remain", m_PlayerData->Coins}});
}

void LevelManager::AddDiamond(int diamond, ResourceType type, ResourceCart cart, bool useAni, bool useIconAni,
                              bool needTriggerEvent) {
  AddDiamondData(diamond, type, cart);
  // The event doesn't depend on the amount: a grant of 0 skips the data step but is still
  // announced.
  if (needTriggerEvent)
    EventManager::Instance().TriggerEvent(events::AddDiamond, GEvent_AddDiamond{useAni, useIconAni});
}

void LevelManager::UpdatePropsData(PropType propType, int count, bool sendUpdateEvent, bool useAni,
                                   ResourceType type, ResourceCart cart) {
  int64_t change = count;
  if (int* counter = Counter(*m_PlayerData, propType))
    change = AddSaturated(*counter, count);
  else
    logging::Error("奖励出错!没有这个类型:{}", ToName(propType));
  Save();
  if (sendUpdateEvent)
    EventManager::Instance().TriggerEvent(events::UpdateGameProp, GEvent_UpdateGameProp{{propType}, useAni});
  Report(ToName(propType), change, type, cart);
}

// Coins and props carry separate sources for the reports, and the lives kinds use neither. A
// refill ignores the count. A kind with no case and no counter is passed over silently.
void LevelManager::GrantReward(PropType kind, int count, RewardSource props, RewardSource diamond,
                               bool announceDiamond) {
  switch (kind) {
    case PropType::Diamond:
      return AddDiamond(count, diamond.type, diamond.cart, true, true, announceDiamond);
    case PropType::LifePower:
      return AddLifePower(count, true);
    case PropType::LifePowerRefill:
      return RecoverFullLifePower(true);
    case PropType::LifePowerUnConsumeTime:
      return AddUnConsumeLifePowerTime(count, true);
    case PropType::LifePowerExtra:
      return AddExtraLifePower(count, true);
    default:
      break;
  }
  if (IsProp(kind)) UpdatePropsData(kind, count, false, false, props.type, props.cart);
}

bool LevelManager::IsProp(PropType propType) {
  // Counter needs a record to point into, so a throwaway one serves and the player's own isn't
  // touched.
  PlayerData probe;
  return Counter(probe, propType) != nullptr;
}

std::map<PropType, int> LevelManager::GetAwardPropData(int level) {
  if (level == 2) return {{PropType::LifePowerUnConsumeTime, 60}};
  return {{PropType::BombCard, 1}, {PropType::GoldFishCard, 1}, {PropType::LightningCard, 1}};
}

// Levels cost 3 games each up to game 13, then 4 up to 29, 5 up to 49 and 6 after that, with g
// counted from 1. Each band starts at the level the one before ended on: game 13 gives level 5 at
// 0, game 14 level 5 at 0.25, and game 29 level 9 at 0.
int LevelManager::GetPlayerLevel(int g, const std::function<void(int, float)>& callback) {
  int level = 0;
  float progress = 0.f;
  if (g <= 13) {
    level = (g - 1) / 3 + 1, progress = static_cast<float>((g - 1) % 3) / 3.f;
  } else if (g <= 29) {
    level = (g - 13) / 4 + 5, progress = static_cast<float>((g - 13) % 4) * 0.25f;
  } else if (g <= 49) {
    level = (g - 29) / 5 + 9, progress = static_cast<float>((g - 29) % 5) / 5.f;
  } else {
    level = (g - 49) / 6 + 13, progress = static_cast<float>((g - 49) % 6) / 6.f;
  }
  // Two decimals are kept, so two games of three show as 0.67.
  progress = std::round(progress * 100.f) / 100.f;
  if (callback) callback(level, progress);
  return level;
}

void LevelManager::UpdateGameLevel(bool useAni) {
  EventManager::Instance().TriggerEvent(events::UpdateHomeGameLevel, GEvent_UpdateGameLevel{useAni});
}

void LevelManager::UpdatePlayerLevel(bool useAni) {
  EventManager::Instance().TriggerEvent(events::UpdatePlayerLevel, GEvent_UpdatePlayerLevel{useAni});
}

void LevelManager::LevelSuccessGetDiamond() {
  // The upper bound is left out, so the reward is 20 to 24 coins.
  m_LevelSuccessRewardDiamond = Random::Shared().Range(kLevelDiamondMin, kLevelDiamondMax);
}

void LevelManager::LevelSuccessGetWaterDrop(int num) {
  // With no check installed, the drops are counted as if the top hadn't been reached.
  if (waterDropIsMaxLevel && waterDropIsMaxLevel()) return;
  m_LevelSuccessGetWater += num;
}

void LevelManager::ResetLevelTempData() {
  // The key goes first, so the read below finds nothing stored and gives a fresh record; the other
  // way round would bring the old state back.
  PlayerPrefsUtil::DeleteKey(LevelTempData::kKey);
  m_LevelTempData = DataManager::TempData();
}
