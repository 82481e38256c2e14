/*
 * Checks the shop's rows, what its cells draw, and how videos and purchases run through it. Hooks
 * stand in for the store and the reward video: the first only notes the product asked for, the
 * second pays at once. The store's answer is therefore a separate step, which a test plays by
 * firing IAP_Product. Ownership, removed ads and the day's video count come from saved data, so
 * they are set before the shop is opened, and a change is checked in a newly opened shop.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/gfx/atlas.h"
#include "engine/store/prefs.h"
#include "framework/core/event_manager.h"
#include "framework/data/status_manager.h"
#include "framework/startup/enter_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/home_fixture.h"
#include "home/panel_pop_package.h"
#include "home/panel_pop_purchase_message.h"
#include "home/panel_pop_shop.h"
#include "home/reward_video.h"
#include "home/store_purchase.h"

namespace {

struct Shop : HomeFixture {
  std::vector<std::string> started;
  int videos = 0;
  void SetUp() override {
    HomeFixture::SetUp();
    StorePurchaseHooks::Get().initiate = [this](std::string_view id, std::string_view) {
      started.emplace_back(id);
    };
    RewardVideoHook() = [this](std::string_view, RewardVideoHandler handler) {
      ++videos;
      handler(true);
    };
  }
  void TearDown() override {
    // Both hooks capture this fixture and outlive it, so they are emptied here. The queue's flag
    // is global too; left set, it would carry over into the next test.
    StorePurchaseHooks::Get() = {};
    RewardVideoHook() = {};
    CloseDialogs();
    AutoPopUIManager::Instance().IsNeedCheckPurchaseFinish = false;
    HomeFixture::TearDown();
  }
  PanelPopShop& Open() {
    auto& shop = UIManager::Instance().ShowUI<PanelPopShop>();
    // Lets the opening animation end before a test taps or measures.
    Run(0.6f);
    return shop;
  }
  CellCoinShopItem* CellNamed(PanelPopShop& shop, std::string_view name) {
    // Some rows carry no product data, hence the null check. The result is null when the shop has
    // no such row, and it belongs to the shop, so it is good only while that shop is open.
    for (CellCoinShopItem* cell : shop.Cells())
      if (cell->ItemData().IapData && cell->ItemData().IapData->name == name) return cell;
    return nullptr;
  }
  void Tap(ButtonTouchEffect& b) {
    b.GetButton().onClick();
    Frames(2);
  }
  void Purchase(bool success, const std::string& id) {
    GEvent_IAP_Product answer;
    answer.Success = success;
    answer.ProductId = id;
    EventManager::Instance().TriggerEvent("IAP_Product", answer);
  }
};

}  // namespace

TEST_F(Shop, RowsFollowOwnershipAndTheRemovalOfAds) {
  struct Case {
    bool ownsBeginner, adsRemoved;
    int rows;
  };
  // Thirteen rows in all; owning the beginner bundle takes away one and removed ads another, so
  // both together leave 11. The name checks below make sure it is the right row that went.
  for (Case c :
       {Case{false, false, 13}, Case{true, false, 12}, Case{false, true, 12}, Case{true, true, 11}}) {
    SCOPED_TRACE(testing::Message() << c.ownsBeginner << c.adsRemoved);
    Player().OwnerCoinShopNewerGiftPack = c.ownsBeginner;
    Prefs::Shared().SetInt(EnterManager::kRemoveAdKey, c.adsRemoved ? 1 : 0);
    auto& shop = Open();
    EXPECT_EQ(shop.RowCount(), c.rows);
    EXPECT_EQ(CellNamed(shop, "GiftPack4") != nullptr, !c.ownsBeginner);
    EXPECT_EQ(CellNamed(shop, "NoAd2") != nullptr, !c.adsRemoved);
    UIManager::Instance().CloseUI(&shop);
    Run(1.f);
  }
}

TEST_F(Shop, CellsDrawTheirRows) {
  auto& shop = Open();
  CellCoinShopItem* extra = CellNamed(shop, "GiftPack1");
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->TextPrice->GetText(), "$ 9.99");
  EXPECT_EQ(extra->TitleNameTxt->GetText(), "Extra Bundle");
  // Child 6 is the seventh slot of the bundle's row, and its label holds the time with a leading
  // space.
  EXPECT_EQ(extra->RectSub->Child(0)->Child(6)->Find("TxtBg/Text")->Get<Text>()->GetText(), " 6h");
  CellCoinShopItem* plain = CellNamed(shop, "NoAd1");
  CellCoinShopItem* bundle = CellNamed(shop, "NoAd2");
  EXPECT_TRUE(plain->RemoveAdCntant[0]->ActiveSelf());
  EXPECT_TRUE(bundle->RemoveAdCntant[1]->ActiveSelf());
  EXPECT_EQ(CellNamed(shop, "Coin1000")->RectMain->Find("Text")->Get<Text>()->GetText(), "x1,000 Coins");
  EXPECT_EQ(CellNamed(shop, "AdToCoin100")->TextPrice->GetText(), "Free");

  // Minutes are shown in the largest unit that fits and the rest is dropped: 90 minutes reads 1h,
  // and 1439, a minute short of a day, reads 23h.
  const std::pair<int, const char*> times[] = {
      {59, "59m"}, {60, "1h"}, {90, "1h"}, {1439, "23h"}, {2880, "2d"}};
  for (auto [minutes, text] : times) EXPECT_EQ(CellCoinShopItem::GetLifePowerTime(minutes), text);
}

// A coin pack shows the picture of its own product, so that the packs tell
// themselves apart, as the bundles do.
TEST_F(Shop, EachCoinPackShowsItsOwnPicture) {
  ASSERT_GT(gfx::LoadAtlases(LUMBREL_BUILD_ASSETS "/Atlases"), 0);
  auto& shop = Open();
  std::set<std::string> pictures;
  int packs = 0;
  for (CellCoinShopItem* cell : shop.Cells()) {
    const CoinShopItemData& data = cell->ItemData();
    if (data.ItemType != CoinShopItemType::Coin || !data.IapData) continue;
    ++packs;
    ASSERT_TRUE(cell->Img);
    const std::string& key = cell->Img->SpriteKey();
    EXPECT_TRUE(key.starts_with("icons/shop_")) << data.IapData->name << " shows " << key;
    pictures.insert(key);
  }
  // Guards the next check, which would also hold if no pack had been found at all.
  EXPECT_GE(packs, 6);
  EXPECT_EQ(int(pictures.size()), packs) << "two packs share a picture";
}

// A bundle's contents are drawn alike: the boosters that put tiles on the
// board show their plain mark there, as the other power-ups do, not a tile.
TEST_F(Shop, ABundleDrawsItsContentsAlike) {
  // HasSprite below can find only art that has been loaded.
  ASSERT_GT(gfx::LoadAtlases(LUMBREL_BUILD_ASSETS "/Atlases"), 0);
  auto& shop = Open();
  int slots = 0;
  for (CellCoinShopItem* cell : shop.Cells()) {
    const CoinShopItemData& data = cell->ItemData();
    if (data.ItemType != CoinShopItemType::GiftPack || !data.IapData) continue;
    Node& row = *cell->RectSub->Child(0);
    for (size_t i = 0; i < row.ChildCount(); ++i) {
      Node* icon = row.Child(i)->Find("ImgIcon");
      // A bundle may fill fewer slots than its row has; empty ones are switched off or have no
      // visible icon, and their sprite means nothing.
      if (!row.Child(i)->ActiveSelf() || !icon || !icon->ActiveInHierarchy()) continue;
      ++slots;
      const std::string& key = icon->Get<Image>()->SpriteKey();
      EXPECT_TRUE(gfx::HasSprite(key)) << data.IapData->name << " slot " << i;
      for (int tiles = 110; tiles <= 116; ++tiles)
        EXPECT_NE(key, "icons/prop_" + std::to_string(tiles)) << data.IapData->name << " slot " << i;
    }
  }
  // Fails if the filter above ever skips nearly everything, as the loop would then check nothing.
  EXPECT_GE(slots, 30);
}

// The list's first row, at rest, starts just under the ribbon, with no blank
// band between; rows fade out under strips that let taps through.
TEST_F(Shop, TheListStartsUnderTheRibbonAndFadesAtItsEdges) {
  auto& shop = Open();
  Node* content = shop.GetNode().Find("Content");
  ASSERT_TRUE(content);
  // A node's bottom and top edges in the space of `in`.
  auto edges = [](const Node& n, const Node& in) {
    Rect r = n.LocalRect();
    // Gives bottom first, then top, because y grows upwards. Going through world space makes edges
    // of nodes with different parents comparable.
    return std::pair{in.WorldToLocal(n.LocalToWorld({r.min, 0.f})).y,
                     in.WorldToLocal(n.LocalToWorld({r.max, 0.f})).y};
  };
  Node* ribbon = content->Find("Ribbon");
  Node* window = content->Find("Body/ScrollView");
  Node* rows = content->Find("Body/ScrollView/ItemsRect");
  ASSERT_TRUE(ribbon && window && rows);
  ASSERT_FALSE(shop.Cells().empty());
  // At rest the rows' top meets the window's top; the first row lies below
  // that by its place in the column (centred on the column's middle).
  const Node& first = *shop.Cells().front()->GetNode().Parent();
  // How far the first row's top lies below the column's top. For a column 1000 high and a row 200
  // high centred at 395, that is 500 - (395 + 100) = 5.
  float inColumn = rows->RectSize().y / 2.f - (first.localPosition.y + first.RectSize().y / 2.f);
  // Ribbon's bottom less the first row's top. With the ribbon ending at 500, the window's top at
  // 520 and the row 30 below it, the gap is 500 - 490 = 10; a negative gap would put the row
  // behind the ribbon.
  float gap = edges(*ribbon, *content).first - (edges(*window, *content).second - inColumn);
  EXPECT_GE(gap, 0.f) << "the first row starts under the ribbon";
  EXPECT_LT(gap, 30.f) << "a blank band lies between the ribbon and the first row";
  for (const char* name : {"FadeTop", "FadeBottom"}) {
    Node* fade = window->Find(name);
    ASSERT_TRUE(fade) << name;
    EXPECT_FALSE(fade->Get<Image>()->raycastTarget) << name;
  }
}

TEST_F(Shop, ThreeCoinVideosADayThenTimesFullUntilTheNextDay) {
  Player().Coins = 10;
  for (int i = 0; i < 3; ++i) {
    auto& shop = Open();
    CellCoinShopItem* video = CellNamed(shop, "AdToCoin100");
    EXPECT_EQ(video->TextAd->GetText(), fmt::format("Free({})", 3 - i));
    Tap(*video->BtnAd);
    // The video pays within the tap and the shop closes on it, so each round has to open a new
    // one.
    EXPECT_TRUE(shop.IsClosing());
    Run(1.f);
  }
  EXPECT_EQ(videos, 3);
  // The 10 coins from the start and three videos at 100 each.
  EXPECT_EQ(Player().Coins, 310);
  auto& shop = Open();
  CellCoinShopItem* video = CellNamed(shop, "AdToCoin100");
  EXPECT_EQ(video->TextAd->GetText(), "Times Full");
  // The button still takes the tap, but no video may start and no coins may come.
  Tap(*video->BtnAd);
  EXPECT_EQ(videos, 3);
  UIManager::Instance().CloseUI(&shop);
  Run(1.f);

  Clock::Get().Skip(86400);
  auto& tomorrow = Open();
  EXPECT_EQ(CellNamed(tomorrow, "AdToCoin100")->TextAd->GetText(), "Free(3)");
}

TEST_F(Shop, APriceStartsItsPurchaseAndAnyAnswerClosesTheShop) {
  auto& shop = Open();
  Tap(*CellNamed(shop, "Coin2000")->BtnPrice);
  Tap(*CellNamed(shop, "NoAd1")->BtnPrice);
  // Tapped prices reach the store by product id and in order; the row names used in CellNamed are
  // different from those ids.
  EXPECT_EQ(started, (std::vector<std::string>{"lbr_diamond_15", "lbr_noad_4"}));
  EXPECT_FALSE(shop.IsClosing()) << "the shop waits for the store";
  // Even a failed answer for one of the two started purchases is enough to close the shop.
  Purchase(false, "lbr_noad_4");
  EXPECT_TRUE(shop.IsClosing());
}

TEST_F(Shop, AFailedPurchaseFromAQueuedOfferLetsTheQueueGoOn) {
  auto& queue = AutoPopUIManager::Instance();
  bool dailyShown = false;
  queue.AddAutoPopUI(AutoPopType::NoAdsPackage, [&queue] {
    UIManager::Instance().ShowUI<PanelPopPackageRemoveAds>();
    // Tells the queue that an offer is open whose purchase may still be pending, so it must not go
    // on just because the offer closes.
    queue.IsNeedCheckPurchaseFinish = true;
  });
  // Stands for the next entry in the queue; it opens no dialog and only records that its turn
  // came.
  queue.AddAutoPopUI(AutoPopType::Daily, [&] { dailyShown = true; });
  queue.CheckAutoPop();
  Run(0.6f);
  auto* offer = UIManager::Instance().GetUI<PanelPopPackageRemoveAds>();
  ASSERT_TRUE(offer);
  Tap(*offer->PriceBtn);
  EXPECT_EQ(started, (std::vector<std::string>{"lbr_noadcoin_4"}));
  Purchase(false, "lbr_noadcoin_4");
  EXPECT_TRUE(offer->IsClosing());
  // The test shows the message itself, as firing the answer only closes the offer here.
  PanelPopPurchaseMessage::Show(false, "lbr_noadcoin_4");
  Run(0.6f);
  auto* message = UIManager::Instance().GetUI<PanelPopPurchaseMessage>();
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->FailObj->ActiveSelf());
  EXPECT_EQ(message->TextFailTitle->GetText(), "Purchase Failed");
  // The offer is gone by now, yet the queue still has to wait, or the next dialog would open over
  // the failure message.
  EXPECT_FALSE(dailyShown);
  Tap(*message->BtnFailContinue);
  EXPECT_TRUE(dailyShown) << "closing the failure goes on with the queue";
  // The flag has to be cleared with the failure, or the queue would go on waiting for a purchase
  // that has ended.
  EXPECT_FALSE(queue.IsNeedCheckPurchaseFinish);
}
