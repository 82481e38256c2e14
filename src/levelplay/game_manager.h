#pragma once
// The scene-independent manager of level play: starts levels from the home
// screen and the level dialogs, holds the running level's GameData, charges
// the life a started level owes, keeps the weekly win streak and answers the
// banner rule. A persistent singleton made at start-up.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "board/model/game_level.h"
#include "framework/core/singleton.h"
#include "levelplay/count_challenges_data.h"
#include "levelplay/game_data.h"
#include "levelplay/game_level_pass_data.h"

struct TargetData;
struct IapTemplate;

struct WinStreakRewardData {
  int RewardHintCardCount = 0;
  int RewardAddTimeCardCount = 0;
  int RewardBomobCardCount = 0;
  int RewardLightningCardCount = 0;
};

class GameManager : public MonoSingleton<GameManager> {
 public:
  // The start dialog installs how it opens itself for a level.
  static inline std::function<void(int level)> openEnterDialog;

  GameData m_GameData;
  std::vector<int> NowLevelTargetValues;

  CountChallengesData& CurWinStreakData() { return *m_WinStreak; }

  // The home play button: the start dialog, or the lives dialog without lives.
  // A level that can't be played opens neither.
  void ShowEnterGameDialog();
  // The level for play, checked as the level tools check it. A refused level
  // (the log holds its file and faults) shows a toast and gives nothing.
  static std::optional<GameLevel> LoadPlayableLevel(int level);
  static constexpr std::string_view kLevelRefusedToast = "Sorry, this level can't be played.";
  void LoadGame(GameData data, std::function<void()> done = {});
  const GameData& GetGameData() const { return m_GameData; }

  // Takes the owed life when one is owed.
  void ReduceLife();

  // --- win streak ---
  WinStreakRewardData GetWinStreakRewardData() const;
  bool CanWinStreak(int level) const;
  void SeteWinStreakDataClear(int level, bool clear);
  void UpdateWinStreakData(int level);
  void CheckWinStreakData();
  void ResetWinStreakData(bool clear);
  static void AnalyticsWinStreakSendEvent(int count);

  // --- time since the first start, ads ---
  static bool InHours(double hours);
  static bool InDay(int days) { return InHours(days * 24.0); }
  static double ActiveDay();
  static bool CanShowBannerAd();

  // --- normal-value goals, for the tile views ---
  void InitCommonLevelTargetValue(const TargetData* goal);
  bool IsTarget(int value) const;

  static const IapTemplate* GetIapTemplateOfName(std::string_view name);

  // --- pass records (one per level ever loaded) ---
  static std::optional<GameLevelPassData> GetGameLevelPassData(int level);
  static void SaveGameLevelPassData(const GameLevelPassData& record);

  void OnStart() override;
  void OnFrame(float dt) override;
  // The version bookkeeping of every start: a new app version is recorded
  // and the one it replaced kept.
  static void RecordVersion(const std::string& appVersion);

 protected:
  void OnInit() override;

 private:
  std::shared_ptr<CountChallengesData> m_WinStreak = std::make_shared<CountChallengesData>();
  double m_LastRealTime = -1;  // for the repeating timers' real-time tick
};
