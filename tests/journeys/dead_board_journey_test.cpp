// Re-deals played by taps, as a player meets them: a board that the player's
// own choice of pairs leaves with no order that clears it, and the shuffles of
// a shipped level with a moving goal. Every re-deal keeps the gold fish, the
// amber tiles and the moving goal's marks in number and deals its faces in
// pairs; the level is still won.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "journeys/board_planner.h"
#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "journeys/overlay.h"

namespace {

// A tower of six with an amber tile at its foot, five tiles apart and the
// amber tile's partner, in two faces, with gold fish and a moving goal. The
// first deal pairs each tower tile with a tile apart; a player who pairs the
// tiles apart among themselves leaves the tower with too few partners.
constexpr int kTowerLevel = 45;
constexpr int kTowerX = 0, kTowerY = 4;
constexpr int kShippedMovingGoal = 858;
// A shuffle needs more tiles than this on the board.
constexpr int kShuffleAbove = 6;
constexpr int kSettleSteps = 40;
// Frames for a dialog to pop in.
constexpr int kFramesToSettle = 120;
constexpr int kSearchBudget = 200000;
constexpr double kMoveWait = 0.7;
// The move after which the player of its own order shuffles.
constexpr int kShuffleAtMove = 8;
// A new player holds two shuffles; the player of its own order makes this many moves.
constexpr int kShuffleStock = 2;
constexpr int kOwnMoves = 40;
// More pairs than the tiles beside the tower hold.
constexpr int kTowerMoves = 12;

// The text of a level file among the tests' own.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(LUMBREL_TEST_DATA) / "levels" / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const json::Array& Tiles(const json::Value& board) { return *board.Find("tiles")->AsArray(); }
std::string Kind(const json::Value& tile) { return *tile.Find("kind")->AsString(); }
int64_t Face(const json::Value& tile) { return *tile.Find("face")->AsInt(); }
bool Tappable(const json::Value& tile) { return *tile.Find("free")->AsBool() && tile.Find("tap"); }
bool InTower(const json::Value& tile) {
  const json::Array& pos = *tile.Find("pos")->AsArray();
  return *pos[0].AsInt() == kTowerX && *pos[1].AsInt() == kTowerY;
}

// What a re-deal must keep: the special tiles by kind and the plain tiles'
// faces, each of which must show an even number of times.
struct Counts {
  std::map<std::string, int> kinds;
  std::map<int64_t, int> faces;
};

Counts CountsOf(const json::Value& board) {
  Counts out;
  for (const json::Value& t : Tiles(board)) {
    ++out.kinds[Kind(t)];
    if (Kind(t) == "None") ++out.faces[Face(t)];
  }
  return out;
}

std::string Describe(const Counts& c) {
  std::string out;
  for (const auto& [kind, n] : c.kinds) out += kind + " " + std::to_string(n) + ", ";
  for (const auto& [face, n] : c.faces)
    out += "face " + std::to_string(face) + " x" + std::to_string(n) + ", ";
  return out;
}

// Checks a re-dealt board against the board it was dealt from.
void ExpectKept(const Counts& before, const json::Value& after) {
  Counts now = CountsOf(after);
  for (const char* kind : {"GoldFish", "MoveTarget", "Target"})
    EXPECT_EQ(now.kinds[kind], before.kinds.count(kind) ? before.kinds.at(kind) : 0)
        << kind << "; before: " << Describe(before) << " after: " << Describe(now);
  EXPECT_EQ(now.kinds["None"], before.kinds.count("None") ? before.kinds.at("None") : 0);
  for (const auto& [face, n] : now.faces) {
    EXPECT_NE(face, 0) << "a plain tile was left blank";
    EXPECT_EQ(n % 2, 0) << "face " << face << " shows " << n << " times";
  }
}

// Whether any order clears the board as its tiles lie, whatever faces they
// get: every tile that is dealt again pairs with any other.
bool ClearableAsItLies(const json::Value& board) {
  json::Value blind = board;
  for (auto& [name, value] : *blind.AsObject()) {
    if (name != "tiles") continue;
    for (json::Value& t : *value.AsArray())
      if (std::string k = Kind(t); k == "None" || k == "GoldFish" || k == "MoveTarget") {
        t.Set("kind", "None");
        t.Set("face", 1);
      }
  }
  blind.Set("goals", json::Array{});
  journey::BoardPlanner planner(blind);
  std::optional<journey::PlannedMove> move = planner.Next(kSearchBudget);
  return move && move->wins;
}

std::vector<json::Value> Dialogs(DriverClient& drive) {
  return *drive.Send("screen").Find("dialogs")->AsArray();
}

// The analytics events by name since the last look.
std::map<std::string, int> Events(DriverClient& drive) {
  std::map<std::string, int> out;
  json::Value journal = drive.Send("journal");
  for (const json::Value& e : *journal.Find("entries")->AsArray())
    if (*e.Find("port")->AsString() == "analytics" && e.Find("name")) ++out[*e.Find("name")->AsString()];
  return out;
}

// The board once it takes taps again, or once the level is over.
json::Value Settled(DriverClient& drive) {
  json::Value board;
  for (int i = 0; i < kSettleSteps; ++i) {
    board = drive.Send("board");
    if (journey::State(board) == "Start" || journey::State(board) == "GameOver") break;
    drive.Send("wait 0.25");
  }
  return board;
}

// Taps a pair and gives the board once it answers again, with whether the
// game shuffled it on the way (the free shuffle of a board with no move).
std::pair<json::Value, bool> TapPair(DriverClient& drive, const json::Value& a, const json::Value& b) {
  journey::Tap(drive, journey::TapOf(a));
  journey::Tap(drive, journey::TapOf(b));
  drive.Send("wait " + std::to_string(kMoveWait));
  json::Value board = Settled(drive);
  return {board, Events(drive)["UseProp_Shuffle"] > 0};
}

// The player's own shuffle, from the level's bar.
json::Value Shuffle(DriverClient& drive) {
  EXPECT_TRUE(journey::TapItem(drive, "Prop102"));
  drive.Send("wait 1");
  EXPECT_EQ(Events(drive)["UseProp_Shuffle"], 1);
  return Settled(drive);
}

// The counts once a pair of the same kind or face has left.
Counts Without(Counts c, const json::Value& tile) {
  c.kinds[Kind(tile)] -= 2;
  if (Kind(tile) == "None") c.faces[Face(tile)] -= 2;
  return c;
}

bool SamePair(const json::Value& a, const json::Value& b) {
  return Kind(a) == Kind(b) && (Kind(a) != "None" || Face(a) == Face(b));
}

void Enter(DriverClient& drive, int level) {
  journey::ReturningPlayerAt(drive, level);
  ASSERT_TRUE(journey::StartLevelFromHome(drive));
  ASSERT_EQ(journey::State(Settled(drive)), "Start");
}

void ExpectWon(DriverClient& drive, int level) {
  Events(drive);
  EXPECT_EQ(journey::PlayLevel(drive), "GameOver");
  drive.Send("wait 2");
  EXPECT_EQ(Events(drive)["CompleteLevelSuccess"], 1) << "level " << level;
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
  EXPECT_EQ(*stats.Find("missing")->AsInt(), 0);
}

struct DeadBoardJourney : ::testing::Test {
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

// The tower level played into a board that no order clears: the player pairs
// the plain tiles beside the tower among themselves and leaves the gold fish,
// the marks and the amber tile alone. A free shuffle on the way, when no move
// is left, must keep what the board held.
struct DeadBoard {
  json::Value board;
  Counts held;           // what the board held before its re-deal
  bool redealt = false;  // the game re-dealt it with a free shuffle
};

DeadBoard PlayIntoDeadBoard(DriverClient& drive) {
  DeadBoard out;
  out.board = Settled(drive);
  for (int move = 0; move < kTowerMoves && journey::State(out.board) == "Start"; ++move) {
    std::vector<const json::Value*> apart;
    for (const json::Value& t : Tiles(out.board))
      if (Tappable(t) && !InTower(t) && Kind(t) == "None") apart.push_back(&t);
    std::optional<std::pair<const json::Value*, const json::Value*>> pair;
    for (size_t i = 0; i < apart.size() && !pair; ++i)
      for (size_t j = i + 1; j < apart.size() && !pair; ++j)
        if (SamePair(*apart[i], *apart[j])) pair = {apart[i], apart[j]};
    if (!pair) break;
    Counts expected = Without(CountsOf(out.board), *pair->first);
    bool shuffled = false;
    std::tie(out.board, shuffled) = TapPair(drive, *pair->first, *pair->second);
    out.held = expected;
    if (!shuffled) continue;
    SCOPED_TRACE("the free shuffle after move " + std::to_string(move));
    ExpectKept(expected, out.board);
    if (!ClearableAsItLies(out.board)) {
      out.redealt = true;
      break;
    }
  }
  return out;
}

TEST_F(DeadBoardJourney, ATowerLeftWithTooFewPartnersIsReDealtWithAllItsSpecialTilesAndWon) {
  journey::Overlay overlay({{kTowerLevel, Fixture("tall_tower.txt")}});
  DriverClient drive({.seed = 5, .overlay = overlay.Path()});
  Enter(drive, kTowerLevel);
  Events(drive);
  DeadBoard dead = PlayIntoDeadBoard(drive);
  if (!dead.redealt) {
    // The tower is left with too few partners, but a pair of kind still
    // answers: the player shuffles.
    ASSERT_FALSE(ClearableAsItLies(dead.board));
    ASSERT_GT(Tiles(dead.board).size(), size_t(kShuffleAbove));
    dead.held = CountsOf(dead.board);
    json::Value board = Shuffle(drive);
    SCOPED_TRACE("the shuffle by the player");
    ExpectKept(dead.held, board);
  }
  // The dead board held what a re-deal used to lose.
  EXPECT_GT(dead.held.kinds["GoldFish"], 0);
  EXPECT_GT(dead.held.kinds["MoveTarget"], 0);
  // What no order clears is won all the same: the player pairs what answers,
  // and the automatic bomb takes the pairs that lie one on the other.
  ExpectWon(drive, kTowerLevel);
}

// In the player group that gets no free shuffle, the same board with no move
// is lost; the free video revive re-deals it, and the level is won.
TEST_F(DeadBoardJourney, WithoutFreeShufflesTheDeadBoardIsLostAndTheReviveReDealsIt) {
  journey::Overlay overlay({{kTowerLevel, Fixture("tall_tower.txt")}});
  DriverClient drive({.seed = 4, .overlay = overlay.Path()});
  drive.Send("remote lumbrel_player_have_fail_group 2");
  drive.Send("outcome ad earn");
  Enter(drive, kTowerLevel);
  Events(drive);
  DeadBoard dead = PlayIntoDeadBoard(drive);
  ASSERT_EQ(journey::State(dead.board), "GameOver");
  ASSERT_FALSE(ClearableAsItLies(dead.board));
  // The loss comes with its revive offer; the player takes the video the
  // first frame the screen says a tap reaches its button.
  for (int i = 0; i < kSettleSteps && Dialogs(drive).empty(); ++i) drive.Send("wait 0.25");
  bool tapped = false;
  for (int frame = 0; frame < kFramesToSettle && !tapped; ++frame) {
    tapped = journey::TapItem(drive, "VideoBtn");
    if (!tapped) drive.Send("wait 0");
  }
  ASSERT_TRUE(tapped);
  // The video plays over everything; the revive re-deals once it ends.
  json::Value board;
  for (int i = 0; i < kSettleSteps; ++i) {
    drive.Send("wait 0.5");
    board = drive.Send("board");
    if (journey::State(board) == "Start" && Dialogs(drive).empty()) break;
  }
  ASSERT_EQ(journey::State(board), "Start");
  ExpectKept(dead.held, board);
  EXPECT_GT(dead.held.kinds["MoveTarget"], 0);
  ExpectWon(drive, kTowerLevel);
}

// A player of its own order on a shipped level with a moving goal and amber
// tiles: a shuffle part-way, and whatever free shuffle the player's pairs
// bring, keep the marks and the amber tiles; the planner then wins.
TEST_F(DeadBoardJourney, AShippedMovingGoalKeepsItsMarksThroughTheShufflesOfAPlayersOwnOrder) {
  DriverClient drive({.seed = 12});
  Enter(drive, kShippedMovingGoal);
  Events(drive);
  std::mt19937 rng(12);
  json::Value board = Settled(drive);
  int redeals = 0, ownShuffles = 0;
  for (int move = 0; move < kOwnMoves; ++move) {
    std::vector<std::pair<const json::Value*, const json::Value*>> pairs;
    const json::Array& tiles = Tiles(board);
    for (size_t i = 0; i < tiles.size(); ++i)
      for (size_t j = i + 1; j < tiles.size(); ++j)
        if (Tappable(tiles[i]) && Tappable(tiles[j]) && SamePair(tiles[i], tiles[j]) &&
            Kind(tiles[i]) != "MoveTarget" && Kind(tiles[i]) != "Target")
          pairs.push_back({&tiles[i], &tiles[j]});
    if (pairs.empty() || move == kShuffleAtMove) {
      // Out of pairs it will take, or part-way: the player shuffles.
      if (ownShuffles == kShuffleStock) break;
      ++ownShuffles;
      Counts before = CountsOf(board);
      board = Shuffle(drive);
      SCOPED_TRACE("the player's shuffle before move " + std::to_string(move));
      ExpectKept(before, board);
      ++redeals;
      continue;
    }
    auto [a, b] = pairs[std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(rng)];
    Counts expected = Without(CountsOf(board), *a);
    bool shuffled = false;
    std::tie(board, shuffled) = TapPair(drive, *a, *b);
    if (!shuffled) continue;
    SCOPED_TRACE("the free shuffle after move " + std::to_string(move));
    ExpectKept(expected, board);
    ++redeals;
  }
  EXPECT_GT(redeals, 0);
  ExpectWon(drive, kShippedMovingGoal);
}

}  // namespace
