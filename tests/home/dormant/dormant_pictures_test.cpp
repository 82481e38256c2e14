// Draws the switched-off features as a test scene would show them and
// writes each to the test's temporary folder, to be looked at and compared
// with the reference pictures; fails on any sprite the layouts ask for and
// the art lacks.
#include <gtest/gtest.h>

#include <filesystem>

#include "aquarium/prototypes/fish_bank.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/host/app.h"
#include "framework/data/data_manager.h"
#include "framework/ui/kit/kit.h"
#include "home/dormant/achievement_item.h"
#include "home/dormant/award_box_open.h"
#include "home/dormant/coin_shop_mul_adapter.h"
#include "home/dormant/dormant_fixture.h"
#include "home/dormant/obj_player_level.h"
#include "home/dormant/quest_item.h"

namespace {

// Adds a drawing host to the shared fixture. The fixture's own set-up runs only once the host is
// known to be open, and the missing-sprite count is taken last, so that only what a test itself
// asks for is held against it.
struct DormantPictures : DormantFixture {
  static void SetUpTestSuite() {
    opened = host::App::Get().Open(
        {.size = {540, 960}, .headless = true, .atlasDir = std::string(LUMBREL_BUILD_ASSETS) + "/Atlases"});
  }
  void SetUp() override {
    if (!opened) GTEST_SKIP() << "no GL ES 3.0 here";
    DormantFixture::SetUp();
    missingBefore = gfx::MissingCount();
  }
  // Lets the animations run for the settle time, draws one frame and saves it under the given
  // name. The count is compared with the one from SetUp, so a sprite missing in a test's first
  // picture also fails its later ones. A failed capture returns from this helper only; the test
  // goes on.
  void Picture(const std::string& name, float settle = 0.5f) {
    Run(settle);
    host::App::Get().DrawFrame();
    auto dir = std::filesystem::path(::testing::TempDir()) / "dormant_pictures";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(gfx::Renderer::Get().Capture((dir / (name + ".png")).string()));
    EXPECT_EQ(gfx::MissingCount(), missingBefore) << name;
  }
  static inline bool opened = false;
  int missingBefore = 0;
};

TEST_F(DormantPictures, AwardBox) {
  Player().ReceivedAwardStar = 2;
  auto& box = AwardBoxOpen::Build(*screen);
  Frames(1);
  box.OnShow();
  Picture("award_box_open", 3.5f);
  box.OnBtnClaimClick();
  Picture("award_box_claim", 0.5f);
}

TEST_F(DormantPictures, BanksAndRows) {
  Node& page = kit::Place(*screen, "Page", 0, 0, {1080, 1920});
  auto& widget = FishBank::Build(page, 0, 300);
  Frames(1);
  widget.Show();
  widget.AddDiamond(3, page.LocalToWorld({-300, -100, 0}));
  AchievementConfig config{1, QuestType::CardPair, 30, 20, 15, {5, 10}, "Match 10 pairs"};
  // With one reward already collected, 12 is measured against the second target, 10, so this row
  // offers its reward. The next row has collected none and stands at 3 of 5.
  AchievementItem::Build(page, -120).InitUI({config, {1, 12, 1}}, nullptr, nullptr);
  AchievementItem::Build(page, -340).InitUI({config, {1, 3, 0}}, nullptr, nullptr);
  QuestData quest{{3, QuestType::UseProp, QuestCycleType::Day, 4, 10, "Use 4 props"}, {3, 4, true}};
  QuestItem::Build(page, -560).InitUI(quest, nullptr, nullptr);
  PlayerlevelTemplate row;
  row.ReadData("1|5|2|0|True|");
  // The row read above is for level 5, so a player at level 3 sees it locked.
  Player().PlayerLevel = 3;
  ObjPlayerLevel::Build(page).SetData(row, {0, 0, 0}, nullptr);
  page.Find("ObjPlayerLevel")->localPosition = {0, -790, 0};
  Picture("banks_and_rows", 2.f);
}

// The three-template shop list: a bundle row, a coin row and a life row.
TEST_F(DormantPictures, ShopList) {
  // Searches by the row's own name, not by the map's key, and gives a null pointer when no row has
  // it.
  auto row = [](std::string_view name) {
    for (const auto& [key, r] : DataManager::GetIapTemplates())
      if (r->name == name) return r;
    // Spelled out as a typed pointer because all returns of a lambda without a declared return
    // type must agree; a plain nullptr would not compile.
    return std::shared_ptr<IapTemplate>();
  };
  auto gift = std::make_shared<CoinShopItemGiftPackModel>();
  gift->ItemData = {CoinShopItemType::GiftPack, row("GiftPack1")};
  auto coins = std::make_shared<CoinShopItemDiamondModel>();
  for (const char* name : {"Coin200", "Coin1000", "Coin2000"})
    coins->ItemDatas.emplace_back(CoinShopItemType::Coin, row(name));
  auto lives = std::make_shared<CoinShopItemLifePowerModel>();
  lives->ItemDatas.emplace_back(CoinShopItemType::Coin, row("Coin5000"));
  // A default item with no catalogue row takes the second place.
  lives->ItemDatas.emplace_back();
  Node& page = kit::Place(*screen, "Page", 0, 0, {1080, 1920});
  CoinShopMulAdapter& list = CoinShopMulAdapter::Build(page, {900.f, 1400.f});
  Frames(1);
  list.SetItems({gift, coins, lives});
  Picture("shop_list");
}

}  // namespace
