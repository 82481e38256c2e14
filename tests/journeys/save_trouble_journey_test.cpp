// A save that can't be written, played by taps: a second copy sells nothing,
// says why and writes nothing, no sale is confirmed before its goods are on
// disk, and a save that fails is told of once on screen in words while play
// goes on and the save retries, without a frame waiting on another process's
// lock. A damaged save is set aside and told of; a bad row costs only
// itself; a full disk costs only the value that doesn't fit.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

using journey::Point;

constexpr const char* kPack = "x200 Coins";
constexpr int kPackCoins = 200;
constexpr const char* kShopBody = "PanelPopShop/Content/Body";
constexpr const char* kScrollDown = "drag 270 650 270 500 800";
constexpr int kMostDrags = 16;
// Frames that waited on a lock would take seconds each.
constexpr double kMostWallSecondsForAWait = 20;

using Item = journey::ScreenItem;

std::vector<Item> Items(const json::Value& screen) { return journey::ScreenItems(screen); }

// The first visible text that holds the words.
std::optional<std::string> TextWith(const json::Value& screen, const std::string& words) {
  for (const Item& item : Items(screen))
    if (item.text.find(words) != std::string::npos) return item.text;
  return std::nullopt;
}

// Frames of `seconds`, looking at the screen after each tenth of a second:
// the first text that holds the words, and how many looks showed one.
std::pair<std::optional<std::string>, int> WatchFor(DriverClient& drive, const std::string& words,
                                                    double seconds) {
  std::optional<std::string> seen;
  int looks = 0;
  for (double t = 0; t < seconds; t += 0.1) {
    drive.Send("wait 0.1");
    if (auto text = TextWith(drive.Send("screen"), words)) {
      if (!seen) seen = text;
      ++looks;
    }
  }
  return {seen, looks};
}

// The buy button nearest below the row's title.
std::optional<Point> BuyButton(const json::Value& screen, const std::string& title) {
  std::vector<Item> items = Items(screen);
  const Item* head = nullptr;
  for (const Item& item : items)
    if (item.path.find(kShopBody) != std::string::npos && item.text == title) head = &item;
  if (!head) return std::nullopt;
  std::optional<Point> best;
  std::pair<long, int> bestKey{};
  for (const Item& item : items) {
    if (item.path.find(kShopBody) == std::string::npos || !item.tap) continue;
    if (!item.path.ends_with("/BtnPrice") && !item.path.ends_with("/Btn")) continue;
    if (item.y + item.h / 2 < head->y - 20) continue;
    std::pair<long, int> key{std::lround((item.y + item.h / 2 - head->y) / 40.0),
                             std::abs(item.x + item.w / 2 - (head->x + head->w / 2))};
    if (!best || key < bestKey) best = item.tap, bestKey = key;
  }
  return best;
}

// A returning player at home with a known purse; the store sells at once.
void Returning(DriverClient& drive) {
  drive.Send("outcome consent accept");
  drive.Send("outcome store buy");
  journey::ReturningPlayerUpTo(drive, 5);
  drive.Send(R"(set ShowDailyInfo "{\"m_DateTime\":\"2025-01-06T04:00:00.0000000\",\"m_CanShow\":false}")");
  drive.Send(R"(set UserData "{\"LifePower\":5,\"PlayerMaxLifePower\":5,\"Coins\":50}")");
  drive.Send("wait 8");
}

// Opens the shop and taps the pack's buy button.
void TapBuy(DriverClient& drive) {
  ASSERT_TRUE(journey::TapItem(drive, "HomeCanvas/PanelHome/RectTop/BtnDiamond/BtnAdd"));
  drive.Send("wait 1.5");
  std::optional<Point> button;
  for (int i = 0; i < kMostDrags && !button; ++i) {
    button = BuyButton(drive.Send("screen"), kPack);
    if (button) break;
    drive.Send(kScrollDown);
    drive.Send("wait 0.7");
  }
  ASSERT_TRUE(button) << "no row " << kPack;
  drive.Send("journal");
  journey::Tap(drive, *button);
}

std::vector<std::string> StoreCalls(DriverClient& drive) {
  std::vector<std::string> calls;
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray()) {
    auto field = [&e](const char* key) {
      const json::Value* v = e.Find(key);
      return v && v->AsString() ? *v->AsString() : std::string();
    };
    if (field("port") == "store") calls.push_back(field("call"));
  }
  return calls;
}

int64_t StoredCoins(DriverClient& drive) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* user = prefs.Find("prefs")->Find("UserData");
  if (!user) return -1;
  return json::Value::Parse(*user->AsString())->Find("Coins")->AsInt().value_or(-1);
}

// Holds the save's write lock from this process, as a backup tool might.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &m_Db);
    held = sqlite3_exec(m_Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteLock() { Release(); }
  void Release() {
    if (!m_Db) return;
    sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_Db);
    m_Db = nullptr;
  }
  bool held = false;

 private:
  sqlite3* m_Db = nullptr;
};

// Every row of the save as it stands on disk, read as another process
// would: key to value as text.
std::map<std::string, std::string> OnDisk(const std::filesystem::path& file) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE key IS NOT NULL", -1, &stmt, nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* value = sqlite3_column_text(stmt, 1);
      rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
          value ? std::string(reinterpret_cast<const char*>(value),
                              static_cast<size_t>(sqlite3_column_bytes(stmt, 1)))
                : std::string();
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return rows;
}

bool Exec(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

std::string Pref(DriverClient& drive, const std::string& key) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* v = prefs.Find("prefs")->Find(key);
  if (!v) return {};
  return v->AsString() ? *v->AsString() : v->Dump();
}

// No text on screen names a file or speaks the database's language.
void ExpectWordsOnly(const json::Value& screen, const std::string& dataDir) {
  for (const Item& item : Items(screen)) {
    EXPECT_EQ(item.text.find(dataDir), std::string::npos) << item.text;
    EXPECT_EQ(item.text.find("save.db"), std::string::npos) << item.text;
    EXPECT_EQ(item.text.find("database"), std::string::npos) << item.text;
  }
}

double WallSeconds(DriverClient& drive, const std::string& command) {
  auto start = std::chrono::steady_clock::now();
  drive.Send(command);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(SaveTroubleJourney, ASecondCopySellsNothingAndSaysWhy) {
  DriverClient first({});
  Returning(first);
  ASSERT_EQ(StoredCoins(first), 50);

  DriverClient second({.dataDir = first.DataDir()});
  Returning(second);
  TapBuy(second);
  auto [told, looks] = WatchFor(second, "nother copy of Lumbrel", 1.5);
  ASSERT_TRUE(told) << "the copy says why it sells nothing";
  EXPECT_EQ(StoreCalls(second), std::vector<std::string>{}) << "no purchase reaches the store";
  second.Send("wait 3");
  EXPECT_FALSE(TextWith(second.Send("screen"), "Success"));
  second.Stop();

  first.Send("wait 1");
  EXPECT_EQ(StoredCoins(first), 50);
  first.Stop();
}

TEST(SaveTroubleJourney, NoSaleIsConfirmedBeforeItsGoodsAreOnDisk) {
  DriverClient drive({});
  Returning(drive);
  const std::filesystem::path save = std::filesystem::path(drive.DataDir()) / "save.db";
  {
    // The sale is made; before its goods can be written, another process
    // takes the save's write lock.
    TapBuy(drive);
    WriteLock lock(save);
    ASSERT_TRUE(lock.held);
    EXPECT_LT(WallSeconds(drive, "wait 4"), kMostWallSecondsForAWait) << "frames never wait on the lock";
    std::vector<std::string> calls = StoreCalls(drive);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "deliver"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "confirm"), calls.end())
        << "the goods are not on disk, so the store keeps the sale";
    drive.Kill();
  }
  // The store brings the sale again and it pays once, then it is confirmed.
  drive.Restart();
  drive.Send("wait 8");
  for (int i = 0; i < 3 && journey::TapItem(drive, "BtnSuccessContinue"); ++i) drive.Send("wait 2");
  drive.Send("wait 4");
  EXPECT_EQ(StoredCoins(drive), 50 + kPackCoins);
  std::vector<std::string> calls = StoreCalls(drive);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "confirm"), calls.end());
  drive.Stop();
}

TEST(SaveTroubleJourney, AFailingSaveIsToldOnceWhilePlayGoesOnAndRetries) {
  DriverClient drive({});
  Returning(drive);
  drive.Stop();
  // A folder where the save should be: the game can neither read nor write it.
  const std::filesystem::path save = std::filesystem::path(drive.DataDir()) / "save.db";
  std::filesystem::remove(save);
  std::filesystem::remove(save.string() + "-wal");
  std::filesystem::remove(save.string() + "-shm");
  std::filesystem::create_directories(save / "in-the-way");
  drive.Restart();
  // The save can't be read either, so this is a new player, who plays on.
  drive.Send("outcome consent accept");
  drive.Send("set dorv_privacy_policy_shown 1");
  drive.Send("set AppFirstOpen2 \"638717616000000000\"");
  auto [told, looks] = WatchFor(drive, "can't be written", 6);
  ASSERT_TRUE(told) << "the player is told on screen";
  EXPECT_GT(looks, 0);
  EXPECT_EQ(told->find(drive.DataDir()), std::string::npos) << "in words: " << *told;
  EXPECT_EQ(told->find("database"), std::string::npos) << "in words: " << *told;
  drive.Send("wait 8");
  json::Value screen = drive.Send("screen");
  EXPECT_EQ(*screen.Find("scene")->AsString(), "MainScene") << "play goes on";
  auto [again, _] = WatchFor(drive, "can't be written", 3);
  EXPECT_FALSE(again) << "told once";

  // The place is freed: the save is written without a restart.
  std::filesystem::remove_all(save);
  drive.Send("set Music \"0\"");
  drive.Send("wait 2");
  ASSERT_TRUE(std::filesystem::is_regular_file(save));
  drive.Stop();
  drive.Restart();
  EXPECT_EQ(*drive.Send("prefs").Find("prefs")->Find("Music")->AsString(), "0");
  drive.Stop();
}

// Two real copies on one data folder, the side lock file of older versions
// deleted between their starts: the second plays from the save but writes
// nothing to it.
TEST(SaveTroubleJourney, ASecondCopyWritesNothingWhateverBecomesOfTheLockFile) {
  DriverClient first({});
  Returning(first);
  first.Send("set CurrentMaxLevel 33");
  first.Send("wait 1");
  const std::filesystem::path save = std::filesystem::path(first.DataDir()) / "save.db";
  std::filesystem::remove(std::filesystem::path(first.DataDir()) / "save.lock");
  std::map<std::string, std::string> before = OnDisk(save);
  ASSERT_EQ(before["CurrentMaxLevel"], "33");

  DriverClient second({.dataDir = first.DataDir()});
  second.Send("wait 6");
  EXPECT_EQ(Pref(second, "CurrentMaxLevel"), "33") << "the second copy reads the save";
  second.Send("set CurrentMaxLevel 44");
  second.Send("wait 3");
  second.Stop();
  EXPECT_EQ(OnDisk(save), before) << "the second copy wrote nothing";

  first.Send("wait 1");
  first.Stop();
  EXPECT_EQ(OnDisk(save)["CurrentMaxLevel"], "33");
}

// A save whose table was made without NOT NULL holds a row with no key:
// the game reaches home with the rest of the save.
TEST(SaveTroubleJourney, ARowWithoutAKeyStillReachesHomeWithTheRestOfTheSave) {
  DriverClient drive({});
  Returning(drive);
  drive.Stop();
  const std::filesystem::path save = std::filesystem::path(drive.DataDir()) / "save.db";
  ASSERT_TRUE(Exec(save,
                   "CREATE TABLE loose (key TEXT PRIMARY KEY, value);"
                   "INSERT INTO loose SELECT key, value FROM prefs;"
                   "DROP TABLE prefs;"
                   "ALTER TABLE loose RENAME TO prefs;"
                   "INSERT INTO prefs VALUES (NULL, 'stray');"));
  drive.Restart();
  drive.Send("wait 8");
  EXPECT_EQ(*drive.Send("screen").Find("scene")->AsString(), "MainScene");
  EXPECT_EQ(StoredCoins(drive), 50);
  EXPECT_EQ(Pref(drive, "CurrentMaxLevel"), "5");
  drive.Send("set Music \"0\"");
  drive.Stop();
  EXPECT_EQ(OnDisk(save)["Music"], "0") << "and saves on";
  for (const auto& entry : std::filesystem::directory_iterator(drive.DataDir()))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << "nothing set aside";
}

// A damaged save: set aside, a new player starts, and the screen says so
// once, in words.
TEST(SaveTroubleJourney, ADamagedSaveIsToldOnScreenInWords) {
  constexpr const char* kTold =
      "Your saved game couldn't be read, so a new one was started; the old file was kept.";
  DriverClient drive({});
  Returning(drive);
  drive.Stop();
  const std::filesystem::path save = std::filesystem::path(drive.DataDir()) / "save.db";
  {
    std::ofstream garbage(save, std::ios::trunc | std::ios::binary);
    garbage << std::string(8192, '\x5a');
  }
  drive.Restart();
  // A new player: the privacy notice first, then the notice over play.
  std::optional<std::string> told;
  for (double t = 0; t < 12 && !told; t += 0.1) {
    drive.Send("wait 0.1");
    json::Value screen = drive.Send("screen");
    ExpectWordsOnly(screen, drive.DataDir());
    told = TextWith(screen, "saved game couldn't be read");
    if (auto privacy = FindTap(screen, "UIManager/PrivacyView/Content/Body/ContinueBtn"))
      journey::Tap(drive, *privacy);
  }
  ASSERT_TRUE(told) << "the player is told on screen";
  EXPECT_EQ(*told, kTold);
  drive.Send("wait 3");
  auto [again, _] = WatchFor(drive, "saved game couldn't be read", 3);
  EXPECT_FALSE(again) << "told once";
  bool kept = false;
  for (const auto& entry : std::filesystem::directory_iterator(drive.DataDir()))
    kept = kept || entry.path().filename().string().starts_with("save.db.damaged-");
  EXPECT_TRUE(kept) << "the old file was kept";
  drive.Stop();
}

// The disk fills up mid-run with one value too large for it pending: the
// level won and the ledger's record still reach the disk, the player is
// told once, and the value goes when there is room.
TEST(SaveTroubleJourney, AFullDiskStillSavesTheLevelAndTheLedger) {
  constexpr int kLevel = 6;
  constexpr size_t kOversized = 2 << 20;
  DriverClient drive({});
  journey::ReturningPlayerAt(drive, kLevel);
  drive.Send(R"(set UserData "{\"LifePower\":5,\"PlayerMaxLifePower\":5,\"Coins\":50}")");
  drive.Send("wait 3");
  const std::filesystem::path save = std::filesystem::path(drive.DataDir()) / "save.db";
  drive.Send("disk full");
  drive.Send("set Oversized \"" + std::string(kOversized, 'z') + "\"");
  auto [told, looks] = WatchFor(drive, "Free some space", 2);
  EXPECT_TRUE(told) << "the player is told";
  EXPECT_EQ(told.value_or("").find(drive.DataDir()), std::string::npos) << told.value_or("");
  EXPECT_FALSE(OnDisk(save).contains("Oversized"));

  ASSERT_TRUE(journey::StartLevelFromHome(drive));
  ASSERT_EQ(journey::PlayLevel(drive), "GameOver");
  drive.Send("wait 8");
  std::map<std::string, std::string> disk = OnDisk(save);
  EXPECT_EQ(disk["CurrentMaxLevel"], std::to_string(kLevel + 1)) << "the level reached the disk";
  EXPECT_EQ(disk["UserData"], Pref(drive, "UserData")) << "the ledger reached the disk";
  std::optional<json::Value> ledger = json::Value::Parse(disk["UserData"]);
  ASSERT_TRUE(ledger && ledger->Find("Coins"));
  EXPECT_GT(ledger->Find("Coins")->AsInt().value_or(0), 50) << "the win's coins are in it";
  EXPECT_FALSE(disk.contains("Oversized"));
  auto [again, _] = WatchFor(drive, "Free some space", 2);
  EXPECT_FALSE(again) << "told once";

  drive.Send("disk free");
  drive.Send("wait 2");
  EXPECT_EQ(OnDisk(save)["Oversized"].size(), kOversized);
  drive.Stop();
}
