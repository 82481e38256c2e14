// A save that can't be written, played by taps: a second copy sells nothing
// and says why, no sale is confirmed before its goods are on disk, and a save
// that fails is told of once on screen while play goes on and the save
// retries, without a frame waiting on another process's lock.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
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
  drive.Send("set AppFirstOpen2 \"638717616000000000\"");
  drive.Send("set dorv_privacy_policy_shown 1");
  drive.Send("set CurrentMaxLevel 5");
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
