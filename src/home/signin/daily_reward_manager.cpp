/*
 * Runs the sign-in calendar from a table loaded at init and counters kept in the player prefs.
 * OnInit loads the table, then decides whether the stored streak still stands. SignIn moves the
 * counters and returns the day's row, which DoReward pays into the ledger as a separate step. A
 * game day is represented by its 04:00 start; the claim date, the pop-up flag and the played flag
 * are all stamped with it, so comparing two stamps compares game days.
 */
#include "home/signin/daily_reward_manager.h"

#include <array>
#include <memory>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/time_center.h"
#include "framework/core/time_util.h"
#include "framework/data/level_manager.h"
#include "framework/data/player_prefs_util.h"
#include "home/config_table.h"

namespace {

constexpr int kDayStartHour = 4;
constexpr int64_t kTicksPerHour = DateTime::kTicksPerSecond * 3600;
// The reward kind of each count column, fields 1 to 7.
constexpr std::array<PropType, 7> kColumnKinds{PropType::Diamond,      PropType::Hint,     PropType::Frozen,
                                               PropType::Shuffle,      PropType::BombCard, PropType::AddTime,
                                               PropType::LightningCard};

// Dates are compared as their stored text would be: to the whole second.
bool SameSecond(DateTime a, DateTime b) {
  // Integer division drops the fraction: 10.2 s and 10.9 s are equal, 10.9 s and 11.0 s are not.
  return a.ticks / DateTime::kTicksPerSecond == b.ticks / DateTime::kTicksPerSecond;
}

// Passes a default-made T as the fallback, in which m_CanShow is true and m_PlayedGame false.
template <class T>
T ReadRecord(const char* key) {
  return *PlayerPrefsUtil::Get(key, std::make_shared<T>());
}

}  // namespace

std::string DailyConfig::DailyRewardInfo::ToString() const {
  return fmt::format("PropType:{0} Count:{1}", ToName(m_PropType), m_Count);
}

std::string DailyConfig::ToString() const {
  std::string rewards;
  for (const DailyRewardInfo& info : m_RewardList) {
    if (!rewards.empty()) rewards += ',';
    rewards += info.ToString();
  }
  return fmt::format("id:{0} RewardList:{1}", m_Id, rewards);
}

void DailyRewardManager::PlayGameInfo::Describe(json::Fields& f) {
  f("m_DateTime", m_DateTime);
  f("m_PlayedGame", m_PlayedGame);
}

void DailyRewardManager::ShowDailyDialogInfo::Describe(json::Fields& f) {
  f("m_DateTime", m_DateTime);
  f("m_CanShow", m_CanShow);
}

void DailyRewardManager::OnInit() {
  InitConfigData();
  InitDailySignIn();
}

void DailyRewardManager::InitConfigData() {
  // Cleared first, because AddDaysTest runs OnInit again and the rows would otherwise be appended
  // twice. If the load fails the list stays empty, and SignIn then refuses every day.
  m_DailyConfigList.clear();
  std::optional<std::string> text = ConfigTable::Load("DailyConfig", false);
  if (!text) return;
  for (const ConfigTable::Record& record : ConfigTable::Records(*text)) {
    std::vector<int> fields;
    for (const std::string& field : record) {
      std::optional<int> value = ConfigTable::Int(field);
      if (!value) break;
      fields.push_back(*value);
    }
    // The loop above stops at the first bad field, so a shorter list marks the whole row as
    // unusable.
    if (fields.size() != record.size()) {
      ConfigTable::Skip("DailyConfig", record, "a field is not a whole number");
      continue;
    }
    DailyConfig row{.m_Id = fields[0]};
    // Field 0 is the id and field i the count of kind i; counts below 1 add no reward. The row 2,
    // 50, 0, 1 gives id 2 with 50 Diamond and 1 Frozen.
    for (size_t i = 1; i < fields.size(); ++i)
      if (fields[i] >= 1) row.m_RewardList.push_back(CreateDailyRewardInfo(static_cast<int>(i), fields[i]));
    m_DailyConfigList.push_back(std::move(row));
  }
}

DailyConfig::DailyRewardInfo DailyRewardManager::CreateDailyRewardInfo(int fieldIndex, int count) {
  // A column beyond the known kinds becomes None instead of reading past the array.
  bool known = fieldIndex >= 1 && fieldIndex <= static_cast<int>(kColumnKinds.size());
  return {known ? kColumnKinds[fieldIndex - 1] : PropType::None, count};
}

DateTime DailyRewardManager::GetNowTime2() {
  DateTime now = TimeCenter::Instance().Now();
  // Before 04:00 the previous game day is still running: 02:30 on the 10th gives the 9th at 04:00,
  // and 05:00 gives the 10th at 04:00.
  DateTime day = now.Hour() < kDayStartHour ? now.AddDays(-1).Date() : now.Date();
  return {day.ticks + kDayStartHour * kTicksPerHour};
}

// Unlike GetNowTime2, this keeps the calendar date, so at 02:30 the result still lies ahead.
DateTime DailyRewardManager::GetNowTime() {
  return {TimeCenter::Instance().Now().Date().ticks + kDayStartHour * kTicksPerHour};
}

void DailyRewardManager::InitDailySignIn() {
  // SignIn stores day starts too, so a gap of 0 means claimed today, 1 yesterday, and 2 that a day
  // was missed.
  int64_t gapTicks = GetNowTime2().ticks - LastSignInDate().ticks;
  // Whole days, rounded down also for a claim "in the future".
  int64_t gap = gapTicks >= 0 ? gapTicks / DateTime::kTicksPerDay : -1;
  // A missed day clears both counters. A claim made yesterday clears only a full cycle: 7 days go
  // back to 0 while the continuous count keeps its 7. With a gap of 0 a full cycle stays at 7, so
  // the calendar shows it complete until the next game day.
  if (gap > m_SignInOverdueDays) {
    SetDailySignInDays(0);
    SetDailyContinuousDays(0);
  } else if (gap == m_SignInOverdueDays && DailySignInDays() > m_SignCycleDays - 1) {
    SetDailySignInDays(0);
  }
}

bool DailyRewardManager::IsTodaySigned() const {
  int days = DailySignInDays();
  // A claim stamped ahead of the clock counts as signed too. So does a stored count outside 0 to
  // 6, which keeps SignIn from indexing with a negative day.
  return LastSignInDate() >= GetNowTime2() || days < 0 || days > m_SignCycleDays - 1;
}

bool DailyRewardManager::CanClaim(int dayIndex) const {
  return dayIndex == DailySignInDays() && !IsTodaySigned();
}

std::optional<DailyConfig> DailyRewardManager::SignIn() {
  if (IsTodaySigned()) return std::nullopt;
  int days = DailySignInDays();
  if (days >= static_cast<int>(m_DailyConfigList.size())) {
    // A short table: leave the day open rather than count a day with no row.
    logging::Error("Config/DailyConfig has no row for day {}", days + 1);
    return std::nullopt;
  }
  SetDailySignInDays(days + 1);
  SetDailyContinuousDays(DailyContinuousDays() + 1);
  // Stores the day's start rather than the moment of the claim; from here on IsTodaySigned is true
  // and a second tap gets nothing.
  SetLastSignInDate(GetNowTime2());
  // Picked by position, not by m_Id, so the table's rows must stand in day order.
  return m_DailyConfigList[days];
}

void DailyRewardManager::DoReward(const DailyConfig& config, bool ad) {
  LevelManager& ledger = LevelManager::Instance();
  for (const DailyConfig::DailyRewardInfo& info : config.m_RewardList) {
    if (info.m_PropType == PropType::Diamond)
      ledger.AddDiamondData(info.m_Count, ResourceType::eDaily, ResourceCart::Daily);
    else
      ledger.UpdatePropsData(info.m_PropType, info.m_Count, true, false, ResourceType::eDaily,
                             ResourceCart::Daily);
  }
  EventManager::Instance().TriggerEvent(events::CheckHomeDailyBtn);
  // SignIn has already raised the count, so the first day's claim is sent as day 1.
  AnalyticsHook::Send(ad ? "ClaimDoubleDailyReward" : "ClaimDailyReward",
                      {{"day", DailySignInDays()}, {"cday", DailyContinuousDays()}});
}

bool DailyRewardManager::CanShowDailyDialog() const {
  auto info = ReadRecord<ShowDailyDialogInfo>(Key::m_ShowDailyInfo);
  // A flag from another game day has lapsed and the dialog may show; only a false stored today
  // holds it back.
  return !SameSecond(info.m_DateTime, GetNowTime2()) || info.m_CanShow;
}

void DailyRewardManager::SetCanShowDailyDialog(bool canShow) {
  PlayerPrefsUtil::Set(Key::m_ShowDailyInfo, ShowDailyDialogInfo{GetNowTime2(), canShow});
}

bool DailyRewardManager::IsPlayedGame() const {
  auto info = ReadRecord<PlayGameInfo>(Key::m_PlayGameInfo);
  // Here a record from another day counts as not played.
  return SameSecond(info.m_DateTime, GetNowTime2()) && info.m_PlayedGame;
}

void DailyRewardManager::SetPlayedGame(bool played) {
  PlayerPrefsUtil::Set(Key::m_PlayGameInfo, PlayGameInfo{GetNowTime2(), played});
}

int DailyRewardManager::GetRefreshRemainTime() {
  refreshTime = GetNowTime();
  // The next 04:00: today's when it is 02:30, tomorrow's when it is 05:00.
  DateTime target =
      TimeCenter::Instance().Now().Hour() < kDayStartHour ? refreshTime : refreshTime.AddDays(1);
  return TimeUtil::GetTimeRemaining(TimeUtil::GetNowTimeStamp(target));
}

void DailyRewardManager::AddDaysTest() {
  SetAddTestDays(AddTestDays() + 1);
  OnInit();
  logging::Info("add daily reward day {}", AddTestDays());
}

int DailyRewardManager::DailySignInDays() { return PlayerPrefsUtil::GetInt(Key::m_DailySignInDays, 0); }
void DailyRewardManager::SetDailySignInDays(int v) { PlayerPrefsUtil::SetInt(Key::m_DailySignInDays, v); }
int DailyRewardManager::DailyContinuousDays() {
  return PlayerPrefsUtil::GetInt(Key::m_DailyContinuousDays, 0);
}
void DailyRewardManager::SetDailyContinuousDays(int v) {
  PlayerPrefsUtil::SetInt(Key::m_DailyContinuousDays, v);
}
DateTime DailyRewardManager::LastSignInDate() { return PlayerPrefsUtil::GetDateTime(Key::m_LastSignInDate); }
void DailyRewardManager::SetLastSignInDate(DateTime v) {
  PlayerPrefsUtil::SetDateTime(Key::m_LastSignInDate, v);
}
int DailyRewardManager::AddTestDays() { return PlayerPrefsUtil::GetInt(Key::m_AddTestDays, 0); }
void DailyRewardManager::SetAddTestDays(int v) { PlayerPrefsUtil::SetInt(Key::m_AddTestDays, v); }
