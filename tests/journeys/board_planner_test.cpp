// The test player's plan on small boards written as the driver reports them:
// it looks past a pair that opens the most but blocks the end, and it counts
// each goal kind as the game does.
#include "journeys/board_planner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using journey::BoardPlanner;
using journey::PlannedMove;
using journey::Point;

struct T {
  int x, z;
  const char* kind;
  int face;
  bool free;
};

// Tiles in a row, four half-tiles apart so that no two touch; the tap point
// names the tile.
json::Value Board(const std::vector<T>& tiles, const std::string& goals) {
  std::string out = R"({"ok":true,"level":1,"state":"Start","goals":)" + goals + R"(,"tiles":[)";
  for (size_t i = 0; i < tiles.size(); ++i) {
    const T& t = tiles[i];
    out += (i ? "," : "") + std::string(R"({"pos":[)") + std::to_string(t.x) + ",0," + std::to_string(t.z) +
           R"(],"size":[1,1,1],"kind":")" + t.kind + R"(","face":)" + std::to_string(t.face) + R"(,"free":)" +
           (t.free ? "true" : "false") + R"(,"tap":[)" + std::to_string(t.x * 10 + t.z) + ",0]}";
  }
  return *json::Value::Parse(out + R"(],"elevators":[]})");
}

Point TapOf(int x, int z) { return {x * 10 + z, 0}; }

// Face 1 on two stacks of face 3, face 1 on face 2, and face 2 on the last
// face 1. Every first pair opens two tiles, but the two face-1 tiles over
// face 3 are listed first and taking them leaves face 1 and face 2 each
// holding the other's last tile.
TEST(BoardPlanner, LooksPastAPairThatBlocksTheEnd) {
  json::Value board = Board({{0, 1, "None", 1, true},
                             {4, 1, "None", 1, true},
                             {0, 0, "None", 3, false},
                             {4, 0, "None", 3, false},
                             {8, 0, "None", 2, false},
                             {8, 1, "None", 1, true},
                             {12, 0, "None", 1, false},
                             {12, 1, "None", 2, true}},
                            R"([{"kind":"None","count":8}])");
  BoardPlanner planner(board);
  std::optional<PlannedMove> move = planner.Next(1000);
  ASSERT_TRUE(move);
  EXPECT_TRUE(move->wins);
  EXPECT_EQ(move->leftAtEnd, 0);
  bool trap = (move->first == TapOf(0, 1) && move->second == TapOf(4, 1)) ||
              (move->first == TapOf(4, 1) && move->second == TapOf(0, 1));
  EXPECT_FALSE(trap);
}

// Each goal kind is met as the game counts it, with tiles still on the board.
TEST(BoardPlanner, CountsEachGoalKindAsTheGameDoes) {
  struct Case {
    const char* name;
    std::vector<T> tiles;
    const char* goals;
    bool wins;
  };
  const std::vector<Case> cases = {
      {"collect faces: one pair of the asked face is enough",
       {{0, 0, "None", 5, true}, {4, 0, "None", 5, true}, {8, 0, "None", 6, true}, {12, 0, "None", 7, true}},
       R"([{"kind":"NormalValue","count":1,"faces":[[5,2]]}])",
       true},
      {"collect faces: other faces don't count",
       {{0, 0, "None", 5, true}, {4, 0, "None", 6, true}, {8, 0, "None", 6, true}},
       R"([{"kind":"NormalValue","count":1,"faces":[[5,2]]}])",
       false},
      {"shells pair by kind, whatever their faces",
       {{0, 0, "Target", 1, true}, {4, 0, "Target", 9, true}, {8, 0, "None", 3, true}},
       R"([{"kind":"Target","count":2}])",
       true},
      {"a puffer leaves by itself once the pair over it is gone",
       {{0, 0, "AutoClearTarget", 0, false}, {0, 1, "None", 4, true}, {4, 0, "None", 4, true}},
       R"([{"kind":"AutoClearTarget","count":1}])",
       true},
      {"a layered tile shows its next face only when the top one leaves",
       {{0, 0, "Multilayer", 2, true}, {4, 0, "None", 2, true}, {8, 0, "None", 2, true}},
       R"([{"kind":"Multilayer","count":1}])",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardPlanner planner(Board(c.tiles, c.goals));
    std::optional<PlannedMove> move = planner.Next(1000);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->wins, c.wins);
  }
}

// A board with no pair and no prop offers the player nothing.
TEST(BoardPlanner, NamesNoMoveWhereThereIsNone) {
  BoardPlanner planner(Board({{0, 0, "None", 1, true}, {4, 0, "None", 1, false}, {4, 1, "None", 2, true}},
                             R"([{"kind":"None","count":3}])"));
  EXPECT_FALSE(planner.Next(1000));
}

// A bomb takes pairs of its own choosing, so it comes after the pairs; a
// hint tile costs nothing and goes first.
TEST(BoardPlanner, PlaysTheBombAfterThePairs) {
  struct Case {
    const char* name;
    std::vector<T> tiles;
    Point first;
  };
  const std::vector<Case> cases = {
      {"a pair before the bomb",
       {{0, 0, "Bomb", 0, true}, {4, 0, "None", 3, true}, {8, 0, "None", 3, true}},
       TapOf(4, 0)},
      {"the bomb when no pair is left",
       {{0, 0, "Bomb", 0, true}, {4, 0, "None", 3, true}, {8, 0, "None", 3, false}, {8, 1, "None", 4, true}},
       TapOf(0, 0)},
      {"a hint before a pair",
       {{0, 0, "Hint", 0, true}, {4, 0, "None", 3, true}, {8, 0, "None", 3, true}},
       TapOf(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardPlanner planner(Board(c.tiles, R"([{"kind":"None","count":2}])"));
    std::optional<PlannedMove> move = planner.Next(1000);
    ASSERT_TRUE(move);
    EXPECT_TRUE(move->first == c.first || move->second == c.first);
  }
}

}  // namespace
