/*
 * Gives the rest of the game named getters and setters over the saved values, with the default for
 * each one that has never been stored. Nearly all of them go straight to PlayerPrefsUtil on every
 * call, so a setter's value is what the next getter reads. The exceptions are the three
 * failure-count maps and the test-mode flag, which are held in memory after first use. Records
 * come back as shared pointers, and changes to them last only once they are passed to the matching
 * setter.
 */
#include "framework/data/status_manager.h"

#include "engine/core/clock.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/game_config.h"
#include "framework/core/time_center.h"
#include "framework/core/time_util.h"
#include "framework/data/player_prefs_util.h"

namespace P = PlayerPrefsUtil;
using K = StatusManager::Key;

namespace {
// Serves both as the count while nothing is stored and as the value a new ad day resets to.
constexpr int kAdQuota = 3;
constexpr int kDefaultMaxLevel = 2114;

// The shared default records, built once, handed out while a key is missing.
struct SharedDefaults {
  std::shared_ptr<PlayerData> userData = std::make_shared<PlayerData>();
  std::shared_ptr<CountChallengesData> countChallenges = std::make_shared<CountChallengesData>();
  std::shared_ptr<GameLevelPassDataDict> levelPass = std::make_shared<GameLevelPassDataDict>();
  std::shared_ptr<UserFishInfoListData> fishInfo = std::make_shared<UserFishInfoListData>();
  std::shared_ptr<UserCacheFishRewardListData> fishReward = std::make_shared<UserCacheFishRewardListData>();
  std::shared_ptr<ScenePosData> scenePos = std::make_shared<ScenePosData>();
  std::shared_ptr<DecorationToolData> decorationTool = std::make_shared<DecorationToolData>();
};
// Built at the first call, not at program start, so it doesn't depend on the order in which static
// objects of other files are set up.
SharedDefaults& Defaults() {
  static SharedDefaults defaults;
  return defaults;
}

// An empty optional means not loaded yet, which differs from a loaded map with no entries; SaveMap
// relies on that difference.
struct Caches {
  std::optional<std::map<int32_t, int32_t>> failed, firstFailed, revivalFailed;
  std::optional<bool> testMode;
};
Caches& Cache() {
  static Caches caches;
  return caches;
}

// The first call loads the stored map; later calls return the same one without reading the store.
// Callers edit it through the reference, and the edits reach the store only through SaveMap.
std::map<int32_t, int32_t>& CachedMap(std::optional<std::map<int32_t, int32_t>>& slot, const char* key) {
  if (!slot) slot = P::GetIntDic(key);
  return *slot;
}
// A map that was never loaded is passed as null, which SetIntDic takes as leave alone. Passing an
// empty map instead would wipe the stored counts when a save comes before the first read.
void SaveMap(const std::optional<std::map<int32_t, int32_t>>& slot, const char* key) {
  P::SetIntDic(key, slot ? &*slot : nullptr);
}

// The event goes out on every call, even when the value stays the same, and doesn't carry the new
// value. Code that sets one of these switches without a player's tap is therefore counted as a
// click too.
void SetSetting(const char* key, const char* event, bool v) {
  AnalyticsHook::Send(event);
  P::SetBool(key, v);
}
}  // namespace

int32_t StatusManager::LaunchTime() { return P::GetInt(K::LaunchTime, 0); }
// A version that was never stored reads as "0.0.0", so callers get version text in either case.
std::string StatusManager::InstallVersion() { return P::GetString(K::InstallVersion, "0.0.0"); }
void StatusManager::SetInstallVersion(const std::string& v) { P::SetString(K::InstallVersion, v); }
std::string StatusManager::CurrentVersion() { return P::GetString(K::CurrentVersion, "0.0.0"); }
void StatusManager::SetCurrentVersion(const std::string& v) { P::SetString(K::CurrentVersion, v); }
std::string StatusManager::UpdateFromVersion() { return P::GetString(K::UpdateFromVersion, "0.0.0"); }
void StatusManager::SetUpdateFromVersion(const std::string& v) { P::SetString(K::UpdateFromVersion, v); }
bool StatusManager::VersionUpdateFlag() { return P::GetBool(K::VersionUpdateFlag, false); }
void StatusManager::SetVersionUpdateFlag(bool v) { P::SetBool(K::VersionUpdateFlag, v); }
// Tests that the key is there, not what it holds. The answer turns false as soon as
// SetAppFirstOpen has run, so start-up code that needs it must ask before that call.
bool StatusManager::IsFirstOpen() { return !P::Exists(K::AppFirstOpen); }
// Gives 1970-01-01 while no first open is stored; check IsFirstOpen before counting days from it.
DateTime StatusManager::AppFirstOpen() { return P::GetDateTime(K::AppFirstOpen); }
void StatusManager::SetAppFirstOpen(DateTime v) { P::SetDateTime(K::AppFirstOpen, v); }

// The player-facing switches from here to Highlight are on until stored otherwise, while the debug
// switches after them start off.
bool StatusManager::Music() { return P::GetBool(K::Music, true); }
void StatusManager::SetMusic(bool v) { SetSetting(K::Music, "ClickMusic", v); }
bool StatusManager::Sound() { return P::GetBool(K::Sound, true); }
void StatusManager::SetSound(bool v) { SetSetting(K::Sound, "ClickSound", v); }
bool StatusManager::Vibrate() { return P::GetBool(K::Vibrate, true); }
void StatusManager::SetVibrate(bool v) { SetSetting(K::Vibrate, "ClickVibration", v); }
bool StatusManager::AutoFit() { return P::GetBool(K::AutoFit, true); }
void StatusManager::SetAutoFit(bool v) { P::SetBool(K::AutoFit, v); }
bool StatusManager::AutoHint() { return P::GetBool(K::AutoHint, true); }
void StatusManager::SetAutoHint(bool v) { P::SetBool(K::AutoHint, v); }
bool StatusManager::AutoFork() { return P::GetBool(K::AutoFork, true); }
void StatusManager::SetAutoFork(bool v) { P::SetBool(K::AutoFork, v); }
bool StatusManager::Highlight() { return P::GetBool(K::Highlight, true); }
void StatusManager::SetHighlight(bool v) { P::SetBool(K::Highlight, v); }

bool StatusManager::IsGameDebugMode() { return P::GetBool(K::IsGameDebugMode, false); }
void StatusManager::SetIsGameDebugMode(bool v) { P::SetBool(K::IsGameDebugMode, v); }
bool StatusManager::PlayMethodTest() { return P::GetBool(K::PlayMethodTest, false); }
void StatusManager::SetPlayMethodTest(bool v) { P::SetBool(K::PlayMethodTest, v); }
bool StatusManager::PlayBLevel() { return P::GetBool(K::PlayBLevel, false); }
void StatusManager::SetPlayBLevel(bool v) { P::SetBool(K::PlayBLevel, v); }
bool StatusManager::ShowFishLog() { return P::GetBool(K::ShowFishLog, false); }
void StatusManager::SetShowFishLog(bool v) { P::SetBool(K::ShowFishLog, v); }
bool StatusManager::DebugFishTime() { return P::GetBool(K::DebugFishTime, false); }
void StatusManager::SetDebugFishTime(bool v) { P::SetBool(K::DebugFishTime, v); }
int32_t StatusManager::VibrateIndex() { return P::GetInt(K::VibrateIndex, 0); }
void StatusManager::SetVibrateIndex(int32_t v) { P::SetInt(K::VibrateIndex, v); }

int32_t StatusManager::CurrentDate() { return P::GetInt(K::CurrentDate, 0); }
void StatusManager::SetCurrentDate(int32_t v) { P::SetInt(K::CurrentDate, v); }
int32_t StatusManager::CurrentActivteDay() { return P::GetInt(K::CurrentActivteDay, 0); }
void StatusManager::SetCurrentActivteDay(int32_t v) { P::SetInt(K::CurrentActivteDay, v); }
int32_t StatusManager::SessionCountIn72H() { return P::GetInt(K::SessionCountIn72H, 0); }
void StatusManager::SetSessionCountIn72H(int32_t v) { P::SetInt(K::SessionCountIn72H, v); }
bool StatusManager::LevelCompleteIn24HSent() { return P::GetBool(K::LevelCompleteIn24HSent, false); }
void StatusManager::SetLevelCompleteIn24HSent(bool v) { P::SetBool(K::LevelCompleteIn24HSent, v); }
int32_t StatusManager::FirstReviveLevel() { return P::GetInt(K::FirstReviveLevel, 0); }
void StatusManager::SetFirstReviveLevel(int32_t v) { P::SetInt(K::FirstReviveLevel, v); }
// True until someone stores false: reading the flag doesn't clear it, so the code that handles the
// first time must also call the setter. IsFirstExchange works the same way.
bool StatusManager::IsFirstDead() { return P::GetBool(K::IsFirstDead, true); }
void StatusManager::SetIsFirstDead(bool v) { P::SetBool(K::IsFirstDead, v); }
bool StatusManager::IsFirstExchange() { return P::GetBool(K::IsFirstExchange, true); }
void StatusManager::SetIsFirstExchange(bool v) { P::SetBool(K::IsFirstExchange, v); }

// Level numbers start at 1, so a new player reads as being on level 1 with 1 as the highest.
int32_t StatusManager::CurrentLevel() { return P::GetInt(K::CurrentLevel, 1); }
void StatusManager::SetCurrentLevel(int32_t v) { P::SetInt(K::CurrentLevel, v); }
int32_t StatusManager::CurrentMaxLevel() { return P::GetInt(K::CurrentMaxLevel, 1); }
void StatusManager::SetCurrentMaxLevel(int32_t v) { P::SetInt(K::CurrentMaxLevel, v); }
int32_t StatusManager::MaxLevel() { return P::GetInt(K::MaxLevel, kDefaultMaxLevel); }
void StatusManager::SetMaxLevel(int32_t v) { P::SetInt(K::MaxLevel, v); }
bool StatusManager::ReduceLife() { return P::GetBool(K::ReduceLife, false); }
void StatusManager::SetReduceLife(bool v) { P::SetBool(K::ReduceLife, v); }
bool StatusManager::PassGame() { return P::GetBool(K::PassGame, false); }
void StatusManager::SetPassGame(bool v) { P::SetBool(K::PassGame, v); }
bool StatusManager::HomeObtainEggGuideFinish() { return P::GetBool(K::HomeObtainEggGuideFinish, false); }
void StatusManager::SetHomeObtainEggGuideFinish(bool v) { P::SetBool(K::HomeObtainEggGuideFinish, v); }

// To count a failure, change the returned map and then call SaveLevelFailedDic; without that call
// the change lives only in memory. The first-failure and revival maps below follow the same
// pattern, each with its own save.
std::map<int32_t, int32_t>& StatusManager::GetLevelFailedDic() {
  return CachedMap(Cache().failed, K::LevelFailedCount);
}
void StatusManager::SaveLevelFailedDic() { SaveMap(Cache().failed, K::LevelFailedCount); }
std::map<int32_t, int32_t>& StatusManager::GetLevelFirstFailedDic() {
  return CachedMap(Cache().firstFailed, K::LevelFirstFailedCount);
}
void StatusManager::SaveLevelFirstFailedDic() { SaveMap(Cache().firstFailed, K::LevelFirstFailedCount); }
std::map<int32_t, int32_t>& StatusManager::GetLevelRevivalFailedDic() {
  return CachedMap(Cache().revivalFailed, K::LevelRevivalFailedCount);
}
void StatusManager::SaveLevelRevivalFailedDic() {
  SaveMap(Cache().revivalFailed, K::LevelRevivalFailedCount);
}

// While nothing is stored, all callers get the same default object, so one caller's change is seen
// by the others even before a save. Once a record is stored, each call parses a new object, and
// changes to it stay private until SetUserData. Counts come back as they were stored; bringing
// them into range is a separate call to KeepInRange.
std::shared_ptr<PlayerData> StatusManager::UserData() {
  return P::Get(PlayerData::kKey, Defaults().userData);
}
void StatusManager::SetUserData(const PlayerData& v) { P::Set(PlayerData::kKey, v); }
std::shared_ptr<CountChallengesData> StatusManager::GameCountChallengesData() {
  return P::Get(CountChallengesData::kKey, Defaults().countChallenges);
}
void StatusManager::SetGameCountChallengesData(const CountChallengesData& v) {
  P::Set(CountChallengesData::kKey, v);
}
std::shared_ptr<GameLevelPassDataDict> StatusManager::CurrentGameLevelPassDataDict() {
  return P::Get(GameLevelPassDataDict::kKey, Defaults().levelPass);
}
void StatusManager::SetCurrentGameLevelPassDataDict(const GameLevelPassDataDict& v) {
  P::Set(GameLevelPassDataDict::kKey, v);
}
std::shared_ptr<ScenePosData> StatusManager::PlayerScenePosData() {
  return P::Get(ScenePosData::kKey, Defaults().scenePos);
}
void StatusManager::SetPlayerScenePosData(const ScenePosData& v) { P::Set(ScenePosData::kKey, v); }
std::shared_ptr<DecorationToolData> StatusManager::SceneDecorationToolData() {
  return P::Get(DecorationToolData::kKey, Defaults().decorationTool);
}
void StatusManager::SetSceneDecorationToolData(const DecorationToolData& v) {
  P::Set(DecorationToolData::kKey, v);
}
// The method has the same name as the record type and hides it inside the class, so the type needs
// the leading `::` here and in the similar pairs below.
std::shared_ptr<::UserFishInfoListData> StatusManager::UserFishInfoListData() {
  return P::Get(::UserFishInfoListData::kKey, Defaults().fishInfo);
}
void StatusManager::SetUserFishInfoListData(const ::UserFishInfoListData& v) {
  P::Set(::UserFishInfoListData::kKey, v);
}
std::shared_ptr<::UserCacheFishRewardListData> StatusManager::UserCacheFishRewardListData() {
  return P::Get(::UserCacheFishRewardListData::kKey, Defaults().fishReward);
}
void StatusManager::SetUserCacheFishRewardListData(const ::UserCacheFishRewardListData& v) {
  P::Set(::UserCacheFishRewardListData::kKey, v);
}

// The default is built anew on each call because it carries today's date, padded as in
// "2024/03/07". It is used only when no readable record is stored; a stored one keeps the m_Key it
// was saved with, even on a later day, so a caller that cares about the day has to compare the
// two.
std::shared_ptr<::FishFreeFeedData> StatusManager::FishFreeFeedData() {
  auto fresh = std::make_shared<::FishFreeFeedData>();
  DateTime today = TimeCenter::Instance().Now();
  fresh->m_Key = fmt::format("{:04}/{:02}/{:02}", today.Year(), today.Month(), today.Day());
  return P::Get(::FishFreeFeedData::kKey, fresh);
}
void StatusManager::SetFishFreeFeedData(const ::FishFreeFeedData& v) { P::Set(::FishFreeFeedData::kKey, v); }

// The default describes a season that starts at the moment of the call and ends kSeasonDays later.
// Until a record is saved, each call moves both ends forward, so the season's dates hold still
// only after SetWaterDropPlayerData.
std::shared_ptr<::WaterDropPlayerData> StatusManager::WaterDropPlayerData() {
  auto fresh = std::make_shared<::WaterDropPlayerData>();
  fresh->StartTimeStamp = TimeUtil::GetNowTimeStamp();
  // The end is a calendar date first and a time stamp second, so the length is given in days
  // without the stamp's unit mattering here.
  DateTime end = Clock::Get().UtcNow().AddDays(::WaterDropPlayerData::kSeasonDays);
  fresh->EndTimeStamp = TimeUtil::GetNowTimeStamp(end);
  fresh->RewardLevel = -1;
  return P::Get(::WaterDropPlayerData::kKey, fresh);
}
void StatusManager::SetWaterDropPlayerData(const ::WaterDropPlayerData& v) {
  P::Set(::WaterDropPlayerData::kKey, v);
}
// Unlike the shared defaults above, this one and those of the next three records are new on each
// call. Changes to an unsaved default are lost at the next read unless they go through the setter.
std::shared_ptr<::TaskPlayerData> StatusManager::TaskPlayerData() {
  return P::Get(::TaskPlayerData::kKey, std::make_shared<::TaskPlayerData>());
}
void StatusManager::SetTaskPlayerData(const ::TaskPlayerData& v) { P::Set(::TaskPlayerData::kKey, v); }
std::shared_ptr<::LevelStarPlayerData> StatusManager::LevelStarPlayerData() {
  return P::Get(::LevelStarPlayerData::kKey, std::make_shared<::LevelStarPlayerData>());
}
void StatusManager::SetLevelStarPlayerData(const ::LevelStarPlayerData& v) {
  P::Set(::LevelStarPlayerData::kKey, v);
}
std::shared_ptr<AllQuestData> StatusManager::CurAllQuestData() {
  return P::Get(AllQuestData::kKey, std::make_shared<AllQuestData>());
}
void StatusManager::SetCurAllQuestData(const AllQuestData& v) { P::Set(AllQuestData::kKey, v); }
std::shared_ptr<FishBankData> StatusManager::DiamondBankData() {
  return P::Get(FishBankData::kKey, std::make_shared<FishBankData>());
}
void StatusManager::SetDiamondBankData(const FishBankData& v) { P::Set(FishBankData::kKey, v); }

int32_t StatusManager::CurSceneId() { return P::GetInt(K::CurSceneId, 0); }
void StatusManager::SetCurSceneId(int32_t v) { P::SetInt(K::CurSceneId, v); }
// Starts with scene 0 in the list, the same id CurSceneId defaults to. Saving an empty list stores
// empty text, which reads back as {0} again.
std::vector<int32_t> StatusManager::UnlockBgShowedList() { return P::GetIntList(K::UnlockBgShowedList, {0}); }
void StatusManager::SetUnlockBgShowedList(const std::vector<int32_t>& v) {
  P::SetIntList(K::UnlockBgShowedList, v);
}

int32_t StatusManager::AdDayOfYear() { return P::GetInt(K::AdDayOfYear, 0); }
// Storing the day also refills both ad counts: with 1 coin ad left, the count goes back to 3. That
// happens even when `v` equals the stored day, so call this only once the day has really changed.
void StatusManager::SetAdDayOfYear(int32_t v) {
  SetAdCoinNum(kAdQuota);
  SetAdLifeNum(kAdQuota);
  P::SetInt(K::AdDayOfYear, v);
}
// Without a stored count the full quota applies, so a new player has 3 before any day has been
// set.
int32_t StatusManager::AdCoinNum() { return P::GetInt(K::AdCoinNum, kAdQuota); }
void StatusManager::SetAdCoinNum(int32_t v) { P::SetInt(K::AdCoinNum, v); }
int32_t StatusManager::AdLifeNum() { return P::GetInt(K::AdLifeNum, kAdQuota); }
void StatusManager::SetAdLifeNum(int32_t v) { P::SetInt(K::AdLifeNum, v); }
int32_t StatusManager::GetFishRewardNum() { return P::GetInt(K::GetFishRewardNum, 0); }
void StatusManager::SetGetFishRewardNum(int32_t v) { P::SetInt(K::GetFishRewardNum, v); }
int32_t StatusManager::WinStreakEndTime() { return P::GetInt(K::WinStreakEndTime, 0); }
void StatusManager::SetWinStreakEndTime(int32_t v) { P::SetInt(K::WinStreakEndTime, v); }

// The version is checked once and the answer kept, so a later change to BuildSettings shows only
// after ResetCaches.
bool StatusManager::IsTestMode() {
  if (!Cache().testMode) Cache().testMode = BuildSettings::VersionIsTest(BuildSettings::Get().Version);
  return *Cache().testMode;
}

// Call this when the store is cleared or replaced underneath; otherwise the maps would still hold
// the old counts and the next save would write them back. Unsaved map changes are dropped and
// references from the map getters become invalid, so fetch them again. The stored data itself
// isn't touched.
void StatusManager::ResetCaches() {
  Cache() = {};
  // Puts fresh objects in place of defaults that callers may have changed. Anyone still holding an
  // old pointer keeps the old object, no longer shared with new callers.
  Defaults() = {};
}
