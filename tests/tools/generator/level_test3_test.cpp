/*
 * Runs the level generator's helpers on small hand-made layouts and its versioned generators end
 * to end into temp folders. A generator returns a run object that does its work in steps, so tests
 * call Step until it returns false, or up to a limit, and then read the files back. Layout tests
 * compare tile positions directly, while file tests parse the output and check counts, symmetry,
 * overlap or the level validator's verdict. Settings and output paths must be in place before the
 * run is stepped.
 */
#include "tools/generator/level_test3.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/model/level_validator.h"
#include "framework/data/json_util.h"
#include "tools/base/temp_folder.h"

namespace tools {
namespace {

// Drops the layer and sorts by x, then y, so comparisons ignore the order of creation and the
// height. Duplicates stay in, so two tiles on one point still show up as two entries.
std::vector<std::pair<int, int>> Points(const Layout& l) {
  std::vector<std::pair<int, int>> p;
  for (const Pos& t : l) p.emplace_back(X(t), Y(t));
  std::sort(p.begin(), p.end());
  return p;
}

TEST(LevelTest3, SymmetricRemovalTakesEveryMirrorPoint) {
  TempFolder dir;
  LevelTest3 tool({dir.Path(), dir / "pv"}, 1);
  Layout quad{At(-3, 4, 0), At(3, 4, 0), At(-3, -4, 0), At(3, -4, 0), At(0, 6, 0)};
  // These four are mirror images of one another across both axes, so removing one group empties
  // the layout.
  Layout single{At(-3, 4, 0), At(3, 4, 0), At(-3, -4, 0), At(3, -4, 0)};
  tool.RemoveItems(RemoveType::TBLR, single, 1, 2);
  EXPECT_TRUE(single.empty());
  // A tile at x 0 is its own left-right mirror, so the group is this one tile.
  Layout lr{At(0, 6, 0)};
  tool.RemoveItems(RemoveType::LR, lr, 1, 2);
  EXPECT_TRUE(lr.empty());
  Layout none = quad;
  tool.RemoveItems(RemoveType::NONE, none, 3, 4);
  EXPECT_EQ(none, quad);
}

TEST(LevelTest3, CountAndFreeTilesDecideAcceptance) {
  TempFolder dir;
  LevelTest3 tool({dir.Path(), dir / "pv"}, 1);
  Layout row;
  // Four rows of 37 make 148; rows lie 4 apart in y, twice the spacing of neighbours in x.
  for (int i = 0; i < 148; ++i) row.push_back(At(2 * (i % 37), 2 * (i / 37) * 2, 0));
  EXPECT_TRUE(tool.CheckCountProper(row, 1, true));
  row.pop_back();
  EXPECT_FALSE(tool.CheckCountProper(row, 1, true));
  // With Fixed off, counts other than 148 can pass if they are even: 147 still fails, 146 is
  // accepted.
  tool.settings.Fixed = false;
  EXPECT_FALSE(tool.CheckCountProper(row, 1, true));  // 147 is odd
  row.pop_back();
  EXPECT_TRUE(tool.CheckCountProper(row, 1, true));
  // 148 tiles in two rows, one on the other: only the two ends of the top row are free.
  Layout twoRows;
  for (int layer = 0; layer < 2; ++layer)
    for (int i = 0; i < 74; ++i) twoRows.push_back(At(2 * i, 0, layer));
  tool.settings.Fixed = true;
  EXPECT_EQ(LevelTest3::GetAllShowedPosition(twoRows, 2).size(), 2u);
  // The count is the accepted 148 again, so the refusal comes from having just two free tiles.
  EXPECT_FALSE(tool.CheckCountProper(twoRows, 2, true));
}

TEST(LevelTest3, CurrentVersionWritesItsGridFile) {
  TempFolder dir;
  LevelTest3 tool({dir.Path(), dir / "pv"}, 11);
  tool.settings.CreateCount = 1;
  auto run = tool.V9();
  // Step does the work and returns false at the end; the file is looked for only after that.
  while (run->Step()) {
  }
  auto folder = dir / "Rect8x9/CardCount_148/CardType_20";
  std::vector<std::filesystem::path> files = ListFiles(folder);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(files[0].filename().string().starts_with("Level_"));
  // The file carries the id in use while it was written, 2000; the counter has moved on to 2001 by
  // the end.
  EXPECT_TRUE(files[0].filename().string().ends_with("_2000.txt"));
  std::optional<V9LevelData> data = json::Read<V9LevelData>(*ReadText(files[0]));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->AllCount, 148);
  EXPECT_EQ(data->Step, 156);
  // Nine rows of eight numbers match the Rect8x9 folder. Each number is a stack's tile count, so
  // together they give AllCount, and a row reads the same both ways, as 1 2 3 4 4 3 2 1 would.
  ASSERT_EQ(data->TilesConfigList.size(), 9u);
  int sum = 0;
  for (const auto& row : data->TilesConfigList) {
    ASSERT_EQ(row.size(), 8u);
    for (int c : row) sum += c;
    EXPECT_EQ(row, std::vector<int32_t>(row.rbegin(), row.rend()));  // left-right symmetric stacks
  }
  EXPECT_EQ(sum, 148);
  EXPECT_EQ(tool.levelId, 2001);
}

TEST(LevelTest3, FirstVersionWritesPlayableLevels) {
  TempFolder dir;
  LevelTest3 tool({dir.Path(), dir / "pv"}, 5);
  tool.settings.CreateCount = 2;
  auto run = tool.V1();
  while (run->Step()) {
  }
  std::vector<std::filesystem::path> files = ListFiles(dir.Path());
  ASSERT_EQ(files.size(), 2u);
  for (const auto& file : files) {
    std::string text = *ReadText(file);
    // CheckText returns its complaints, so an empty result means the level passed.
    EXPECT_TRUE(LevelValidator::CheckText(text, file.string()).empty()) << text;
    GameLevel level = *JsonUtil::DeserializeJsonToObj<GameLevel>(text);
    EXPECT_EQ(level.cardList->size(), 148u);
    EXPECT_EQ(level.from, 1);
    EXPECT_EQ(level.HintSize + level.BombSize, 4);
  }
}

// What a generator writes, the game plays: a level the validator refuses is
// not written, and the run counts it.
TEST(LevelTest3, TheLevelCheckRefusesWhatTheGameWouldRefuse) {
  TempFolder dir;
  LevelTest3 tool({dir.Path(), dir / "pv"}, 3);
  GameLevel level;
  level.cardList = Layout{};
  for (int i = 0; i < 148; ++i) level.cardList->push_back(At(2 * (i % 16), 2 * (i / 16), 0));
  GameLevel overlapping = level.Clone();
  // Replacing the last tile keeps the count at 148, so only the position can be at fault: (-1, 1)
  // is half a tile off and cuts into the tile at (0, 0).
  overlapping.cardList->back() = At(-1, 1, 0);
  EXPECT_EQ(tool.SaveGameLevel(overlapping, 4), SaveResult::Refused);
  EXPECT_EQ(tool.RefusedLevels(), 1);
  EXPECT_TRUE(ListFiles(dir.Path()).empty());
  EXPECT_EQ(tool.SaveGameLevel(level, 4), SaveResult::Written);
  EXPECT_EQ(tool.RefusedLevels(), 1);
  EXPECT_EQ(ListFiles(dir.Path()).size(), 1u);

  // A run counts its own refusals and writes only what passes.
  TempFolder out;
  LevelTest3 shapes({out.Path(), out / "pv"}, 7);
  shapes.settings.CreateCount = 3;
  auto run = shapes.V4();
  // The step limit keeps the test finite if the run goes on retrying; the checks below hold for
  // whatever has been written by then.
  for (int step = 0; step < 3000 && run->Step(); ++step) {
  }
  for (const auto& file : ListFiles(out.Path())) {
    std::string text = *ReadText(file);
    EXPECT_TRUE(LevelValidator::CheckText(text, file.string()).empty()) << text;
  }
  // Refusals depend on the layouts generated, so the progress text is checked only when there were
  // some.
  if (shapes.RefusedLevels() > 0)
    EXPECT_NE(run->Progress().find(fmt::format("{} refused by the level check", shapes.RefusedLevels())),
              std::string::npos)
        << run->Progress();
}

TEST(LevelTest3, StackingHelpers) {
  Layout column{At(0, 0, 0), At(0, 2, 0), At(0, 4, 0), At(0, 6, 0)};
  // Each new tile sits halfway over a pair: y 0 and 2 give 1, 4 and 6 give 5. No tile is used
  // twice, so 3 does not appear.
  EXPECT_EQ(Points(LevelTest3::GetRTList(column, 0, 1)), (std::vector<std::pair<int, int>>{{0, 1}, {0, 5}}));
  EXPECT_FALSE(LevelTest3::OffsetPositionHeight(static_cast<Direction>(7), At(0, 0, 0), 2, 2));
  TempFolder dir;
  LevelTest3 tool({dir.Path(), dir / "pv"}, 9);
  Layout base;
  for (int x = -4; x <= 4; x += 2)
    for (int y = 0; y < 8; ++y) base.push_back(At(x, 2 * y, 0));
  // Stacks tiles onto base in place, so the same layout is measured afterwards.
  tool.AddHighLevel(base);
  std::map<int, std::map<std::pair<int, int>, int>> height;  // |x| -> point -> height
  // A point's height is its top layer plus one, starting from the map's default 0. Grouping by |x|
  // puts columns -4 and 4 together: if one point there is 3 high, all 16 must be.
  for (const Pos& p : base)
    height[std::abs(X(p))][{X(p), Y(p)}] = std::max(height[std::abs(X(p))][{X(p), Y(p)}], L(p) + 1);
  for (const auto& [ax, points] : height) {
    int first = points.begin()->second;
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 5);
    for (const auto& [pt, hgt] : points) EXPECT_EQ(hgt, first);
  }
}

TEST(LevelTest3, ShapesLandWhereTheyShould) {
  // Starting from the tip at (4, 6), each column moves 2 right, begins 1 lower and holds one tile
  // more: 1, 2, 3. The order of tiles counts here, as the layouts are compared unsorted.
  EXPECT_EQ(LevelTest3::CreateView(Shape::Triangle1, 4, 6, 3, 2, 2),
            (Layout{At(4, 6, 0), At(6, 5, 0), At(6, 7, 0), At(8, 4, 0), At(8, 6, 0), At(8, 8, 0)}));
  // The position 9, 9 has no effect on the result: the diamond starts at x 0, with columns of 1,
  // 2, 3, 2 and 1 tiles.
  Layout diamond = LevelTest3::CreateView(Shape::Diamond1, 9, 9, 3, 2, 2);
  EXPECT_EQ(Points(diamond), (std::vector<std::pair<int, int>>{
                                 {0, 2}, {2, 1}, {2, 3}, {4, 0}, {4, 2}, {4, 4}, {6, 1}, {6, 3}, {8, 2}}));
  EXPECT_EQ(Points(LevelTest3::CreateView(Shape::View3, 6, 0, 3, 2, 2)),
            (std::vector<std::pair<int, int>>{{6, 1}, {6, 3}, {8, 0}, {8, 2}, {8, 4}, {10, 1}, {10, 3}}));
  // This shape yields no tiles for these arguments, so callers must cope with an empty layout.
  EXPECT_TRUE(LevelTest3::CreateView(Shape::View5, 0, 0, 3, 2, 2).empty());
}

TEST(LevelTest3, TilingWritesLargeMirroredBottomViews) {
  TempFolder dir;
  LevelTest3 tool({dir.Path(), dir / "pv"}, 1);
  tool.NewBottomPath = dir / "out";
  // The output folder is created before the run starts writing to it.
  std::filesystem::create_directories(tool.NewBottomPath);
  GameLevel single;
  single.cardList = Layout{At(0, 0, 0)};
  auto run = tool.CreateLevelV8({single});
  while (run->Step()) {
  }
  std::vector<std::filesystem::path> files = ListFiles(tool.NewBottomPath);
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(files.front().filename(), "level_1.txt");
  for (const auto& file : files) {
    GameLevel level = *JsonUtil::DeserializeJsonToObj<GameLevel>(*ReadText(file));
    EXPECT_GT(level.cardList->size(), 30u);
    for (const Pos& p : *level.cardList) {
      Layout others = *level.cardList;
      // A tile would intersect itself, so one copy of it is taken out first. Only one is erased,
      // so a duplicate on the same spot would still be caught.
      others.erase(std::find(others.begin(), others.end(), p));
      EXPECT_FALSE(HaveIntersection(others, p)) << file;
    }
  }
}

TEST(LevelTest3, LayerCheckFindsALayerLargerThanTheOneBelow) {
  GameLevel a;
  a.cardList = Layout{};
  for (int i = 0; i < 10; ++i) a.cardList->push_back(At(2 * i, 0, 0));
  // Twelve tiles over ten trigger the check; 12, 10 and 4 going up shrink at each layer and do
  // not.
  for (int i = 0; i < 12; ++i) a.cardList->push_back(At(2 * i, 0, 1));
  EXPECT_TRUE(LevelTest3::IsVacate(a));
  GameLevel b;
  b.cardList = Layout{};
  for (int i = 0; i < 12; ++i) b.cardList->push_back(At(2 * i, 0, 0));
  for (int i = 0; i < 10; ++i) b.cardList->push_back(At(2 * i, 0, 1));
  for (int i = 0; i < 4; ++i) b.cardList->push_back(At(2 * i, 0, 2));
  EXPECT_FALSE(LevelTest3::IsVacate(b));
}

}  // namespace
}  // namespace tools
