#pragma once
// The player-state store: one static accessor pair per stored key, each with
// the key's default. The key texts and defaults are a stored format. Record
// getters never give null: an unreadable record is kept aside and the
// default is used. The records with a shared default hand out that very
// object while their key is missing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "aquarium/decoration_tool_data.h"
#include "aquarium/fish_bank_data.h"
#include "aquarium/fish_free_feed_data.h"
#include "aquarium/scene_pos_data.h"
#include "aquarium/user_cache_fish_reward_list_data.h"
#include "aquarium/user_fish_info_list_data.h"
#include "engine/core/date_time.h"
#include "framework/data/player_data.h"
#include "home/all_quest_data.h"
#include "home/level_star_player_data.h"
#include "home/task_player_data.h"
#include "home/water_drop_player_data.h"
#include "levelplay/count_challenges_data.h"
#include "levelplay/game_level_pass_data.h"

enum class GameStatus { Home = 0, Game = 1 };

class StatusManager {
 public:
  struct Key;

  // --- start and version ---
  static int32_t LaunchTime();
  static std::string InstallVersion();
  static void SetInstallVersion(const std::string& v);
  static std::string CurrentVersion();
  static void SetCurrentVersion(const std::string& v);
  static std::string UpdateFromVersion();
  static void SetUpdateFromVersion(const std::string& v);
  static bool VersionUpdateFlag();
  static void SetVersionUpdateFlag(bool v);
  static bool IsFirstOpen();  // "AppFirstOpen2" not stored yet
  static DateTime AppFirstOpen();
  static void SetAppFirstOpen(DateTime v);

  // --- settings (the first three report their change to analytics) ---
  static bool Music();
  static void SetMusic(bool v);
  static bool Sound();
  static void SetSound(bool v);
  static bool Vibrate();
  static void SetVibrate(bool v);
  static bool AutoFit();
  static void SetAutoFit(bool v);
  static bool AutoHint();
  static void SetAutoHint(bool v);
  static bool AutoFork();
  static void SetAutoFork(bool v);
  static bool Highlight();
  static void SetHighlight(bool v);

  // --- debug switches, written by the cheat panel ---
  static bool IsGameDebugMode();
  static void SetIsGameDebugMode(bool v);
  static bool PlayMethodTest();
  static void SetPlayMethodTest(bool v);
  static bool PlayBLevel();
  static void SetPlayBLevel(bool v);
  static bool ShowFishLog();
  static void SetShowFishLog(bool v);
  static bool DebugFishTime();
  static void SetDebugFishTime(bool v);
  static int32_t VibrateIndex();
  static void SetVibrateIndex(int32_t v);

  // --- active days, first-time events, counters ---
  static int32_t CurrentDate();
  static void SetCurrentDate(int32_t v);
  static int32_t CurrentActivteDay();
  static void SetCurrentActivteDay(int32_t v);
  static int32_t SessionCountIn72H();
  static void SetSessionCountIn72H(int32_t v);
  static bool LevelCompleteIn24HSent();
  static void SetLevelCompleteIn24HSent(bool v);
  static int32_t FirstReviveLevel();
  static void SetFirstReviveLevel(int32_t v);
  static bool IsFirstDead();
  static void SetIsFirstDead(bool v);
  static bool IsFirstExchange();
  static void SetIsFirstExchange(bool v);

  // --- levels and lives ---
  static int32_t CurrentLevel();
  static void SetCurrentLevel(int32_t v);
  static int32_t CurrentMaxLevel();
  static void SetCurrentMaxLevel(int32_t v);
  static int32_t MaxLevel();
  static void SetMaxLevel(int32_t v);
  static bool ReduceLife();
  static void SetReduceLife(bool v);
  static bool PassGame();
  static void SetPassGame(bool v);
  static bool HomeObtainEggGuideFinish();
  static void SetHomeObtainEggGuideFinish(bool v);

  // Level failure counters: the cached map, read on first use; change it in
  // place, then save. A save before the first read writes nothing.
  static std::map<int32_t, int32_t>& GetLevelFailedDic();
  static void SaveLevelFailedDic();
  static std::map<int32_t, int32_t>& GetLevelFirstFailedDic();
  static void SaveLevelFirstFailedDic();
  static std::map<int32_t, int32_t>& GetLevelRevivalFailedDic();
  static void SaveLevelRevivalFailedDic();

  // --- stored records ---
  static std::shared_ptr<PlayerData> UserData();
  static void SetUserData(const PlayerData& v);
  static std::shared_ptr<CountChallengesData> GameCountChallengesData();
  static void SetGameCountChallengesData(const CountChallengesData& v);
  static std::shared_ptr<GameLevelPassDataDict> CurrentGameLevelPassDataDict();
  static void SetCurrentGameLevelPassDataDict(const GameLevelPassDataDict& v);
  static std::shared_ptr<ScenePosData> PlayerScenePosData();
  static void SetPlayerScenePosData(const ScenePosData& v);
  static std::shared_ptr<DecorationToolData> SceneDecorationToolData();
  static void SetSceneDecorationToolData(const DecorationToolData& v);
  static std::shared_ptr<::UserFishInfoListData> UserFishInfoListData();
  static void SetUserFishInfoListData(const ::UserFishInfoListData& v);
  static std::shared_ptr<::UserCacheFishRewardListData> UserCacheFishRewardListData();
  static void SetUserCacheFishRewardListData(const ::UserCacheFishRewardListData& v);
  static std::shared_ptr<::FishFreeFeedData> FishFreeFeedData();
  static void SetFishFreeFeedData(const ::FishFreeFeedData& v);
  static std::shared_ptr<::WaterDropPlayerData> WaterDropPlayerData();
  static void SetWaterDropPlayerData(const ::WaterDropPlayerData& v);
  static std::shared_ptr<::TaskPlayerData> TaskPlayerData();
  static void SetTaskPlayerData(const ::TaskPlayerData& v);
  static std::shared_ptr<::LevelStarPlayerData> LevelStarPlayerData();
  static void SetLevelStarPlayerData(const ::LevelStarPlayerData& v);
  static std::shared_ptr<AllQuestData> CurAllQuestData();
  static void SetCurAllQuestData(const AllQuestData& v);
  static std::shared_ptr<FishBankData> DiamondBankData();
  static void SetDiamondBankData(const FishBankData& v);

  // --- other values ---
  static int32_t CurSceneId();
  static void SetCurSceneId(int32_t v);
  static std::vector<int32_t> UnlockBgShowedList();
  static void SetUnlockBgShowedList(const std::vector<int32_t>& v);
  // 0 when never stored, which differs from every day of the year, so the
  // first check starts a new day of ad quotas.
  static int32_t AdDayOfYear();
  // Resets both ad quotas to 3, then stores the day.
  static void SetAdDayOfYear(int32_t v);
  static int32_t AdCoinNum();
  static void SetAdCoinNum(int32_t v);
  static int32_t AdLifeNum();
  static void SetAdLifeNum(int32_t v);
  static int32_t GetFishRewardNum();
  static void SetGetFishRewardNum(int32_t v);
  static int32_t WinStreakEndTime();
  static void SetWinStreakEndTime(int32_t v);

  // --- not stored ---
  // Odd last digit of the app's version; computed once.
  static bool IsTestMode();
  static inline ::GameStatus GameStatus = ::GameStatus::Home;

  // Forgets the cached values (failure maps, test mode, shared defaults), for
  // tests that start the store afresh.
  static void ResetCaches();
};

// The key texts.
struct StatusManager::Key {
  static constexpr const char* LaunchTime = "LaunchTime";
  static constexpr const char* InstallVersion = "InstallVersion";
  static constexpr const char* CurrentVersion = "CurrentVersion";
  static constexpr const char* UpdateFromVersion = "UpdateFromVersion";
  static constexpr const char* VersionUpdateFlag = "VersionUpdateFlag";
  static constexpr const char* AppFirstOpen = "AppFirstOpen2";
  static constexpr const char* Music = "Music";
  static constexpr const char* Sound = "Sound";
  static constexpr const char* Vibrate = "Vibrate";
  static constexpr const char* AutoFit = "AutoFit";
  static constexpr const char* AutoHint = "AutoHint";
  static constexpr const char* AutoFork = "AutoFork";
  static constexpr const char* Highlight = "Highlight";
  static constexpr const char* IsGameDebugMode = "IsGameDebugMode";
  static constexpr const char* PlayMethodTest = "PlayMethodTest";
  static constexpr const char* PlayBLevel = "PlayBLevel";
  static constexpr const char* ShowFishLog = "ShowFishLog";
  static constexpr const char* DebugFishTime = "DebugFishTime";
  static constexpr const char* VibrateIndex = "VibrateIndex";
  static constexpr const char* CurrentDate = "CurrentDate";
  static constexpr const char* CurrentActivteDay = "CurrentActivteDay";
  static constexpr const char* SessionCountIn72H = "SessionCountIn72H";
  static constexpr const char* LevelCompleteIn24HSent = "LevelCompleteIn24HSent";
  static constexpr const char* FirstReviveLevel = "FirstReviveLevel";
  static constexpr const char* IsFirstDead = "IsFirstDead";
  static constexpr const char* IsFirstExchange = "IsFirstExchange";
  static constexpr const char* CurrentLevel = "CurrentLevel";
  static constexpr const char* CurrentMaxLevel = "CurrentMaxLevel";
  static constexpr const char* MaxLevel = "MaxLevel";
  static constexpr const char* ReduceLife = "ReduceLife";
  static constexpr const char* PassGame = "PassGame";
  static constexpr const char* HomeObtainEggGuideFinish = "HomeObtainEggGuideFinish";
  static constexpr const char* LevelFailedCount = "LevelFailedCount";
  static constexpr const char* LevelFirstFailedCount = "LevelFirstFailedCount";
  static constexpr const char* LevelRevivalFailedCount = "LevelRevivalFailedCount";
  static constexpr const char* CurSceneId = "NewCurSceneId";
  static constexpr const char* UnlockBgShowedList = "NewUnlockBgShowedList";
  static constexpr const char* AdDayOfYear = "AdDayOfYear";
  static constexpr const char* AdCoinNum = "AdCoinNum";
  static constexpr const char* AdLifeNum = "AdLifeNum";
  static constexpr const char* GetFishRewardNum = "GetFishRewardNum";
  static constexpr const char* WinStreakEndTime = "WinStreakEndTime";
};
