/*
 * Keeps the state of level play that outlasts a scene and does the bookkeeping at each start.
 * OnInit counts the active day, fetches the stored win streak and records the app version, and
 * OnStart then updates the session count. A level begins with ShowEnterGameDialog, which checks
 * the file and the lives, and LoadGame, which stores the level's record before loading the scene.
 * The streak methods work on one shared record and call UpdateSelf after changing it. CanWinStreak
 * decides which levels count for the streak.
 */
#include "levelplay/game_manager.h"

#include <algorithm>

#include "board/model/game_level.h"
#include "board/model/level_loader.h"
#include "board/model/target_data.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/game_config.h"
#include "framework/core/time_center.h"
#include "framework/core/timer_manager.h"
#include "framework/core/util_time.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/quest_report.h"
#include "framework/data/status_manager.h"
#include "framework/ui/ui_manager.h"
#include "levelplay/guide_levels.h"
#include "levelplay/level_play_hooks.h"

namespace {
constexpr double kSessionCountHours = 72.0;
// The level file's difficulty value that counts as hard; the lives dialog is told about it.
constexpr int kHardDifficulty = 2;
}  // namespace

// The active-day count rises by one per start on a new day, not by the days gone by: last opened
// on day 40 and now on day 45 still adds 1.
void GameManager::OnInit() {
  DateTime now = TimeCenter::Instance().Now();
  if (StatusManager::CurrentDate() != now.DayOfYear()) {
    StatusManager::SetCurrentDate(now.DayOfYear());
    StatusManager::SetCurrentActivteDay(StatusManager::CurrentActivteDay() + 1);
  }
  m_WinStreak = StatusManager::GameCountChallengesData();
  RecordVersion(BuildSettings::Get().Version);
}

// The stored version is read before it is overwritten, since it is also kept as the version
// updated from. An unchanged version writes nothing.
void GameManager::RecordVersion(const std::string& appVersion) {
  std::string stored = StatusManager::CurrentVersion();
  if (stored == appVersion) return;
  StatusManager::SetUpdateFromVersion(stored);
  StatusManager::SetVersionUpdateFlag(true);
  StatusManager::SetCurrentVersion(appVersion);
}

void GameManager::OnStart() {
  if (InHours(kSessionCountHours)) {
    StatusManager::SetSessionCountIn72H(StatusManager::SessionCountIn72H() + 1);
  } else if (StatusManager::SessionCountIn72H() > 0) {
    AnalyticsHook::Send("SessionCountIn72H");
    // The reset makes the report above a one-time event: a later start past the 72 hours finds 0
    // and sends nothing.
    StatusManager::SetSessionCountIn72H(0);
  }
}

// The maker's repeating timers run on real time, ticked here and only here.
void GameManager::OnFrame(float) {
  double now = Clock::Get().RealTime();
  // A negative m_LastRealTime means no frame has been seen yet. The first tick then passes 0
  // instead of the whole clock reading, which would make the timers jump.
  float dt = m_LastRealTime < 0 ? 0.f : static_cast<float>(now - m_LastRealTime);
  m_LastRealTime = now;
  Dorvane::TimerManager::Instance().Update(dt);
}

void GameManager::ShowEnterGameDialog() {
  int level = StatusManager::CurrentMaxLevel();
  std::optional<GameLevel> file = LoadPlayableLevel(level);
  if (!file) return;
  bool hard = file->difficulty == kHardDifficulty;
  const PlayerData& player = LevelManager::Instance().GetPlayerData();
  // Remaining unlimited-life time opens the start dialog even with 0 lives.
  if (player.LifePower > 0 || player.UnConsumeLifePowerTime > 0) {
    if (openEnterDialog) openEnterDialog(level);
    return;
  }
  LevelPlayHooks::Get().openLifeDialog(hard);
}

std::optional<GameLevel> GameManager::LoadPlayableLevel(int level) {
  std::optional<GameLevel> file = level_loader::LoadPlayable(level);
  if (!file && UIManager::CheckInstance()) UIManager::Instance().ShowToast(kLevelRefusedToast);
  return file;
}

// The record is stored before the scene is asked for, so code that runs during loading already
// reads the new level through GetGameData.
void GameManager::LoadGame(GameData data, std::function<void()> done) {
  m_GameData = std::move(data);
  LevelPlayHooks::Get().loadGameScene(std::move(done));
}

void GameManager::ReduceLife() {
  if (!StatusManager::ReduceLife()) return;
  LevelManager::Instance().AddLifePower(-1, false);
  // Clearing the flag settles the debt, so a second call takes no further life.
  StatusManager::SetReduceLife(false);
}

// The values are hint, add-time, bomb and lightning counts. The reward stops growing at 3: a
// streak of 3 or 10 gives {2, 1, 1, 0}.
WinStreakRewardData GameManager::GetWinStreakRewardData() const {
  int count = m_WinStreak->WinningStreakCount;
  if (count <= 0) return {};
  if (count == 1) return {2, 0, 0, 0};
  if (count == 2) return {1, 1, 0, 0};
  return {2, 1, 1, 0};
}

bool GameManager::CanWinStreak(int level) const {
  long streakLevel = LevelPlayHooks::Get().streakLevel();
  int maxLevel = StatusManager::MaxLevel();
  logging::Info("[CanWinStreak] 1 = {} 2 = {} 3 = {}", maxLevel, level, streakLevel);
  // Both the furthest level and the level played must reach the threshold. With a threshold of 20
  // and a furthest level of 25, playing level 18 doesn't count; nor does any level that has a
  // guide.
  return maxLevel >= streakLevel && level >= streakLevel && !guide_levels::HasGuide(level);
}

// A flag left at true makes the next CheckWinStreakData end the streak; UpdateWinStreakData lowers
// it again.
void GameManager::SeteWinStreakDataClear(int level, bool clear) {
  if (!CanWinStreak(level)) return;
  m_WinStreak->ClearData = clear;
  m_WinStreak->UpdateSelf();
}

void GameManager::UpdateWinStreakData(int level) {
  if (!CanWinStreak(level)) return;
  m_WinStreak->ClearData = false;
  m_WinStreak->UpdateSelf();
  DateTime now = Clock::Get().LocalNow();
  // Compares with the date of the previous update, so the new date may be stored only after this
  // test; stored earlier, the weeks would always match.
  if (Dorvane::Util::InSameWeek(m_WinStreak->updateDateTime, now)) {
    m_WinStreak->WinningStreakCount += 1;
    AnalyticsWinStreakSendEvent(m_WinStreak->WinningStreakCount);
  } else {
    m_WinStreak->WinningStreakCount = 0;
  }
  m_WinStreak->updateDateTime = now;
  m_WinStreak->UpdateSelf();
}

void GameManager::CheckWinStreakData() {
  // The flag goes before the week check because only this path reports a failure; a streak that
  // merely runs out with the week is reset without one.
  if (m_WinStreak->ClearData) {
    QuestReport::GameFailure();
    ResetWinStreakData(false);
    return;
  }
  if (!Dorvane::Util::InSameWeek(m_WinStreak->updateDateTime, Clock::Get().LocalNow()))
    ResetWinStreakData(false);
}

void GameManager::ResetWinStreakData(bool clear) {
  m_WinStreak->WinningStreakCount = 0;
  // The fresh date keeps CheckWinStreakData from resetting again until another week begins.
  m_WinStreak->updateDateTime = Clock::Get().LocalNow();
  m_WinStreak->ClearData = clear;
  m_WinStreak->UpdateSelf();
}

// Sends only the listed lengths: a streak of 3 is reported, one of 4 is not.
void GameManager::AnalyticsWinStreakSendEvent(int count) {
  static constexpr int kReported[] = {1, 2, 3, 5, 10};
  if (std::find(std::begin(kReported), std::end(kReported), count) == std::end(kReported)) return;
  AnalyticsHook::Send("WinningStreak", {{"param", std::to_string(count)}});
}

bool GameManager::InHours(double hours) {
  double seconds = Clock::Get().UtcNow().SecondsSince(StatusManager::AppFirstOpen());
  // The limit itself is outside: for 72 hours, 259199 seconds pass and 259200 don't.
  return seconds < hours * 3600.0;
}

double GameManager::ActiveDay() {
  // Elapsed time in days with its fraction, so 36 hours give 1.5. It is separate from the
  // active-day count raised in OnInit.
  return Clock::Get().UtcNow().SecondsSince(StatusManager::AppFirstOpen()) / 86400.0;
}

bool GameManager::CanShowBannerAd() {
  auto& hooks = LevelPlayHooks::Get();
  return !hooks.isRemoveAd() && StatusManager::CurrentMaxLevel() >= hooks.bannerLevel();
}

void GameManager::InitCommonLevelTargetValue(const TargetData* goal) {
  // Cleared before the null check, so a level without a goal doesn't inherit the previous level's
  // values.
  NowLevelTargetValues.clear();
  if (!goal) return;
  for (const NormalTargetData& entry : goal->normal) NowLevelTargetValues.push_back(entry.Value);
}

bool GameManager::IsTarget(int value) const {
  return std::find(NowLevelTargetValues.begin(), NowLevelTargetValues.end(), value) !=
         NowLevelTargetValues.end();
}

// Returns the first row with that name, or null. The row stays owned by the table, so the caller
// must not delete it.
const IapTemplate* GameManager::GetIapTemplateOfName(std::string_view name) {
  for (const auto& [id, row] : DataManager::GetIapTemplates())
    if (row && row->name == name) return row.get();
  return nullptr;
}

// Gives a copy; changes to it last only once passed to SaveGameLevelPassData. No stored records
// and no entry for the level look the same to the caller.
std::optional<GameLevelPassData> GameManager::GetGameLevelPassData(int level) {
  auto dict = StatusManager::CurrentGameLevelPassDataDict();
  if (!dict) return std::nullopt;
  auto it = dict->CurGameLevelPassDataDict.find(level);
  if (it == dict->CurGameLevelPassDataDict.end()) return std::nullopt;
  return it->second;
}

void GameManager::SaveGameLevelPassData(const GameLevelPassData& record) {
  GameLevelPassDataDict dict = *StatusManager::CurrentGameLevelPassDataDict();
  // Replaces the level's whole record and keeps the other levels' entries, as the full set is
  // written back.
  dict.CurGameLevelPassDataDict[record.LevelID] = record;
  StatusManager::SetCurrentGameLevelPassDataDict(dict);
}
