/*
 * Feeds FormatGameLevel flat boards of a chosen size and checks its three results together: the
 * returned level, the messages passed to the callback and the file in the out folder. An accepted
 * row must give a text that the validator passes; a refused one must give a message and no level.
 * Format() does the round trip: it writes the source as JSON, runs the tool on it and gathers the
 * messages.
 */
#include "tools/ranking/format_game_level.h"

#include <gtest/gtest.h>

#include "board/model/level_validator.h"
#include "framework/data/json_util.h"
#include "tools/base/temp_folder.h"

namespace tools {
namespace {

// Lays rows of 16 on one layer, two units apart so that no tiles overlap: tile 16 starts the
// second row at 0, 2, and tile 147 lands at 6, 18.
GameLevel Board(int tiles) {
  GameLevel level;
  level.cardList = EntryList{};
  for (int i = 0; i < tiles; ++i) level.cardList->push_back({2 * (i % 16), 2 * (i / 16), 0});
  return level;
}

struct Formatted {
  std::optional<GameLevel> level;
  std::vector<std::string> errors;
};

// The source is overwritten on each call, so one folder serves many cases. The output is named
// after row.id, not after the source.
Formatted Format(const TempFolder& dir, const GameLevel& source, RankLevel row) {
  WriteTextAtomic(dir / "src/level_9.txt", JsonUtil::SerializeObjToJson(source));
  Formatted out;
  out.level = FormatGameLevel(row.id, row.prop, dir / "out", dir / "src/level_9.txt", row,
                              [&](const std::string& m) { out.errors.push_back(m); });
  return out;
}

TEST(FormatGameLevel, PropTilesFollowTheTileCount) {
  TempFolder dir;
  struct Case {
    int tiles;
    bool prop;
    int hint, bomb, gold;
  };
  // Each row leaves 144 plain tiles once the props are taken off: 148 - 4, 160 - 16, 150 - 6, 146
  // - 2 and 144 - 0.
  const Case cases[] = {
      {148, true, 0, 0, 4},  {160, true, 4, 0, 12}, {150, false, 2, 2, 2},
      {146, false, 2, 0, 0}, {144, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    GameLevel source = Board(c.tiles);
    Formatted f = Format(dir, source, {.id = 5, .prop = c.prop});
    ASSERT_TRUE(f.level) << c.tiles << (f.errors.empty() ? "" : f.errors[0]);
    EXPECT_EQ(f.level->HintSize, c.hint) << c.tiles;
    EXPECT_EQ(f.level->BombSize, c.bomb) << c.tiles;
    EXPECT_EQ(f.level->GoldFishSize, c.gold) << c.tiles;
    std::string written = *ReadText(dir / "out/level_5.txt");
    EXPECT_TRUE(LevelValidator::CheckText(written, "level_5.txt").empty()) << written;
  }
  // One tile short of 148, the smallest board above that passes with the prop flag.
  Formatted few = Format(dir, Board(147), {.id = 6, .prop = true});
  EXPECT_FALSE(few.level);
  EXPECT_EQ(few.errors, std::vector<std::string>{"道具块不足"});
  EXPECT_FALSE(std::filesystem::exists(dir / "out/level_6.txt"));
}

TEST(FormatGameLevel, RefusesWhatTheBoardWouldRefuse) {
  TempFolder dir;
  // 145 tiles without the prop flag: two hint tiles leave 143 plain tiles, an odd count.
  Formatted odd = Format(dir, Board(145), {.id = 7});
  EXPECT_FALSE(odd.level);
  ASSERT_EQ(odd.errors.size(), 1u);
  // Looks for a part of the message, since more text may stand around it.
  EXPECT_NE(odd.errors[0].find("关卡不能玩"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "out/level_7.txt"));
  // A missing or unreadable source says so.
  std::vector<std::string> errors;
  RankLevel row{.id = 8};
  EXPECT_FALSE(FormatGameLevel(8, false, dir / "out", dir / "none.txt", row,
                               [&](const std::string& m) { errors.push_back(m); }));
  // Ends before its closing brace and gives a number where a list belongs.
  WriteTextAtomic(dir / "bad.txt", "{\"cardList\": 3");
  EXPECT_FALSE(FormatGameLevel(8, false, dir / "out", dir / "bad.txt", row,
                               [&](const std::string& m) { errors.push_back(m); }));
  EXPECT_EQ(errors.size(), 2u);
}

TEST(FormatGameLevel, GoalsElevatorsAndTheCompactForm) {
  TempFolder dir;
  GameLevel source = Board(148);
  source.targetCardPosList = EntryList{{0, 0, 0}, {2, 0, 0}};
  source.autoClearTargetPosList = EntryList{{4, 0, 0, 1, 1, 1}, {6, 0, 0, 1, 1, 1}};
  source.coveredCardPosList = EntryList{{8, 0, 0}};
  source.fixedCardPosList = EntryList{};
  // The upper cell is listed first on purpose; the result must start with the one on layer 0.
  source.upDownCardPosList = EntryList{{10, 0, 2, 1, 1}, {10, 0, 0, 1, 1}};
  source.fileName = "level_9";
  Formatted f = Format(dir, source, {.id = 3, .goal = "贝壳琥珀河豚", .num = 8, .updown = true});
  ASSERT_TRUE(f.level) << (f.errors.empty() ? "" : f.errors[0]);
  EXPECT_EQ(f.level->FlyCardSize, 8);
  EXPECT_EQ(f.level->upDownCardPosList->front(), (IntList{10, 0, 0, 1, 1}));
  std::string text = *ReadText(dir / "out/level_3.txt");
  // coveredCardPosList and fileName were filled in the source, so they must be dropped, not just
  // skipped for being empty.
  for (const char* absent :
       {"coveredCardPosList", "fixedCardPosList", "fileName", "valueList", "ComboSize", "null"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  // Difficulty 1 is written out here, while WriteCompact leaves that value out.
  EXPECT_NE(text.find("\"difficulty\":1"), std::string::npos);

  // The row asks for a goal that the board has no tiles for, and the message names the lacking
  // kind.
  Formatted missing = Format(dir, Board(148), {.id = 4, .goal = "多层"});
  EXPECT_EQ(missing.errors, std::vector<std::string>{"多层块不足"});
  Formatted noLift = Format(dir, Board(148), {.id = 4, .updown = true});
  EXPECT_EQ(noLift.errors, std::vector<std::string>{"升降块不足"});
}

}  // namespace
}  // namespace tools
