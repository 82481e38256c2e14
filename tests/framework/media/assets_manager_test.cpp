#include "framework/media/assets_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace {

TEST(AssetsManager, TemplatesByKeyAndNothingForAKeyWithoutARow) {
  Scene scene;
  AssetsManager& assets = AssetsManager::Instance();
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

TEST(AssetsManager, TheTouchEffectIsPooled) {
  Scene scene;
  AssetsManager& assets = AssetsManager::Instance();
  int made = 0;
  assets.SetDownEffect([&](Node& parent) -> Node& {
    ++made;
    return parent.AddChild("DownEffect");
  });
  Node& screen = scene.Create("Screen");
  Node* a = assets.UseDownEffect(screen);
  ASSERT_NE(a, nullptr);
  assets.RecycleDownEffect(*a);
  EXPECT_EQ(assets.UseDownEffect(screen), a);
  EXPECT_EQ(made, 1);
}

}  // namespace
