/*
 * Checks the level tool's rules on small generated layouts: which tiles are covered, how a layout
 * is centred, how surplus tiles become prop tiles, and how files are saved and cleared.
 * Coordinates count half tiles, so neighbours in a row stand 2 apart. Tests that need a tool give
 * it a temporary folder, so nothing outside that folder should change.
 */
#include "tools/base/create_level_ui_base.h"

#include <gtest/gtest.h>

#include "framework/data/json_util.h"
#include "tools/base/temp_folder.h"

namespace tools {
namespace {

Layout Row(int count, int layer = 0) {
  Layout l;
  for (int i = 0; i < count; ++i) l.push_back(At(2 * i, 0, layer));
  return l;
}

GameLevel LevelOf(int tiles) {
  GameLevel level;
  level.cardList = Layout{};
  // Rows hold 20 tiles: 148 tiles make seven full rows and one of 8, at y = 14.
  for (int i = 0; i < tiles; ++i) level.cardList->push_back(At(2 * (i % 20), 2 * (i / 20), 0));
  return level;
}

TEST(CreateLevelUIBase, CoverRuleNeedsBothSidesOnALayerAndAnyOverlapAbove) {
  const Pos tile = At(0, 0, 0);
  struct Case {
    Layout others;
    int layers;
    bool covered;
  };
  // On its own layer a tile is blocked only with neighbours at both x - 2 and x + 2, even when
  // they are half a tile off in y. From above, one overlapping tile is enough; at (2, 0, 1) it
  // only touches the edge.
  const Case cases[] = {
      {{At(2, 1, 0), At(-2, -1, 0)}, 1, true},
      {{At(2, 1, 0)}, 1, false},
      {{At(1, -1, 1)}, 2, true},
      {{At(2, 0, 1)}, 2, false},
      {{At(1, -1, 1)}, 1, false},  // the layer above is not examined
  };
  for (const Case& c : cases) {
    Layout layout = c.others;
    // The tile is part of the layout it is checked against, so it must not count as covering
    // itself.
    layout.push_back(tile);
    EXPECT_EQ(CreateLevelUIBase::CheckCovered(layout, tile, c.layers), c.covered);
  }
  Layout three = Row(3);
  // The tiles stand at x = 0, 2 and 4; only the middle one is shut in from both sides.
  EXPECT_EQ(CreateLevelUIBase::GetAllShowedPosition(three, 1), (Layout{At(0, 0, 0), At(4, 0, 0)}));
}

TEST(CreateLevelUIBase, CentringTruncatesTowardZero) {
  Layout a{At(0, 0, 0), At(15, 0, 0)};
  CreateLevelUIBase::OffsetMove(a, true, true);
  // The middle of 0 and 15 is 7.5, cut to a shift of -7. Below, the middle of -3 and 0 is -1.5,
  // which gives a shift of +1, not +2, and y stays because its flag is false.
  EXPECT_EQ(a, (Layout{At(-7, 0, 0), At(8, 0, 0)}));
  Layout b{At(-3, 4, 0), At(0, 4, 0)};
  CreateLevelUIBase::OffsetMove(b, true, false);
  EXPECT_EQ(b, (Layout{At(-2, 4, 0), At(1, 4, 0)}));
}

TEST(CreateLevelUIBase, PropTilesCoverTheExcessAndRefuseAnOddOne) {
  TempFolder dir;
  CreateLevelUIBase tool({dir.Path(), dir / "pv"}, 7);
  // The loop variable is not passed on: each pass draws again from the same tool, so the split
  // must hold for many draws.
  for (int seed = 0; seed < 50; ++seed) {
    GameLevel level = LevelOf(148);
    ASSERT_TRUE(tool.SetPropsSize(level));
    // The excess is counted over 144 tiles: 148 leaves 4 and 154 leaves 10.
    EXPECT_EQ(level.HintSize + level.BombSize, 4);
    EXPECT_EQ(level.GoldFishSize, 0);
    GameLevel big = LevelOf(154);
    ASSERT_TRUE(tool.SetPropsSize(big));
    EXPECT_EQ(big.HintSize + big.BombSize + big.GoldFishSize, 10);
    EXPECT_TRUE(big.GoldFishSize >= 4 && big.GoldFishSize % 2 == 0) << big.GoldFishSize;
  }
  // An excess of 3 cannot be handed out.
  GameLevel odd = LevelOf(147);
  EXPECT_FALSE(tool.SetPropsSize(odd));
  GameLevel tooMany = LevelOf(144 + 20);  // more than the bag holds
  EXPECT_FALSE(tool.SetPropsSize(tooMany));
  GameLevel plain = LevelOf(150);
  // Switched off, the call still succeeds but assigns nothing, although 150 tiles have an excess
  // of 6.
  tool.settings.AddPropsSize = false;
  EXPECT_TRUE(tool.SetPropsSize(plain));
  EXPECT_EQ(plain.HintSize + plain.BombSize + plain.GoldFishSize, 0);
}

TEST(CreateLevelUIBase, SavedLevelsAreSortedNamedByTagAndNeverOverwritten) {
  TempFolder dir;
  CreateLevelUIBase tool({dir.Path(), dir / "pv"}, 3);
  GameLevel level = LevelOf(148);
  // Reversed so that the order read back can only come from the sorting.
  std::reverse(level.cardList->begin(), level.cardList->end());
  ASSERT_EQ(tool.SaveGameLevel(level, 3), SaveResult::Written);
  ASSERT_TRUE(level.fileName);
  EXPECT_TRUE(level.fileName->starts_with("level_3"));
  size_t digits = level.fileName->size() - std::string("level_3").size();
  EXPECT_TRUE(digits >= 4 && digits <= 8) << *level.fileName;
  EXPECT_EQ(level.from, 3);
  std::optional<GameLevel> back = tool.GetLevel(*level.fileName);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->cardList, level.cardList);
  // The last row starts at (0, 14), where x - y is -14; no other tile has a lower value.
  EXPECT_EQ(back->cardList->front(), At(0, 14, 0));  // smallest x - y first

  // The bottom-view tag keeps the level's own name, and refuses one with a folder in it.
  GameLevel view = LevelOf(144);
  view.fileName = "level_77.txt";
  EXPECT_EQ(tool.SaveGameLevel(view, 6), SaveResult::Written);
  EXPECT_EQ(view.fileName, "level_77.txt");
  EXPECT_EQ(tool.SaveGameLevel(view, 6), SaveResult::Exists);
  view.fileName = "../escape.txt";
  EXPECT_EQ(tool.SaveGameLevel(view, 6), SaveResult::Refused);
  EXPECT_FALSE(std::filesystem::exists(dir.Path().parent_path() / "escape.txt"));
}

TEST(CreateLevelUIBase, ClearingLeavesTemplateSetsAndSubFolders) {
  TempFolder dir;
  CreateLevelUIBase tool({dir.Path(), dir / "pv"}, 1);
  dir.Write("Base/a.txt", "x");
  dir.Write("Other/b.txt", "x");
  dir.Write("Other/deep/c.txt", "x");
  // "Base" is a template set and keeps its file, while "Other" loses the files directly in it but
  // nothing deeper.
  tool.DeleteAllFile("Base");
  tool.DeleteAllFile("Other");
  EXPECT_TRUE(std::filesystem::exists(dir / "Base/a.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Other/b.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Other/deep/c.txt"));
  EXPECT_FALSE(CreateLevelUIBase::CheckLevelFile("LevelConfig.txt"));
  EXPECT_TRUE(CreateLevelUIBase::CheckLevelFile("level_1.txt"));
}

}  // namespace
}  // namespace tools
