// Fifteen days of play across restarts and kills at awkward moments, held
// against the ledger: what the live features grant arrives once, and nothing
// that the analytics saw granted is missing from the saved game. The tables
// are shadowed so that each feature pays in a prop of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

namespace fs = std::filesystem;
using journey::TapItem;

constexpr int kDays = 15;
// The home screen's show after a level takes some seconds before its first pop-up.
constexpr int kIdleSeconds = 9;
// Longer than any level's clock.
constexpr int kLevelClock = 300;
// Longer than a day's play between two starts of the game.
constexpr double kRestartGap = 600.0;
// Each feature's prop: stars, water-drop tiers, tasks, week milestones.
constexpr const char* kStarProp = "HintCard";
constexpr const char* kWaterProp = "Shuffle";
constexpr const char* kTaskProp = "Frozen";
constexpr const char* kWeekProp = "BombCard";
const std::vector<int> kWaterNeeds = {6, 12, 20, 30, 40};
// The shipped calendar's coins, day 1 to day 7.
const std::vector<int> kDailyCoins = {100, 150, 0, 200, 100, 0, 300};

void WriteOverlay(const fs::path& dir) {
  fs::create_directories(dir / "Config");
  auto write = [&](const char* name, const std::string& text) {
    std::ofstream(dir / "Config" / name) << text;
  };
  write("TaskConfig.txt",
        "1_FinishLevel_1_60_103_1_100#2_GetFishReward_1_10_103_1_10#4_UsePropHint_1_15_103_1_10#"
        "6_FinishFeedFish_1_10_103_1_10#7_GetWaterDrop_5_20_103_1_10");
  write("TaskWeekRewardConfig.txt", "1_60_111_1#2_120_111_1#3_180_111_1#4_240_111_1#5_300_111_1");
  write("WaterDropConfig.txt", "1_6_102_1#2_12_102_1#3_20_102_1#4_30_102_1#5_40_102_1");
  std::string stars;
  for (int id = 1; id <= 40; ++id) stars += (id > 1 ? "#" : "") + std::to_string(id) + "_3_110_1";
  write("LevelStarRewardConfig.txt", stars);
}

std::optional<json::Value> Record(const json::Value& prefs, const std::string& key) {
  const json::Value* value = prefs.Find("prefs")->Find(key);
  if (!value || !value->AsString()) return std::nullopt;
  return json::Value::Parse(*value->AsString());
}

int64_t Field(const std::optional<json::Value>& record, const std::string& field) {
  if (!record || !record->Find(field)) return 0;
  return record->Find(field)->AsInt().value_or(0);
}

// The stored amount that a currency of the analytics lands in.
std::string StoredKey(const std::string& currency) {
  return currency == "Diamond" ? "Coins" : currency + "PropCount";
}

// What the journey has seen: every grant and spending the analytics
// reported, and the last saved state of each feature's record by period.
struct Ledger {
  std::map<std::string, int64_t> start;                           // stored amounts at the first look
  std::map<std::string, int64_t> change;                          // by the analytics
  std::map<std::pair<std::string, std::string>, int64_t> earned;  // by (cart, currency)
  std::map<int64_t, int64_t> waterTiers, waterNum;                // by season start
  std::map<int64_t, int64_t> tasksClaimed;                        // by task day start
  // Milestones reached in the week's cycles; reaching the last one starts
  // the week's points over.
  int64_t weekKey = -1, weekReached = 0, weeksClosed = 0;
  int64_t starLevel = 0, starRewards = 0;

  void Take(const json::Value& journal) {
    for (const json::Value& e : *journal.Find("entries")->AsArray()) {
      if (*e.Find("port")->AsString() != "analytics" || !e.Find("name")) continue;
      const std::string& name = *e.Find("name")->AsString();
      int sign = name == "earn_virtual_currency" ? 1 : name == "spend_virtual_currency" ? -1 : 0;
      if (!sign) continue;
      const json::Value& p = *e.Find("params");
      std::string currency = *p.Find("virtual_currency_name")->AsString();
      int64_t value = *p.Find("value")->AsInt();
      change[StoredKey(currency)] += sign * value;
      if (sign > 0) earned[{*p.Find("cart")->AsString(), currency}] += value;
    }
  }

  // Reads the saved game; the first call sets the starting amounts.
  void Look(DriverClient& drive, const std::string& where) {
    json::Value prefs = drive.Send("prefs");
    // The player record is first saved at the first grant or spending.
    std::optional<json::Value> user = Record(prefs, "UserData");
    if (!user) return;
    bool first = start.empty();
    for (const auto& [key, value] : *user->AsObject()) {
      if (key != "Coins" && !key.ends_with("PropCount")) continue;
      int64_t stored = value.AsInt().value_or(0);
      // What was reported before the record was first saved is in it.
      if (first)
        start[key] = stored - change[key];
      else
        EXPECT_EQ(stored, start[key] + change[key]) << key << " " << where;
    }
    auto water = Record(prefs, "WaterDropPlayerData");
    if (water) {
      waterTiers[Field(water, "StartTimeStamp")] = Field(water, "RewardLevel") + 1;
      waterNum[Field(water, "StartTimeStamp")] = Field(water, "WaterNum");
    }
    if (auto tasks = Record(prefs, "TaskPlayerData")) {
      int64_t claimed = 0;
      for (const json::Value& t : *tasks->Find("TaskDatas")->AsArray()) claimed += *t.Find("IsGet")->AsBool();
      tasksClaimed[Field(tasks, "TaskStartTimeStamp")] = claimed;
      int64_t key = Field(tasks, "WeekStartTimeStamp"), reached = Field(tasks, "RewardLevel") + 1;
      if (key != weekKey || reached < weekReached) weeksClosed += weekReached;
      weekKey = key;
      weekReached = reached;
    }
    auto stars = Record(prefs, "LevelStarPlayerData");
    starLevel = Field(stars, "StarLevel");
    starRewards = Field(stars, "RewardLevel");
  }

  int64_t Earned(const std::string& cart, const std::string& currency) const {
    auto it = earned.find({cart, currency});
    return it == earned.end() ? 0 : it->second;
  }
};

// Where a day's play is cut short by a kill.
enum class Cut { None, AtTheWin, InTheHomeShow, InTheCalendarClaim, AfterATaskClaim };

struct LedgerJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

class Day {
 public:
  // A non-zero `level` puts the player on that level before the game starts.
  Day(const fs::path& data, const fs::path& overlay, std::string now, Ledger& ledger, int64_t level)
      : m_Data(data), m_Overlay(overlay), m_Now(std::move(now)), m_Ledger(ledger) {
    Start(level);
  }
  DriverClient& Drive() { return *m_Drive; }

  // Syncs the journal, then kills or stops the game and starts it again.
  void Restart(bool kill) {
    m_Ledger.Take(m_Drive->Send("journal"));
    m_Ledger.Look(*m_Drive, "before the restart of " + m_Now);
    if (kill) m_Drive->Kill();
    m_Drive.reset();
    // The game comes back a little later, never with its clock turned back.
    m_Now = DateTime::ParseIso(m_Now)->AddSeconds(kRestartGap).ToIso();
    Start();
  }
  void End() {
    m_Ledger.Take(m_Drive->Send("journal"));
    m_Ledger.Look(*m_Drive, "at the end of " + m_Now);
    m_Drive.reset();
  }

 private:
  void Start(int64_t level = 0) {
    m_Drive = std::make_unique<DriverClient>(
        DriverClient::Options{.dataDir = m_Data.string(), .now = m_Now, .overlay = m_Overlay.string()});
    m_Drive->Send("set AppFirstOpen2 \"638717616000000000\"");
    m_Drive->Send("set dorv_privacy_policy_shown 1");
    if (level) m_Drive->Send("set CurrentMaxLevel " + std::to_string(level));
    m_Drive->Send("outcome consent accept");
    m_Drive->Send("outcome ad earn");
    m_Drive->Send("outcome store cancel");
    m_Drive->Send("wait 3");
    m_Ledger.Take(m_Drive->Send("journal"));
    m_Ledger.Look(*m_Drive, "after the start of " + m_Now);
  }
  fs::path m_Data, m_Overlay;
  std::string m_Now;
  Ledger& m_Ledger;
  std::unique_ptr<DriverClient> m_Drive;
};

// Taps through whatever the home screen shows until it rests; the calendar
// is claimed, offers are declined. `cut` kills the game as the calendar's
// claim pop-up is collected.
bool SettleHome(Day& day, bool cutInClaim) {
  int idle = 0;
  for (int i = 0; i < 60 && idle < kIdleSeconds; ++i) {
    DriverClient& drive = day.Drive();
    drive.Send("wait 1");
    json::Value screen = drive.Send("screen");
    const json::Array& dialogs = *screen.Find("dialogs")->AsArray();
    std::string top = dialogs.empty() ? "" : *dialogs[0].AsString();
    // Only the home screen at rest counts; a level's end leads there.
    bool home = *screen.Find("scene")->AsString() == "MainScene";
    idle = home && top.empty() ? idle + 1 : 0;
    if (!home && top.empty()) TapItem(drive, "ContinueBtn");
    if (top == "PanelPopDailyReward") {
      journey::TapTodayInCalendar(drive);
    } else if (top == "PanelPopDailyClaimReward") {
      if (!TapItem(drive, "Body/ClaimBtn")) continue;
      if (cutInClaim) {
        day.Restart(true);
        cutInClaim = false;
      }
    } else if (!top.empty()) {
      for (const char* way : {"BtnClose", "BgBtn", "No, thanks", "Continue", "Claim"})
        if (TapItem(drive, way)) break;
    }
  }
  return idle >= kIdleSeconds;
}

// Claims every finished task in the panel, killing the game after the first
// when asked.
void ClaimTasks(Day& day, bool cut) {
  DriverClient& drive = day.Drive();
  if (!TapItem(drive, "HomeBtnTask/Btn")) return;
  drive.Send("wait 1.5");
  while (TapItem(day.Drive(), "FinishTaskBtn")) {
    day.Drive().Send("wait 1");
    if (cut) {
      day.Restart(true);
      cut = false;
      if (!SettleHome(day, false) || !TapItem(day.Drive(), "HomeBtnTask/Btn")) return;
      day.Drive().Send("wait 1.5");
    }
  }
  TapItem(day.Drive(), "BtnClose");
  SettleHome(day, false);
}

// One level from the home screen, and back home; false when none started.
bool PlayOne(Day& day, Cut cut) {
  if (!journey::NextLevel(day.Drive())) return false;
  // A board the player can't finish is lost to its clock.
  if (journey::PlayLevel(day.Drive()) != "GameOver") {
    day.Drive().Send("wait " + std::to_string(kLevelClock));
    return true;
  }
  if (cut == Cut::AtTheWin) {
    day.Restart(true);
    return true;
  }
  for (int i = 0; i < 14; ++i) {
    day.Drive().Send("wait 1");
    if (TapItem(day.Drive(), "ContinueBtn") || TapItem(day.Drive(), "BtnClose")) break;
  }
  if (cut == Cut::InTheHomeShow) {
    day.Drive().Send("wait 1.5");
    day.Restart(true);
  }
  return true;
}

TEST_F(LedgerJourney, FifteenDaysOfPlayGrantEachRewardOnceAcrossKills) {
  fs::path root = fs::path(::testing::TempDir()) / ("ledger_" + std::to_string(::getpid()));
  fs::remove_all(root);
  WriteOverlay(root / "overlay");
  Ledger ledger;
  std::set<int> claimedDays, playedDays;  // by day of the journey
  int64_t dailyCoinsDue = 0;
  DateTime first = *DateTime::ParseIso("2025-01-06T10:00:00Z");
  // The levels only carry the days: one the player could not win yesterday
  // is passed over today.
  int64_t level = 14, lastStart = 0;
  for (int d = 0; d < kDays; ++d) {
    SCOPED_TRACE("day " + std::to_string(d));
    Cut cut = static_cast<Cut>(d % 5);
    Day day(root / "data", root / "overlay", first.AddDays(d).ToIso(), ledger,
            level == lastStart ? level + 1 : level);
    lastStart = *day.Drive().Send("prefs").Find("prefs")->Find("CurrentMaxLevel")->AsInt();
    ASSERT_TRUE(SettleHome(day, false));
    int64_t signedBefore = *day.Drive().Send("prefs").Find("prefs")->Find("DailySignInDays")->AsInt();
    if (PlayOne(day, cut)) playedDays.insert(d);
    ASSERT_TRUE(SettleHome(day, cut == Cut::InTheCalendarClaim)) << day.Drive().Send("screen").Dump();
    // A second level on even days, with the day's claims after it.
    if (d % 2 == 0) {
      if (PlayOne(day, Cut::None)) playedDays.insert(d);
      ASSERT_TRUE(SettleHome(day, false));
    }
    ClaimTasks(day, cut == Cut::AfterATaskClaim);
    int64_t signedAfter = *day.Drive().Send("prefs").Find("prefs")->Find("DailySignInDays")->AsInt();
    if (signedAfter != signedBefore) {
      claimedDays.insert(d);
      dailyCoinsDue += kDailyCoins[static_cast<size_t>((signedAfter - 1) % 7)];
    }
    level = *day.Drive().Send("prefs").Find("prefs")->Find("CurrentMaxLevel")->AsInt();
    json::Value stats = day.Drive().Send("stats");
    EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
    EXPECT_EQ(stats.Find("missing")->AsInt(), 0);
    day.End();
    if (HasFatalFailure()) break;
  }

  // The calendar opens by itself on a day with a level started: each such
  // day was claimed, once.
  EXPECT_GE(playedDays.size(), static_cast<size_t>(kDays - 2));
  EXPECT_EQ(claimedDays, playedDays);
  EXPECT_EQ(ledger.Earned("Daily", "Diamond"), dailyCoinsDue);
  // Every star level reached paid its row once.
  EXPECT_GT(ledger.starLevel, 0);
  EXPECT_EQ(ledger.starRewards, ledger.starLevel);
  EXPECT_EQ(ledger.Earned("LevelStarActive", kStarProp), ledger.starRewards);
  // Each season's filled tiers paid once, ended seasons included: their
  // catch-up is paid as the next season starts.
  // Each tier's need comes on top of the tiers before it.
  auto filled = [](int64_t drops) {
    int64_t tiers = 0;
    for (int need : kWaterNeeds) {
      if (drops < need) break;
      drops -= need;
      ++tiers;
    }
    return tiers;
  };
  int64_t filledTiers = 0;
  for (const auto& [season, drops] : ledger.waterNum) filledTiers += filled(drops);
  EXPECT_GE(ledger.waterNum.size(), 4u);
  EXPECT_EQ(ledger.waterTiers.rbegin()->second, filled(ledger.waterNum.rbegin()->second));
  EXPECT_EQ(ledger.Earned("WaterDropActive", kWaterProp), filledTiers);
  // Claimed tasks and reached milestones paid once; the rest lapsed.
  int64_t tasks = 0, weeks = ledger.weeksClosed + ledger.weekReached;
  for (const auto& [dayStart, claimed] : ledger.tasksClaimed) tasks += claimed;
  EXPECT_GE(tasks, static_cast<int64_t>(kDays / 2));  // the level task of the days won
  EXPECT_EQ(ledger.Earned("WaterDropActive", kTaskProp), tasks);
  EXPECT_EQ(ledger.Earned("WaterDropActive", kWeekProp), weeks);
  fs::remove_all(root);
}

}  // namespace
