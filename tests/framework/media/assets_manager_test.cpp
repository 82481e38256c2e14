/*
 * Checks the asset lookups against the tables they read: templates registered by key, sprites
 * named in the packed rows, and a pool of touch effects. Tests that go through the manager create
 * a Scene before they ask for the instance, and the sprite tests load the atlases before both.
 * Those tests also load their own copy of the rows and expect the manager to return the same
 * sprite pointer as a direct search of the atlases. A key without a row gives null, not a
 * substitute.
 */
#include "framework/media/assets_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/gfx/atlas.h"
#include "engine/scene/scene.h"

namespace {

TEST(AssetsManager, TemplatesByKeyAndNothingForAKeyWithoutARow) {
  Scene scene;
  AssetsManager& assets = AssetsManager::Instance();
  // The callback builds the fish under the parent it is given and returns it. Two keys are
  // registered and the second is asked for, so the name check proves a choice by key.
  assets.AddFish("Samurai", [](Node& parent) -> Node& { return parent.AddChild("Samurai"); });
  assets.AddFish("Cowboy", [](Node& parent) -> Node& { return parent.AddChild("Cowboy"); });
  Node& tank = scene.Create("Tank");
  Node* fish = assets.CreateFish("Cowboy", tank);
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->Name(), "Cowboy");
  EXPECT_EQ(assets.CreateFish("Nobody", tank), nullptr);
  EXPECT_EQ(assets.CreateCard(SpecialType::Bomb, tank), nullptr);
  EXPECT_EQ(assets.GetPropSprite(PropType::Piece), nullptr);
  EXPECT_EQ(assets.GetPropSprite(PropType::Piece, true), nullptr);
  EXPECT_EQ(assets.GetSpineAsset({1, 2}), nullptr);
}

TEST(AssetsManager, BackgroundsComeFromThePackedRows) {
  ASSERT_GT(gfx::LoadAtlases(LUMBREL_BUILD_ASSETS "/Atlases"), 0);
  Scene scene;
  AssetsManager& assets = AssetsManager::Instance();
  SpriteAssets rows = SpriteAssets::Load();
  ASSERT_EQ(rows._bgList.size(), 6u) << "one row per background of the aquarium's table";
  for (const SpriteAssets::BgConfig& row : rows._bgList) {
    const gfx::Sprite* sprite = assets.GetBgSprite(row.m_Id);
    ASSERT_NE(sprite, nullptr) << row.m_Id << " " << row.m_Sprite;
    EXPECT_EQ(sprite, gfx::FindSprite(row.m_Sprite));
  }
  // 6 equals the number of rows and -1 lies below zero; neither is clamped to a neighbouring
  // background.
  EXPECT_EQ(assets.GetBgSprite(6), nullptr);
  EXPECT_EQ(assets.GetBgSprite(-1), nullptr);
  EXPECT_EQ(assets.GetMapAreaSprite(0), nullptr) << "no map area has a picture";
}

// Every sprite lookup reads the packed rows' tables: props small and big,
// tile faces, win-streak levels clamped to 1..3, shop items by the
// catalogue's names; no egg has a picture.
TEST(AssetsManager, SpritesComeFromTheRowsOfEachTable) {
  // The lookups below are compared with FindSprite. If neither side had sprites to find, null
  // would equal null and the checks would pass without proving anything, so loading is asserted
  // first.
  ASSERT_GT(gfx::LoadAtlases(LUMBREL_BUILD_ASSETS "/Atlases"), 0);
  Scene scene;
  AssetsManager& assets = AssetsManager::Instance();
  SpriteAssets rows = SpriteAssets::Load();
  ASSERT_FALSE(rows.m_PropList.empty());
  for (const SpriteAssets::PropConfig& row : rows.m_PropList) {
    EXPECT_EQ(assets.GetPropSprite(row.m_PropType), gfx::FindSprite(row.m_Sprite)) << row.m_Sprite;
    EXPECT_EQ(assets.GetPropSprite(row.m_PropType, true), gfx::FindSprite(row.m_BigSprite))
        << row.m_BigSprite;
  }
  EXPECT_EQ(rows.m_PropCardList.size(), 6u);
  for (const SpriteAssets::PropCardConfig& row : rows.m_PropCardList)
    EXPECT_EQ(assets.GetPropCardSprite(row.m_PropType), gfx::FindSprite(row.m_Sprite)) << row.m_Sprite;
  EXPECT_EQ(assets.GetPropCardSprite(PropType::Hint), nullptr) << "a power-up that is no tile has no face";
  // Level 0 is raised to 1, 2 stays as it is and 7 is lowered to 3. Both places appear in the
  // cases, and the expected name follows the level alone.
  const std::tuple<int, WinStreakPlace, std::string> streaks[] = {
      {0, WinStreakPlace::Show, "icons/win_streak_1"},
      {2, WinStreakPlace::Result, "icons/win_streak_2"},
      {7, WinStreakPlace::Show, "icons/win_streak_3"}};
  for (const auto& [level, place, sprite] : streaks)
    EXPECT_EQ(assets.GetWinStreakSprite(level, place), gfx::FindSprite(sprite)) << level;
  for (const char* name : {"Coin200", "GiftPack4", "AdToCoin100", "NoAd2"})
    EXPECT_NE(assets.GetShopItemSprite(name), nullptr) << name;
  EXPECT_EQ(assets.GetShopItemSprite("GiftPack9"), nullptr);
  EXPECT_EQ(assets.GetShopItemSprite(""), nullptr);
  EXPECT_EQ(assets.GetEggSprite(EggLevel::Level2), nullptr);
  // The holders live under the manager's object.
  EXPECT_NE(assets.GetNode().Find("Asset")->Find("PrefabAssets")->Get<PrefabAssets>(), nullptr);
}

TEST(SpriteAssets, ALaterRowOfTheSameIdWins) {
  SpriteAssets rows;
  rows._bgList = {{1, "bg/lagoon"}, {2, "bg/kelp_forest"}, {1, "bg/pearl_cove"}};
  // SetUp turns the list into the map by id. Ids 1, 2, 1 leave two entries, and the third row
  // replaces the first one's sprite, so the order of the rows matters.
  rows.SetUp();
  EXPECT_EQ(rows.m_BgDic.size(), 2u);
  EXPECT_EQ(rows.m_BgDic.at(1), "bg/pearl_cove");
}

TEST(AssetsManager, TheTouchEffectIsPooled) {
  Scene scene;
  AssetsManager& assets = AssetsManager::Instance();
  int made = 0;
  assets.SetDownEffect([&](Node& parent) -> Node& {
    // Counts nodes built, not uses, which is how the checks below tell a reused effect from a new
    // one.
    ++made;
    return parent.AddChild("DownEffect");
  });
  Node& screen = scene.Create("Screen");
  Node* a = assets.UseDownEffect(screen);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(made, AssetsManager::kDownEffectsInAdvance) << "a few wait in advance";
  EXPECT_EQ(a->Parent(), &screen);
  EXPECT_TRUE(a->ActiveSelf());
  Node* b = assets.UseDownEffect(screen);
  assets.RecycleDownEffect(*a);
  EXPECT_FALSE(a->ActiveSelf()) << "given back, it waits switched off";
  // The effect just given back is the next one handed out, under the same pointer.
  EXPECT_EQ(assets.UseDownEffect(screen), a);
  assets.RecycleDownEffect(*b);
  assets.RecycleDownEffect(*a);
  // Each tap returns its effect before the next one asks. Earlier a and b were out together, so
  // the unchanged count also needs at least two effects made in advance.
  for (int tap = 0; tap < 10; ++tap) assets.RecycleDownEffect(*assets.UseDownEffect(screen));
  EXPECT_EQ(made, AssetsManager::kDownEffectsInAdvance) << "taps make no new effects";
}

}  // namespace
