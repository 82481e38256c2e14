/*
 * Checks how saved player state is read back, above all when the stored text is damaged, out of
 * range or missing. The tests write raw text under a preference key, load it through
 * StatusManager, LevelManager or DataManager, and compare the outcome with the defaults. Accessors
 * share cached objects, so the fixture clears both the store and the caches before a test. An
 * unreadable record is expected to give defaults, with its text kept under the key plus
 * \".unreadable\".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "framework/core/event_manager.h"
#include "framework/core/game_config.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/player_prefs_util.h"
#include "framework/data/status_manager.h"

namespace {
class StoredState : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Shared().DeleteAll();
    StatusManager::ResetCaches();
  }
  void TearDown() override { Prefs::Shared().DeleteAll(); }
};
}  // namespace

TEST_F(StoredState, AnUnknownMemberKeepsTheRestOfUserData) {
  // Members the text leaves out keep their defaults, 5 lives and 2 bombs.
  PlayerPrefsUtil::SetString("UserData", R"({"Coins":7,"X":1})");
  LevelManager::Instance().InitData();
  const PlayerData& d = LevelManager::Instance().GetPlayerData();
  EXPECT_EQ(d.Coins, 7);
  EXPECT_EQ(d.LifePower, 5);
  EXPECT_EQ(d.BombPropCount, 2);

  // The stored 2 lives could be read, yet they are not kept: the record falls back to its defaults
  // as a whole.
  PlayerPrefsUtil::SetString("UserData", R"({"Coins":"seven","LifePower":2})");
  LevelManager::Instance().InitData();
  EXPECT_EQ(LevelManager::Instance().GetPlayerData().LifePower, 5)
      << "a member of the wrong type fails the record";
}

// Garbage under any record key: logged, kept aside, and the default serves.
TEST_F(StoredState, GarbageUnderAnyRecordKeyGivesTheDefaultAndIsKept) {
  // Kept in a named string because the table below stores only its c_str pointer. Nesting this
  // deep would exhaust the stack of a recursive reader that had no depth limit.
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  // The texts null, 42 and [1,2] are valid JSON but not objects, so parsing alone does not turn
  // them away.
  const char* garbage[] = {"{not json", "null", "42", "[1,2]", "\x01\x02", deep.c_str()};
  const char* keys[] = {"UserData",
                        "GameCountChallengesData",
                        "CurrentGameLevelPassDataDict",
                        "ScenePosData",
                        "SceneDecorationToolData",
                        "NewUserFishInfoListData",
                        "NewUserCacheFishRewardListData",
                        "NewFishFreeFeedData",
                        "WaterDropPlayerData",
                        "TaskPlayerData",
                        "LevelStarPlayerData",
                        "CurAllQuestData",
                        "DiamondBankData",
                        "LevelTempData"};
  for (const char* text : garbage)
    for (const char* key : keys) {
      SCOPED_TRACE(std::string(key) + " = " + std::string(text).substr(0, 20));
      Prefs::Shared().DeleteAll();
      // Without the reset, a default made for the previous text could be served again and the new
      // text would go unread.
      StatusManager::ResetCaches();
      PlayerPrefsUtil::SetString(key, text);
      EXPECT_EQ(StatusManager::UserData()->LifePower, 5);
      EXPECT_TRUE(StatusManager::GameCountChallengesData()->ClearData);
      EXPECT_TRUE(StatusManager::CurrentGameLevelPassDataDict()->CurGameLevelPassDataDict.empty());
      EXPECT_EQ(StatusManager::PlayerScenePosData()->ScenePosX, 0.f);
      EXPECT_TRUE(StatusManager::SceneDecorationToolData()->DecorationToolDic.empty());
      EXPECT_TRUE(StatusManager::UserFishInfoListData()->m_List.empty());
      EXPECT_TRUE(StatusManager::UserCacheFishRewardListData()->m_List.empty());
      EXPECT_EQ(StatusManager::FishFreeFeedData()->m_FreeCount, 0);
      EXPECT_EQ(StatusManager::WaterDropPlayerData()->RewardLevel, -1);
      EXPECT_TRUE(StatusManager::TaskPlayerData()->TaskDatas.empty());
      EXPECT_EQ(StatusManager::LevelStarPlayerData()->StarLevel, 0);
      EXPECT_TRUE(StatusManager::CurAllQuestData()->questDataList.empty());
      EXPECT_EQ(StatusManager::DiamondBankData()->Diamond, 0);
      EXPECT_EQ(DataManager::TempData()->revive, 0);
      // Has to follow the accessors above, since reading the record is what sets its text aside.
      EXPECT_EQ(PlayerPrefsUtil::GetString(std::string(key) + ".unreadable"), text);
    }
}

// One value that can't be read loses only itself: bytes that are not UTF-8
// cost just the text they sit in, and the log gets a short printable
// excerpt, never the whole text.
TEST_F(StoredState, BytesThatAreNotUtf8SpoilOnlyTheTextThatHoldsThem) {
  const std::string bad = "\xC3(\xFF";  // a sequence cut short, a byte no UTF-8 has
  // Each bad byte becomes one U+FFFD, which is EF BF BD in UTF-8; the bracket between them is
  // kept.
  const std::string replaced = "\xEF\xBF\xBD(\xEF\xBF\xBD";
  std::vector<std::string> lines;
  logging::SetSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
  PlayerPrefsUtil::SetString(
      "UserData", R"({"Coins":7,"Note":")" + std::string(100000, 'a') + bad + R"(","HintPropCount":4})");
  PlayerPrefsUtil::SetString("NewFishFreeFeedData", R"({"m_Key":"2025)" + bad + R"(0106","m_FreeCount":2})");
  LevelManager::Instance().InitData();
  std::shared_ptr<FishFreeFeedData> feed = StatusManager::FishFreeFeedData();
  // Taken away before the assertions, because a failing ASSERT returns at once and would leave a
  // sink that refers to a dead list.
  logging::SetSink(nullptr);

  const PlayerData& d = LevelManager::Instance().GetPlayerData();
  EXPECT_EQ(d.Coins, 7);
  // This member stands after the spoiled text, so it shows that reading went on past it.
  EXPECT_EQ(d.HintPropCount, 4);
  EXPECT_EQ(feed->m_FreeCount, 2);
  EXPECT_EQ(feed->m_Key, "2025" + replaced + "0106");
  EXPECT_FALSE(PlayerPrefsUtil::Exists("UserData.unreadable"));
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_LT(line.size(), 400u) << "a bounded excerpt";
    // Steps one whole character at a time. A length of 0 marks bytes that start no valid sequence,
    // and max keeps the step at 1 or more.
    for (size_t i = 0; i < line.size(); i += std::max<size_t>(1, json::Utf8Length(line, i)))
      ASSERT_NE(json::Utf8Length(line, i), 0u) << "the log is UTF-8: " << line;
  }

  // What can't be read at all is kept aside whole, and still logged short.
  lines.clear();
  logging::SetSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
  // Here the bad bytes stand where a value should begin, not inside a text, so no replacement can
  // mend them and the record fails.
  const std::string unreadable = R"({"Coins":)" + bad + std::string(100000, '9') + "}";
  PlayerPrefsUtil::SetString("UserData", unreadable);
  LevelManager::Instance().InitData();
  logging::SetSink(nullptr);
  EXPECT_EQ(LevelManager::Instance().GetPlayerData().Coins, 0);
  EXPECT_EQ(PlayerPrefsUtil::GetString("UserData.unreadable"), unreadable);
  for (const std::string& line : lines) EXPECT_LT(line.size(), 400u) << line.substr(0, 400);
}

// The ledger's counts come back within their range when the save holds
// them outside it, as no play leaves them.
TEST_F(StoredState, StoredCountsComeBackWithinTheirRange) {
  struct Case {
    const char* stored;
    int32_t PlayerData::*field;
    int32_t expected;
  };
  // The cap is raised to at least 1 before lives are held to it: a stored cap of -5 becomes 1, and
  // the default 5 lives then come down to 1. Under a cap of 8, 7 lives stay, while 9 lives under
  // the default cap become 5.
  const Case cases[] = {
      {R"({"Coins":-40})", &PlayerData::Coins, 0},
      {R"({"Coins":2147483647})", &PlayerData::Coins, 2147483647},
      {R"({"ShufflePropCount":-1})", &PlayerData::ShufflePropCount, 0},
      {R"({"BombCardPropCount":-9,"Coins":12})", &PlayerData::Coins, 12},
      {R"({"LifePower":9})", &PlayerData::LifePower, 5},
      {R"({"LifePower":-3})", &PlayerData::LifePower, 0},
      {R"({"LifePower":7,"PlayerMaxLifePower":8})", &PlayerData::LifePower, 7},
      {R"({"PlayerMaxLifePower":-5})", &PlayerData::PlayerMaxLifePower, 1},
      {R"({"PlayerMaxLifePower":-5})", &PlayerData::LifePower, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    PlayerPrefsUtil::SetString("UserData", c.stored);
    LevelManager::Instance().InitData();
    const PlayerData& d = LevelManager::Instance().GetPlayerData();
    EXPECT_EQ(d.*c.field, c.expected);
    EXPECT_GE(d.BombCardPropCount, 0);
  }
}

TEST_F(StoredState, SharedDefaultsAreOneObjectUntilARecordIsStored) {
  auto a = StatusManager::UserData();
  EXPECT_EQ(a, StatusManager::UserData());
  a->Coins = 3;
  a->UpdateSelf();
  // Once a record is stored, these two calls decode an object each, so the pointers differ
  // although both hold the 3 coins.
  auto b = StatusManager::UserData(), c = StatusManager::UserData();
  EXPECT_NE(b, c);
  EXPECT_EQ(b->Coins, 3);
  EXPECT_EQ(PlayerPrefsUtil::GetString("UserData").substr(0, 60),
            R"({"PlayerLevel":1,"ProgressPlayerLevel":0.0,"LifePower":5,"Pl)");
}

TEST_F(StoredState, EncodingsReadBackAndSkipWhatTheyCantRead) {
  PlayerPrefsUtil::SetString("flag", "true");
  // A stored value that is not understood reads as false; the default passed in serves only a
  // missing key.
  EXPECT_FALSE(PlayerPrefsUtil::GetBool("flag", true));
  EXPECT_TRUE(PlayerPrefsUtil::GetBool("missing", true));
  // The row 3 has no second part, and x,4 and 5,y are not pairs of numbers, so they are skipped;
  // 6,7,8 gives its first two parts.
  PlayerPrefsUtil::SetString("map", "1,2\n3\nx,4\n5,y\n6,7,8");
  EXPECT_EQ(PlayerPrefsUtil::GetIntDic("map"), (std::map<int, int>{{1, 2}, {6, 7}}));
  PlayerPrefsUtil::SetIntDic("map", nullptr);
  EXPECT_TRUE(PlayerPrefsUtil::Exists("map"));
  // The odd last digits would be lost if the date were saved in whole seconds.
  DateTime t{637'000'000'123'456'789};
  PlayerPrefsUtil::SetDateTime("date", t);
  EXPECT_EQ(PlayerPrefsUtil::GetDateTime("date"), t);
  PlayerPrefsUtil::SetString("date", "soon");
  EXPECT_EQ(PlayerPrefsUtil::GetDateTime("date"), PlayerPrefsUtil::Epoch1970());
  // An empty list reads back like a missing one, so the caller's default comes out.
  PlayerPrefsUtil::SetIntList("list", {});
  EXPECT_EQ(PlayerPrefsUtil::GetIntList("list", {9}), std::vector<int>{9});
  EXPECT_EQ(StatusManager::UnlockBgShowedList(), std::vector<int>{0});
  PlayerPrefsUtil::SetDouble("d", 0.1);
  // The value is stored with float precision, so 0.1 comes back as 0.1f widened to double.
  EXPECT_EQ(PlayerPrefsUtil::GetDouble("d"), static_cast<double>(0.1f));
}

TEST_F(StoredState, AMissingAdDayCountsAsANewDay) {
  StatusManager::SetAdCoinNum(0);
  StatusManager::SetAdLifeNum(1);
  int today = Clock::Get().LocalNow().DayOfYear();
  // The refill depends on the day changing, so a missing key must not already read as today.
  // Setting the day then puts both counts, 0 and 1, back to 3.
  ASSERT_NE(StatusManager::AdDayOfYear(), today);
  StatusManager::SetAdDayOfYear(today);
  EXPECT_EQ(StatusManager::AdCoinNum(), 3);
  EXPECT_EQ(StatusManager::AdLifeNum(), 3);
  EXPECT_EQ(StatusManager::AdDayOfYear(), today);
}

TEST_F(StoredState, FailureMapsSaveOnlyWhatWasRead) {
  PlayerPrefsUtil::SetString("LevelFailedCount", "4,1");
  // The map has not been read since the caches were cleared, so saving must leave the stored text
  // alone; writing out an empty map would wipe it.
  StatusManager::SaveLevelFailedDic();
  EXPECT_EQ(PlayerPrefsUtil::GetString("LevelFailedCount"), "4,1");
  // Asking for the map loads the stored entry and gives a reference, so 5,2 joins 4,1 and both are
  // saved.
  StatusManager::GetLevelFailedDic()[5] = 2;
  StatusManager::SaveLevelFailedDic();
  EXPECT_EQ(PlayerPrefsUtil::GetString("LevelFailedCount"), "4,1\n5,2");
}

TEST(BuildSettings, TestModeIsAnOddLastDigit) {
  EXPECT_TRUE(BuildSettings::VersionIsTest("1.0.7"));
  EXPECT_FALSE(BuildSettings::VersionIsTest("1.0.8"));
  EXPECT_FALSE(BuildSettings::VersionIsTest("1.0.b"));
  EXPECT_FALSE(BuildSettings::VersionIsTest(BuildSettings::Get().Version))
      << "the packed build is a product build";
  EXPECT_TRUE(BuildSettings::Get().Product);
}
