/*
 * Follows a rank table from its text to a finished package. The table tests cover parsing, writing
 * and the goal lines; the RankBook tests put level texts with their pictures in a temporary
 * folder, read the table, and then package it or apply a preview. ReadRankLevelConfig comes before
 * either step. A bad row is reported through the callback and left out, while the good rows are
 * still packaged.
 */
#include "tools/ranking/rank_book.h"

#include <gtest/gtest.h>

#include "framework/data/json_util.h"
#include "tools/base/temp_folder.h"

namespace tools {
namespace {

// Writes a level and its picture side by side under the same name, as the book finds the level
// through its preview path. Targets take the first tiles and shells start at tile 20, so up to 20
// targets stay apart from the shells: 4 and 6 use tiles 0 to 3 and 20 to 25. The board needs at
// least 20 + autoClear tiles.
void PutLevel(const TempFolder& dir, const std::string& name, int tiles, int targets = 0, int autoClear = 0) {
  GameLevel level;
  level.cardList = EntryList{};
  for (int i = 0; i < tiles; ++i) level.cardList->push_back({2 * (i % 16), 2 * (i / 16), 0});
  if (targets)
    level.targetCardPosList = EntryList(level.cardList->begin(), level.cardList->begin() + targets);
  if (autoClear) {
    level.autoClearTargetPosList = EntryList{};
    for (int i = 0; i < autoClear; ++i) {
      IntList p = (*level.cardList)[static_cast<size_t>(20 + i)];
      level.autoClearTargetPosList->push_back({p[0], p[1], p[2], 1, 1, 1});
    }
  }
  WriteTextAtomic(dir / ("levels/" + name + ".txt"), JsonUtil::SerializeObjToJson(level));
  // Not a real picture; the tests ask only whether the file is there.
  WriteTextAtomic(dir / ("levels/" + name + ".png"), "png");
}

TEST(RankTable, ReadsAndWritesItsSevenFields) {
  std::string why;
  // Mixes what a reader must put up with: a CRLF line end, a blank line and two spellings of true.
  // Writing it back gives plain line ends, no blank line and "True" for both, while an empty num
  // stays empty.
  auto table = ParseRankTable(
      "id,d,goal,num,prop,updown,preview\r\n\n1,0,,,TRUE,,/a/level_1.png\n2,2,河豚,8,,true,\n", why);
  ASSERT_TRUE(table) << why;
  ASSERT_EQ(table->rows.size(), 2u);
  EXPECT_TRUE(table->rows[0].prop);
  EXPECT_EQ(table->rows[1].num, 8);
  EXPECT_EQ(WriteRankTable(*table),
            "id,d,goal,num,prop,updown,preview\n1,0,,,True,,/a/level_1.png\n2,2,河豚,8,,True,\n");
  // In turn: three fields where seven are needed, an id that is no number, a num with a letter
  // behind it, a prop that is neither true nor false, and an empty text.
  for (const char* bad : {"h\n1,2,3\n", "h\nx,0,,,,,p\n", "h\n1,0,,4x,,,p\n", "h\n1,0,,,maybe,,p\n", ""})
    EXPECT_FALSE(ParseRankTable(bad, why)) << bad;
  EXPECT_EQ(ParseFileName("/x/level_37_2.png"), "37");
  EXPECT_EQ(ParseFileName("level_37.png"), "37");
}

TEST(RankTable, GoalLines) {
  GameLevel level;
  level.cardList = EntryList(144, IntList{0, 0, 0});
  level.HintSize = 2;
  level.BombSize = 2;
  // Difficulty 0 comes out as 1 in the line. The plain goal has code 0 and counts the tiles left
  // after the props: 144 - 2 - 2 = 140.
  TData plain = TData::ForDifficulty(0);
  plain.AddGoals(level);
  EXPECT_EQ(plain.Line(), "1,0,140");
  level.autoClearTargetPosList = EntryList(6, IntList{0, 0, 0, 1, 1, 1});
  level.targetCardPosList = EntryList(4, IntList{0, 0, 0});
  // Two goals share the line: shells as code 2 with 6, target tiles as code 1 with 4. The commas
  // inside the fields are why the fields are quoted.
  TData two = TData::ForDifficulty(2);
  two.AddGoals(level);
  EXPECT_EQ(two.Line(), "\"2\",\"2,1\",\"6,4\"");
  EXPECT_EQ(TData::ForDifficulty(3).Line(), "3,,");
}

TEST(RankBook, PackagesEveryGoodRowAndReportsTheRest) {
  TempFolder dir;
  PutLevel(dir, "level_11", 148, 4, 6);
  PutLevel(dir, "level_12", 145);  // an odd count of plain tiles: refused
  std::string levels = (dir / "levels").string();
  // One row of each sort: a good level, one the formatter refuses, and one with no preview path.
  dir.Write("RankLevel/level_config_3.txt", "header\n1,2,贝壳琥珀,,,," + levels + "/level_11.png\n2,0,,,,," +
                                                levels + "/level_12.png\n3,1,,,,,\n");
  std::vector<std::string> errors;
  RankBook book(dir / "RankLevel", [&](const std::string& m) { errors.push_back(m); });
  // Names the output folder; setting it keeps the paths below independent of the day.
  book.date = "260101";
  ASSERT_TRUE(book.ReadRankLevelConfig());
  ASSERT_TRUE(book.WriteRankLevelConfig(false));
  // The one message belongs to the refused level; the row without a preview is passed over in
  // silence.
  EXPECT_EQ(errors.size(), 1u);
  auto all = dir / "RankLevel/260101/all";
  EXPECT_TRUE(std::filesystem::exists(dir / "RankLevel/260101/level_1.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "RankLevel/260101/level_2.txt"));
  EXPECT_TRUE(std::filesystem::exists(all / "level_1.png"));
  // Each table row keeps its line, even when its level is left out, so line n still belongs to row
  // n. The two rows without a level have empty goals, and difficulties 0 and 1 both read 1.
  EXPECT_EQ(*ReadText(all / "target_config_3.csv"), "\"2\",\"2,1\",\"6,4\"\n1,,\n1,,\n");
  EXPECT_EQ(*ReadText(all / "level_config_3.txt"), *ReadText(dir / "RankLevel/level_config_3.txt"));
}

// A level whose preview picture is gone is not packaged: the package would
// list it blank. The message names it, and the run reports the failure.
TEST(RankBook, ALevelWithoutItsPreviewIsReportedAndLeftOut) {
  TempFolder dir;
  PutLevel(dir, "level_11", 148);
  PutLevel(dir, "level_12", 148);
  // The level text stays and is valid, so the lost picture is the sole reason for refusing row 2.
  std::filesystem::remove(dir / "levels/level_12.png");
  std::string levels = (dir / "levels").string();
  dir.Write("RankLevel/level_config_3.txt",
            "header\n1,0,,,,," + levels + "/level_11.png\n2,0,,,,," + levels + "/level_12.png\n");
  std::vector<std::string> errors;
  RankBook book(dir / "RankLevel", [&](const std::string& m) { errors.push_back(m); });
  book.date = "260101";
  ASSERT_TRUE(book.ReadRankLevelConfig());
  ASSERT_TRUE(book.WriteRankLevelConfig(false));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("关卡 2: 预览图缺失"), std::string::npos) << errors[0];
  EXPECT_TRUE(std::filesystem::exists(dir / "RankLevel/260101/level_1.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "RankLevel/260101/level_2.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "RankLevel/260101/all/level_2.png"));
}

TEST(RankBook, APreviewNeedsAPathAndChangesTheTableOnlyOnSuccess) {
  TempFolder dir;
  PutLevel(dir, "level_11", 148);
  PutLevel(dir, "level_12", 145);
  const std::string table = "header\n1,0,,,,,\n";
  dir.Write("RankLevel/level_config_3.txt", table);
  std::vector<std::string> errors;
  RankBook book(dir / "RankLevel", [&](const std::string& m) { errors.push_back(m); });
  ASSERT_TRUE(book.ReadRankLevelConfig());
  EXPECT_FALSE(book.ApplyPreview(0, ""));
  EXPECT_FALSE(book.ApplyPreview(0, (dir / "levels/level_12.png").string()));
  // Neither failed call may leave a trace: the table on disk and the row in memory are both
  // compared.
  EXPECT_EQ(*ReadText(dir / "RankLevel/level_config_3.txt"), table);
  EXPECT_EQ(book.Table().rows[0].preview, "");
  // One message for the empty path and one for the 145 tiles, an odd count.
  EXPECT_EQ(errors.size(), 2u);
  ASSERT_TRUE(book.ApplyPreview(0, (dir / "levels/level_11.png").string()));
  EXPECT_NE(ReadText(dir / "RankLevel/level_config_3.txt")->find("level_11.png"), std::string::npos);
  // The cached copy is named after the row id, 1, and not after the source level_11.
  EXPECT_TRUE(std::filesystem::exists(dir / "RankLevel/cache/level_1.png"));
  // A file whose name merely holds "png" keeps its name apart from the extension.
  EXPECT_EQ(RankBook::LevelFileOf("/pngs/level_png.png"), std::filesystem::path("/pngs/level_png.txt"));
  EXPECT_FALSE(
      RankBook(dir / "nowhere", [&](const std::string& m) { errors.push_back(m); }).ReadRankLevelConfig());
}

}  // namespace
}  // namespace tools

namespace tools {
namespace {

TEST(RankBook, TheShippedSampleTablePackages) {
  TempFolder dir;
  // Works on a copy, since packaging writes its output beneath the RankLevel folder.
  std::filesystem::copy(std::filesystem::path(LUMBREL_SOURCE_ASSETS).parent_path() / "src/tools/samples",
                        dir.Path(), std::filesystem::copy_options::recursive);
  // The current folder belongs to the whole process, so the end of the test moves it away from the
  // copy again.
  std::filesystem::current_path(dir.Path());
  std::vector<std::string> errors;
  RankBook book(dir / "RankLevel", [&](const std::string& m) { errors.push_back(m); });
  book.date = "250101";
  ASSERT_TRUE(book.ReadRankLevelConfig());
  ASSERT_TRUE(book.WriteRankLevelConfig(false));
  EXPECT_TRUE(errors.empty());
  // One line for each sample row: 12 plain tiles, then 2 target tiles, then 144 plain tiles at
  // difficulty 2.
  EXPECT_EQ(*ReadText(dir / "RankLevel/250101/all/target_config_3.csv"), "1,0,12\n1,1,2\n2,0,144\n");
  std::filesystem::current_path(std::filesystem::temp_directory_path());
}

}  // namespace
}  // namespace tools
