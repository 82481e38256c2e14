// The level validator names the member and the fault of each bad file, and
// passes sound ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/model/level_validator.h"
#include "engine/core/random.h"

namespace {

struct Row {
  std::string text;
  const char* member;  // the member the first fault names; "" for the whole file
  const char* words;   // words the fault must hold
};

const char* kSlab = R"("cardList":[[0,0,0],[2,0,0],[4,0,0],[6,0,0]])";

std::string Level(const std::string& extra) {
  return "{" + std::string(kSlab) + (extra.empty() ? "" : "," + extra) + "}";
}

TEST(LevelValidator, NamesMemberAndFault) {
  const std::vector<Row> rows{
      {"{\"cardList\":[[0,0,0]", "", "unreadable JSON"},
      {"[1,2]", "", "not a JSON object"},
      {"{\"cardList\":" + std::string(50000, '[') + std::string(50000, ']') + "}", "", "nested"},
      {R"({"cardList":"tiles"})", "cardList", "wrong type"},
      {R"({"id":3})", "cardList", "no tiles"},
      {R"({"cardList":[]})", "cardList", "no tiles"},
      {R"({"cardList":[[0,0],[2,0,0]]})", "cardList", "entry 0 has 2 numbers"},
      {R"({"cardList":[[0,0,0],[0,0,0],[2,0,0],[4,0,0],[6,0,0]]})", "cardList", "repeats"},
      {R"({"cardList":[[0,0,0],[1,0,0]]})", "cardList", "overlap"},
      {R"({"cardList":[[100,100,100],[2,0,0]]})", "cardList", "no-position marker"},
      {R"({"cardList":[[0,0,0],[90000,0,0]]})", "cardList", "out of range"},
      {Level(R"("valueList":[1,1,2])"), "valueList", "3 faces for 4 tiles"},
      {Level(R"("valueList":[1,1,40,40])"), "valueList", "outside 1 to 36"},
      {Level(R"("NormalSetValueList":[[0,0,0,372],[2,0,0,372]])"), "NormalSetValueList", "face 37"},
      {Level(R"("NormalSetValueList":[[0,0,0,5]])"), "NormalSetValueList", "can't pair"},
      {R"({"cardList":[[0,0,0],[2,0,0],[4,0,0]]})", "cardList", "odd number"},
      {Level(R"("containerCardPos":[0,0,0])"), "goodsCardPosList", "no fish"},
      {R"({"cardList":[[0,0,0],[0,0,2],[4,0,0],[6,0,0]],"upDownCardPosList":[[0,0,0,2,1]]})",
       "upDownCardPosList", "lifts a tile onto (0, 0, 2)"},
      // A lift may not bring a tile onto a layer where it overlaps another:
      // both would be free, and a finger reaches only the one on top.
      {R"({"cardList":[[0,0,0],[1,1,1],[6,0,0],[8,0,0]],"upDownCardPosList":[[0,0,0,1,1]]})",
       "upDownCardPosList",
       "as the lifts stand at the start, the tiles of (0, 0, 0) and (1, 1, 1) overlap at (0, 0, 1) and (1, "
       "1, 1)"},
      {R"({"cardList":[[0,0,1],[1,1,2],[6,0,0],[8,0,0]],"upDownCardPosList":[[0,0,1,1,0]]})",
       "upDownCardPosList",
       "once the lifts switch, the tiles of (0, 0, 1) and (1, 1, 2) overlap at (0, 0, 2) and (1, 1, 2)"},
      // A lying lift that would stand its column onto another tile.
      {R"({"cardList":[[0,0,0],[0,0,2],[4,0,0],[6,0,0],[8,0,0],[10,0,0]],"upDownCardPosList":[[0,0,0,2,0]]})",
       "upDownCardPosList", "the tiles of (0, 0, 0) and (0, 0, 2) overlap at (0, 0, 2) and (0, 0, 2)"},
      {Level(R"("SetOtherTargetValueList":[[5,3]])"), "SetOtherTargetValueList", "only 2 of the 3"},
      {Level(R"("FlyCardSize":6)"), "FlyCardSize", "6 moving goals among 4"},
      {Level(R"("targetCardPosList":[[0,0,0]])"), "cardList", "odd number"},
      // Goals a player's choice can strand: a goal tile whose only partner
      // lies on it, three goal tiles in one stack beside a fourth, two stacks
      // of two (each top pairs with the other top, but a player may pair the
      // tops first), a goal tile over a tile that lies over another, and one
      // that a lift brings over another.
      {R"({"cardList":[[0,0,0],[0,0,1],[4,0,0],[6,0,0],[8,0,0],[10,0,0]],"targetCardPosList":[[0,0,0],[0,0,1]]})",
       "targetCardPosList", "(0, 0, 1) stands in the stack of the goal tile at (0, 0, 0)"},
      {R"({"cardList":[[0,0,0],[0,0,1],[0,0,2],[4,0,0],[8,0,0],[10,0,0]],)"
       R"("targetCardPosList":[[0,0,0],[0,0,1],[0,0,2],[4,0,0]]})",
       "targetCardPosList", "stands in the stack of"},
      {R"({"cardList":[[0,0,0],[0,0,1],[4,0,0],[4,0,1],[8,0,0],[10,0,0]],)"
       R"("targetCardPosList":[[0,0,0],[0,0,1],[4,0,0],[4,0,1]]})",
       "targetCardPosList", "those two can't pair"},
      {R"({"cardList":[[0,0,0],[1,1,1],[2,2,2],[6,0,0],[8,0,0],[10,0,0]],)"
       R"("targetCardPosList":[[0,0,0],[2,2,2],[6,0,0],[8,0,0]]})",
       "targetCardPosList", "(2, 2, 2) stands in the stack of the goal tile at (0, 0, 0)"},
      {R"({"cardList":[[0,0,0],[2,0,0],[1,0,1],[6,0,0],[8,0,0],[10,0,0]],)"
       R"("targetCardPosList":[[0,0,0],[2,0,0],[8,0,0],[10,0,0]],"upDownCardPosList":[[2,0,0,2,0]]})",
       "targetCardPosList", "stands in the stack of"},
      // Preset tiles play no part in the deal's order: two of one face in one
      // stack strand as two goal tiles do, also beside two more of that face.
      {R"({"cardList":[[0,0,0],[0,0,1],[4,0,0],[6,0,0],[8,0,0],[10,0,0]],)"
       R"("NormalSetValueList":[[0,0,0,5],[0,0,1,5]]})",
       "NormalSetValueList",
       "(0, 0, 1) stands in the stack of the preset tile at (0, 0, 0) of the same face 5"},
      {R"({"cardList":[[0,0,0],[1,1,1],[2,2,2],[6,0,0],[8,0,0],[10,0,0]],)"
       R"("NormalSetValueList":[[0,0,0,351],[2,2,2,352],[6,0,0,353],[8,0,0,354]]})",
       "NormalSetValueList", "those two can't pair"},
      {R"({"cardList":[[0,0,0],[0,0,1]]})", "cardList", "no order takes every tile off"},
      {R"({"cardList":[[0,0,0],[2,0,0],[0,0,1],[0,0,2],[0,0,3],[0,0,4]]})", "cardList", "no order"},
      // Counts and sizes are bounded by the board, so no sum overflows.
      {Level(R"("HintSize":2147483647,"BombSize":2147483647)"), "HintSize", "outside 0 to 4"},
      {Level(R"("BombSize":-1)"), "BombSize", "outside 0 to 4"},
      {Level(R"("GoldFishSize":2147483646)"), "GoldFishSize", "outside 0 to 4"},
      {Level(R"("FlyCardSize":-2147483648)"), "FlyCardSize", "outside 0 to"},
      {Level(R"("limitTime":0)"), "limitTime", "0 is outside 1 to"},
      {Level(R"("limitTime":-5)"), "limitTime", "-5 is outside 1 to"},
      {Level(R"("SetOtherTargetValueList":[[5,2147483647],[6,2147483647]])"), "SetOtherTargetValueList",
       "outside 1 to 4"},
      // Face goals that no play can meet: an entry met from the start, a
      // face named twice (its tiles count for the first entry alone).
      {Level(R"("SetOtherTargetValueList":[[5,0]])"), "SetOtherTargetValueList", "outside 1 to 4"},
      {Level(R"("SetOtherTargetValueList":[[5,2],[5,2]])"), "SetOtherTargetValueList",
       "face 5 is asked for by two entries"},
      {Level(R"("autoClearTargetPosList":[[0,0,0,2147483647,1,1]])"), "autoClearTargetPosList",
       "outside 1 to 1024"},
      {Level(R"("autoClearTargetPosList":[[0,0,0,1,1,0]])"), "autoClearTargetPosList", "outside 1 to 64"},
      // A tile that two kind lists name would leave a goal that no play meets.
      {Level(R"("targetCardPosList":[[0,0,0],[2,0,0]],"multiLayerCardPosList":[[2,0,0]])"),
       "multiLayerCardPosList", "(2, 0, 0) that targetCardPosList already made special"},
      {Level(R"("multiLayerCardPosList":[[0,0,0],[0,0,0]])"), "multiLayerCardPosList",
       "already made special"},
      {Level(R"("multiLayerCardPosList":[[0,0,0]],"containerCardPos":[0,0,0],"goodsCardPosList":[[4,0,0]])"),
       "containerCardPos", "already made special"},
      // A coordinate at the end of the integers is out of range, not a wrap.
      {R"({"cardList":[[-2147483648,0,0],[2,0,0]]})", "cardList",
       "entry 0 at (-2147483648, 0, 0) is out of range"},
      // A board the phone would show as specks.
      {R"({"cardList":[[0,0,0],[2,0,0],[200,0,0],[202,0,0]]})", "cardList", "span 202 by 0 half tiles"},
      // Goals met before the first move: two free shells, a shell that frees
      // the one under it, a board whose every plain tile is a prop.
      {Level(R"("autoClearTargetPosList":[[0,0,0,1,1,1],[6,0,0,1,1,1]])"), "autoClearTargetPosList",
       "all 2 shells are free at the start"},
      {R"({"cardList":[[0,0,0],[0,0,1],[4,0,0],[6,0,0]],"autoClearTargetPosList":[[0,0,0,1,1,1],[0,0,1,1,1,1]]})",
       "autoClearTargetPosList", "won before the first move"},
      {Level(R"("HintSize":2,"BombSize":2)"), "HintSize", "won before the first move"},
      // A lone goal tile is an odd count whoever gives the faces.
      {Level(R"("valueList":[1,1,2,2],"targetCardPosList":[[0,0,0]])"), "targetCardPosList",
       "1 goal tiles pair up by kind, one is left"},
      // A multilayer tile shows three faces: a file that gives each tile one
      // leaves it blank, and a preset face on it is not what it shows.
      {Level(R"("valueList":[1,1,2,2],"multiLayerCardPosList":[[0,0,0]])"), "multiLayerCardPosList",
       "shows three faces, and valueList gives each tile one"},
      {Level(R"("multiLayerCardPosList":[[0,0,0]],"NormalSetValueList":[[0,0,0,5],[2,0,0,5]])"),
       "NormalSetValueList", "the tile at (0, 0, 0) is multilayer"},
      // A lift where no tile stands is drawn over its neighbours' faces.
      {Level(R"("upDownCardPosList":[[1,3,0,1,1]])"), "upDownCardPosList",
       "entry 0 at (1, 3, 0) stands on no tile"},
  };
  for (const Row& row : rows) {
    std::vector<LevelFault> faults = LevelValidator::CheckText(row.text, "level_1.txt");
    ASSERT_FALSE(faults.empty()) << row.text;
    EXPECT_EQ(faults.front().file, "level_1.txt");
    EXPECT_EQ(faults.front().member, row.member) << row.text;
    EXPECT_NE(faults.front().fault.find(row.words), std::string::npos)
        << row.text << " -> " << faults.front().Text();
  }
}

TEST(LevelValidator, PassesSoundLevelsAndIgnoresWhatPlayIgnores) {
  for (const std::string& text : {
           Level(""),
           Level(R"("goodsCardPosList":[[0,0,0]],"coveredCardPosList":[[9]],"fixedCardPosList":[[1]])"),
           Level(R"("NormalSetValueList":[[0,0,0,352],[2,0,0,351],[40,0,0,3]])"),
           Level(R"("upDownCardPosList":[[0,0,0,2,0],[0,0,0,2,1]],"difficulty":0)"),
           // A lying lift whose column rises clear of every other tile.
           std::string(R"({"cardList":[[0,0,0],[0,0,1],[4,0,0],[6,0,0]],"upDownCardPosList":[[0,0,1,1,0]]})"),
           Level(R"("SetOtherTargetValueList":[[5,2]],"HintSize":2)"),
           // Preset tiles of two faces in one stack, each with a partner apart.
           std::string(R"({"cardList":[[0,0,0],[0,0,1],[4,0,0],[6,0,0],[8,0,0],[10,0,0]],)"
                       R"("NormalSetValueList":[[0,0,0,5],[0,0,1,6],[4,0,0,5],[6,0,0,6]]})"),
           // Goal tiles side by side and one over a plain tile beside another.
           std::string(R"({"cardList":[[0,0,0],[2,0,0],[4,0,0],[4,0,1],[8,0,0],[10,0,0]],)"
                       R"("targetCardPosList":[[0,0,0],[2,0,0],[4,0,1],[10,0,0]]})"),
       })
    EXPECT_TRUE(LevelValidator::CheckText(text, "level_2.txt").empty()) << text;
}

// A shipped level with members set to other values, as a designer might.
std::string Shipped(int id, const std::string& members) {
  std::ifstream in(std::filesystem::path(LUMBREL_SOURCE_DIR) / "../assets/Levels/Release" /
                   ("level_" + std::to_string(id) + ".txt"));
  std::stringstream text;
  text << in.rdbuf();
  std::string level = text.str();
  EXPECT_EQ(level.front(), '{') << id;
  return members.empty() ? level : "{" + members + "," + level.substr(1);
}

// Files a player could open and never win: Hint and Bomb tiles that leave
// too few faces for the face goal, a lift beside the tiles it should carry.
TEST(LevelValidator, RefusesShippedLevelsChangedSoThatNoPlayWins) {
  const std::vector<Row> refused{
      {Shipped(30, R"("HintSize":86)"), "SetOtherTargetValueList",
       "asks for 10 tiles among 8 plain tiles left beside 86 Hint and Bomb tiles"},
      {Shipped(30, R"("BombSize":94)"), "SetOtherTargetValueList",
       "asks for 10 tiles among 0 plain tiles left beside 94 Hint and Bomb tiles"},
      {Shipped(32, R"("upDownCardPosList":[[-7,3,0,1,1],[7,3,0,1,1]])"), "upDownCardPosList",
       "entry 0 at (-7, 3, 0) stands on no tile"},
  };
  for (const Row& row : refused) {
    std::vector<LevelFault> faults = LevelValidator::CheckText(row.text, "level_1.txt");
    ASSERT_FALSE(faults.empty()) << row.words;
    EXPECT_EQ(faults.front().member, row.member) << faults.front().Text();
    EXPECT_NE(faults.front().fault.find(row.words), std::string::npos) << faults.front().Text();
  }
  EXPECT_TRUE(LevelValidator::CheckText(Shipped(30, R"("HintSize":84)"), "level_2.txt").empty());
}

// The game reads past a member it doesn't know; `check` names it, with the
// member it may be a slip for.
TEST(LevelValidator, NamesMembersNoLevelHas) {
  const std::string text = Level(R"("limitTme":100,"HintSize":2,"colour":"red")");
  EXPECT_TRUE(LevelValidator::CheckText(text, "level_3.txt").empty());
  std::vector<LevelFault> unknown = LevelValidator::UnknownMembers(text, "level_3.txt");
  ASSERT_EQ(unknown.size(), 2u);
  EXPECT_EQ(unknown[0].Text(),
            "level_3.txt: limitTme: is not a member of a level file; the game ignores it (did you mean "
            "\"limitTime\"?)");
  EXPECT_EQ(unknown[1].Text(), "level_3.txt: colour: is not a member of a level file; the game ignores it");
  EXPECT_TRUE(LevelValidator::UnknownMembers(Shipped(40, ""), "level_40.txt").empty());
}

// A tile marked as a moving goal counts for that goal alone, so a face goal
// whose every tile is needed can end short once a mark lands on its face.
TEST(LevelValidator, AMovingGoalMayNotTakeTheTilesAFaceGoalNeeds) {
  const std::vector<Row> refused{
      {Shipped(43, R"("SetOtherTargetValueList":[[31,12],[17,14],[25,14]],"FlyCardSize":2)"), "FlyCardSize",
       "mark 2 tiles of face 31, which has 0 beyond the 12"},
      {Shipped(32, R"("SetOtherTargetValueList":[[12,12],[14,12],[14,14]])"), "SetOtherTargetValueList",
       "face 14 is asked for by two entries"},
      {Shipped(32, R"("SetOtherTargetValueList":[[12,12],[14,12]])"), "FlyCardSize",
       "mark 6 tiles of face 12"},
      // An odd count is marked a pair at a time.
      {Level(R"("SetOtherTargetValueList":[[5,2]],"FlyCardSize":1)"), "FlyCardSize",
       "mark 2 tiles of face 5"},
      // Two preset tiles to spare are not enough for four marks.
      {R"({"cardList":[[0,0,0],[2,0,0],[4,0,0],[6,0,0],[8,0,0],[10,0,0],[12,0,0],[14,0,0]],)"
       R"("NormalSetValueList":[[0,0,0,5],[2,0,0,5],[4,0,0,5],[6,0,0,5]],)"
       R"("SetOtherTargetValueList":[[5,2]],"FlyCardSize":4})",
       "FlyCardSize", "mark 4 tiles of face 5, which has 2 beyond the 2"},
  };
  for (const Row& row : refused) {
    std::vector<LevelFault> faults = LevelValidator::CheckText(row.text, "level_1.txt");
    ASSERT_FALSE(faults.empty()) << row.words;
    EXPECT_EQ(faults.front().member, row.member) << faults.front().Text();
    EXPECT_NE(faults.front().fault.find(row.words), std::string::npos) << faults.front().Text();
  }
  // With no other faces in the pool a deal may show a goal face more often
  // than its goal asks, but only by chance: the check goes by what every
  // deal gives, so it answers the same each time.
  const std::string dry = Shipped(354, R"("LimitCardTypeNum":0,"FlyCardSize":2)");
  for (int deal = 0; deal < 20; ++deal) {
    Random::Shared().Range(0, 1000);  // another draw for each check
    std::vector<LevelFault> faults = LevelValidator::CheckText(dry, "level_1.txt");
    ASSERT_FALSE(faults.empty()) << "check " << deal;
    EXPECT_NE(faults.front().fault.find("face 33, which has 0 beyond the 6"), std::string::npos)
        << faults.front().Text();
  }
  // Either goal alone, and a face goal with tiles to spare for every mark.
  for (const std::string& text : {
           Shipped(43, R"("SetOtherTargetValueList":[[31,12],[17,14],[25,14]])"),
           Shipped(32, ""),
           std::string(R"({"cardList":[[0,0,0],[2,0,0],[4,0,0],[6,0,0],[8,0,0],[10,0,0],[12,0,0],[14,0,0]],)"
                       R"("NormalSetValueList":[[0,0,0,5],[2,0,0,5],[4,0,0,5],[6,0,0,5]],)"
                       R"("SetOtherTargetValueList":[[5,2]],"FlyCardSize":2})"),
       })
    EXPECT_TRUE(LevelValidator::CheckText(text, "level_2.txt").empty())
        << LevelValidator::CheckText(text, "level_2.txt").front().Text();
}

}  // namespace
