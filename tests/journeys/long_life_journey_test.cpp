// A long life: a test player wins level after level by taps from a fresh
// install, taking what the game offers on the way, and the home screen it
// comes back to between levels doesn't grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

using journey::Point;

constexpr int kLevels = 30;
// A tall phone: on 9:16 the level's bars hide a row of the tallest boards.
constexpr const char* kSize = "540x1200";
constexpr int kSteps = 400;
constexpr int kDialogSteps = 40;
// Home counts may wander by a running animation or two, not by a level's worth.
constexpr int64_t kTweenSlack = 40;
constexpr int64_t kRoutineSlack = 4;

// Free offers first, then the way on; paid offers are declined.
const std::vector<std::string> kTake = {"VideoBtn", "Claim", "Collect",    "Continue", "OK",
                                        "Play",     "BgBtn", "No, thanks", "BtnClose"};

using journey::Tap;
using journey::TapOf;

int Coord(const json::Value& tile, size_t axis) {
  return static_cast<int>(*(*tile.Find("pos")->AsArray())[axis].AsInt());
}

bool Reachable(const json::Value& tile) { return tile.Find("tap") && *tile.Find("free")->AsBool(); }

// How many tiles lie under this one: taking it away opens them.
int Covered(const json::Value& tile, const json::Array& tiles) {
  int n = 0;
  for (const json::Value& t : tiles)
    n += Coord(t, 2) < Coord(tile, 2) && std::abs(Coord(t, 0) - Coord(tile, 0)) < 2 &&
         std::abs(Coord(t, 1) - Coord(tile, 1)) < 2;
  return n;
}

// Marked, amber and gold-fish tiles pair with their own kind whatever their face.
int64_t PairKey(const json::Value& tile) {
  static const std::vector<std::string> byKind = {"Target", "MoveTarget", "GoldFish"};
  auto kind = std::find(byKind.begin(), byKind.end(), *tile.Find("kind")->AsString());
  return kind == byKind.end() ? *tile.Find("face")->AsInt() : -1 - (kind - byKind.begin());
}

// Pairs of reachable equal faces, the outer rows first (a smaller board is
// fitted again), then those that open the most.
std::vector<std::pair<Point, Point>> Pairs(const json::Value& board) {
  const json::Array& tiles = *board.Find("tiles")->AsArray();
  std::map<int64_t, std::vector<std::pair<int, const json::Value*>>> faces;
  for (const json::Value& t : tiles)
    if (Reachable(t)) faces[PairKey(t)].push_back({Covered(t, tiles), &t});
  std::vector<std::pair<std::pair<int, int>, std::pair<Point, Point>>> scored;
  for (auto& [face, group] : faces) {
    std::sort(group.begin(), group.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (size_t i = 0; i + 1 < group.size(); i += 2) {
      const json::Value& a = *group[i].second;
      const json::Value& b = *group[i + 1].second;
      int edge = std::max(
          {std::abs(Coord(a, 0)), std::abs(Coord(a, 1)), std::abs(Coord(b, 0)), std::abs(Coord(b, 1))});
      scored.push_back({{edge, group[i].first + group[i + 1].first}, {TapOf(a), TapOf(b)}});
    }
  }
  std::stable_sort(scored.begin(), scored.end(), [](auto& a, auto& b) { return a.first > b.first; });
  std::vector<std::pair<Point, Point>> out;
  for (auto& s : scored) out.push_back(s.second);
  return out;
}

// The one control a guide leaves live, other than the menu button.
std::optional<Point> GuideTarget(const json::Value& screen) {
  std::vector<Point> live;
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("tap") && !item.Find("path")->AsString()->ends_with("MenuBtn")) live.push_back(TapOf(item));
  if (live.empty() || live.size() > 2) return std::nullopt;
  return live.front();
}

std::string State(const json::Value& board) { return *board.Find("state")->AsString(); }

// Pairs faces until the level is over; a guide that holds the board back
// gets its own control, and one that leaves one tile of a pair live at a
// time gets that tile.
std::string PlayLevel(DriverClient& drive) {
  int stale = 0;
  for (int step = 0; step < kSteps; ++step) {
    json::Value board = drive.Send("board");
    const json::Array& tiles = *board.Find("tiles")->AsArray();
    if (State(board) == "GameOver") return State(board);
    // The last pair leaves a moment before the level is over.
    if (tiles.empty()) {
      drive.Send("wait 1.5");
      return State(drive.Send("board"));
    }
    auto pairs = Pairs(board);
    std::optional<Point> target;
    if (stale >= 2 || pairs.empty()) target = GuideTarget(drive.Send("screen"));
    std::vector<Point> singles;
    for (const json::Value& t : tiles)
      if (Reachable(t)) singles.push_back(TapOf(t));
    if (!pairs.empty() && !target) {
      auto [a, b] = pairs[static_cast<size_t>(stale) % pairs.size()];
      Tap(drive, a);
      Tap(drive, b);
    } else if (target) {
      Tap(drive, *target);
    } else if (!singles.empty()) {
      Tap(drive, singles[static_cast<size_t>(stale) % singles.size()]);
    }
    drive.Send("wait 0.7");
    stale = drive.Send("board").Find("tiles")->AsArray()->size() == tiles.size() ? stale + 1 : 0;
  }
  return "Stuck";
}

bool InLevel(DriverClient& drive, const json::Value& screen) {
  if (*screen.Find("scene")->AsString() != "GameScene" || !screen.Find("dialogs")->AsArray()->empty())
    return false;
  json::Value board = drive.Send("board", true);
  return board.Find("ok")->AsBool().value_or(false) && State(board) == "Start" &&
         !board.Find("tiles")->AsArray()->empty();
}

// The first live item under a path.
std::optional<Point> FirstLive(const json::Value& screen, const std::string& prefix) {
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("tap") && item.Find("path")->AsString()->starts_with(prefix)) return TapOf(item);
  return std::nullopt;
}

// A test ad's own close button, once its count is done.
std::optional<Point> AdClose(const json::Value& screen) { return FirstLive(screen, "StandInScreen/"); }

// From a level's end, through whatever the game offers, to the next move.
bool BackToTheBoard(DriverClient& drive, std::vector<json::Value>& homeStats) {
  bool sawHome = false;
  for (int i = 0; i < kDialogSteps; ++i) {
    json::Value screen = drive.Send("screen");
    if (InLevel(drive, screen)) return true;
    const json::Array& dialogs = *screen.Find("dialogs")->AsArray();
    bool home = *screen.Find("scene")->AsString() == "MainScene";
    if (home && dialogs.empty() && !sawHome) {
      sawHome = true;
      drive.Send("wait 3");
      homeStats.push_back(drive.Send("stats"));
      continue;
    }
    std::optional<Point> tap = AdClose(screen);
    for (size_t k = 0; !tap && !dialogs.empty() && k < kTake.size(); ++k) tap = FindTap(screen, kTake[k]);
    // A guide over a dialog leaves its own one control live.
    if (!tap && !dialogs.empty()) tap = FirstLive(screen, "UIManager/" + *dialogs[0].AsString() + "/");
    for (const char* way : {"Continue", "BtnGame", "BgBtn"})
      if (!tap && dialogs.empty()) tap = FindTap(screen, way);
    if (tap) Tap(drive, *tap);
    drive.Send("wait 1.5");
  }
  return false;
}

int64_t Count(const json::Value& stats, const char* key) { return *stats.Find(key)->AsInt(); }

TEST(LongLifeJourney, LevelAfterLevelWonByTapsWithNoErrorAndAHomeThatDoesNotGrow) {
  setenv("TZ", "UTC", 1);
  DriverClient drive({.size = kSize});
  drive.Send("outcome ad earn");
  drive.Send("wait 2");
  ASSERT_TRUE(FindTap(drive.Send("screen"), "Continue"));
  Tap(drive, *FindTap(drive.Send("screen"), "Continue"));
  drive.Send("wait 6");
  std::vector<json::Value> homeStats;
  int level = 1;
  while (level <= kLevels) {
    json::Value board = drive.Send("board");
    int playing = static_cast<int>(*board.Find("level")->AsInt());
    ASSERT_EQ(playing, level) << "a level was skipped or went back";
    std::string end = PlayLevel(drive);
    ASSERT_EQ(end, "GameOver") << "level " << level;
    drive.Send("wait 8");
    ASSERT_TRUE(BackToTheBoard(drive, homeStats))
        << "no way on after level " << level << ": " << drive.Send("screen").Dump();
    board = drive.Send("board");
    if (*board.Find("level")->AsInt() == level + 1) ++level;
    json::Value stats = drive.Send("stats");
    ASSERT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
    ASSERT_EQ(Count(stats, "missing"), 0);
  }
  // New home entries and fish arrive with the levels, so the count steps up
  // now and then; a leak grows it at every visit.
  ASSERT_GE(homeStats.size(), 10u);
  size_t grew = 0;
  for (size_t i = 1; i < homeStats.size(); ++i)
    grew += Count(homeStats[i], "nodes") > Count(homeStats[i - 1], "nodes");
  EXPECT_LE(grew, homeStats.size() / 2);
  const json::Value& early = homeStats[homeStats.size() / 3];
  const json::Value& late = homeStats.back();
  EXPECT_LE(Count(late, "tweens"), Count(early, "tweens") + kTweenSlack) << early.Dump() << late.Dump();
  EXPECT_LE(Count(late, "routines"), Count(early, "routines") + kRoutineSlack) << early.Dump() << late.Dump();
}

}  // namespace
