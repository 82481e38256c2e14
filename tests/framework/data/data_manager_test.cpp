/*
 * Reads levels, build settings and the product catalogue the way the game does. The fixture writes
 * JSON into a temporary overlay and points the assets root at a folder it never creates, so a
 * level can come only from what a test wrote. The fail group picks the set: with 1, Release_A is
 * read first and Release is the fallback; with 2, the level comes from Release. The catalogue test
 * needs no fixture.
 */
#include "framework/data/data_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "framework/core/game_config.h"
#include "framework/core/resources.h"

namespace {
struct LevelRecord {
  int id = 0;
  int difficulty = 1;
  void Describe(json::Fields& f) {
    f("id", id);
    f("difficulty", difficulty);
  }
};

class Overlay : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's folder.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lumbrel-overlay-test-" + std::to_string(::getpid()));
  void SetUp() override {
    std::filesystem::create_directories(dir / "Levels/Release");
    std::filesystem::create_directories(dir / "Levels/Release_A");
    Resources::SetOverlay(dir);
    Resources::SetAssetsRoot(dir / "none");
    DataManager::failGroup = [] { return 1; };
  }
  void TearDown() override {
    Resources::SetOverlay({});
    Resources::SetAssetsRoot(LUMBREL_SOURCE_ASSETS);
    DataManager::failGroup = nullptr;
    std::filesystem::remove_all(dir);
  }
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before a loader reads it.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
};
}  // namespace

TEST_F(Overlay, LevelsComeFromTheGroupsSetWithAFallback) {
  Write("Levels/Release/level_0.json", R"({"id":99,"difficulty":2})");
  Write("Levels/Release/level_3.json", R"({"id":3,"difficulty":1})");
  Write("Levels/Release_A/level_3.json", R"({"id":3,"difficulty":3})");
  // The id -5 is clamped to 0, and level 0 was written only to Release, so group 1 has to fall
  // back to it.
  auto level = DataManager::GetReleaseLevel<LevelRecord>(-5);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->id, 0) << "the clamped id wins over the file's";
  EXPECT_EQ(DataManager::GetReleaseLevel<LevelRecord>(3)->difficulty, 3);
  DataManager::failGroup = [] { return 2; };
  EXPECT_EQ(DataManager::GetReleaseLevel<LevelRecord>(3)->difficulty, 1);
  EXPECT_FALSE(DataManager::GetReleaseLevel<LevelRecord>(7)) << "a missing level gives nothing";
  Write("Levels/Release/level_8.json", "{broken");
  EXPECT_FALSE(DataManager::GetReleaseLevel<LevelRecord>(8)) << "an unreadable level gives nothing";
  Write("Levels/Release/level_9.json", R"({"id":)" + std::string(50000, '[') + std::string(50000, ']') + "}");
  EXPECT_FALSE(DataManager::GetReleaseLevel<LevelRecord>(9)) << "a level nested without end is unreadable";
  EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
}

TEST_F(Overlay, BuildSettingsNestedWithoutEndAreTheBuiltInOnes) {
  // The version stands before the deep nesting, so a reader that kept what it had already parsed
  // would report 9.9.9.
  Write("BuildSettings.json",
        R"({"Version":"9.9.9","TimeServers":)" + std::string(50000, '[') + std::string(50000, ']') + "}");
  BuildSettings::Reload();
  EXPECT_EQ(BuildSettings::Get().Version, BuildSettings{}.Version);
  Resources::SetOverlay({});
  Resources::SetAssetsRoot(LUMBREL_SOURCE_ASSETS);
  // The settings outlive the fixture, so they are read again once the real assets are back;
  // otherwise later tests would see the defaults.
  BuildSettings::Reload();
}

// The group decides which set is read, so a loader without it must not guess.
TEST_F(Overlay, ALevelReadBeforeTheGroupIsInstalledIsAFault) {
  Write("Levels/Release/level_3.json", R"({"id":3})");
  DataManager::failGroup = nullptr;
  EXPECT_THROW(DataManager::GetReleaseLevel<LevelRecord>(3), std::logic_error);
}

TEST(Catalogue, ProductsPricesAndTheAdOffer) {
  const auto& all = DataManager::GetIapTemplates();
  ASSERT_EQ(all.size(), 14u);
  EXPECT_EQ(&all, &DataManager::GetIapTemplates());
  EXPECT_EQ(all[7].first, "ad_coin");
  EXPECT_EQ(all[7].second->productId, "");
  // The ad_coin entry above has an empty id, so a plain comparison would return it here.
  EXPECT_EQ(DataManager::FindByProductId(""), nullptr) << "an empty id matches no entry";
  EXPECT_EQ(DataManager::GetPrice("lbr_nothing"), 0.f);
  EXPECT_FLOAT_EQ(DataManager::GetPrice("lbr_bundle_10"), 9.99f);
  auto bundle = DataManager::FindByProductId("lbr_bundle_40");
  // The two lists run in step: item 2 comes with 6500 and item 12 with 1440.
  EXPECT_EQ(bundle->itemID, (std::vector<int>{2, 111, 114, 116, 100, 103, 102, 12}));
  EXPECT_EQ(bundle->itemNum, (std::vector<int>{6500, 24, 24, 24, 24, 24, 24, 1440}));
  EXPECT_EQ(DataManager::FindByProductId("lbr_diamond_2")->itemNum, std::vector<int>{200});
  EXPECT_EQ(DataManager::PropPrice(PropType::LightningCard), 200);
}
