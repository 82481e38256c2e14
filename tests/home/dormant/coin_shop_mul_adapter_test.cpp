#include "home/dormant/coin_shop_mul_adapter.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "home/dormant/coin_shop_item_views.h"
#include "home/dormant/dormant_fixture.h"

namespace {

struct OtherModel : CoinShopItemBaseModel {
  OtherModel() : CoinShopItemBaseModel(typeid(OtherModel)) {}
};

struct ShopList : DormantFixture {
  CoinShopMulAdapter* list = nullptr;
  void SetUp() override {
    DormantFixture::SetUp();
    list = &CoinShopMulAdapter::Build(*screen, 1400.f);
    Frames(1);
  }
  CoinShopItemData Coin(int n) { return {CoinShopItemType::Coin, Row("Coin", n)}; }
  CoinShopModelPtr Gift() {
    auto m = std::make_shared<CoinShopItemGiftPackModel>();
    m->ItemData = {CoinShopItemType::GiftPack, Row("GiftPack", 0)};
    return m;
  }
  template <class M>
  CoinShopModelPtr Cells(std::vector<CoinShopItemData> records) {
    auto m = std::make_shared<M>();
    m->ItemDatas = std::move(records);
    return m;
  }
};

TEST_F(ShopList, RecyclesRowsWithinTheirTemplate) {
  std::vector<CoinShopModelPtr> items;
  for (int i = 0; i < 30; ++i) {
    if (i % 3 == 0) items.push_back(Gift());
    if (i % 3 == 1) items.push_back(Cells<CoinShopItemDiamondModel>({Coin(0), Coin(1), Coin(2)}));
    if (i % 3 == 2) items.push_back(Cells<CoinShopItemLifePowerModel>({Coin(1)}));
  }
  list->SetItems(items);
  const size_t inSight = list->VisibleItems().size();
  EXPECT_GE(inSight, 4u);
  EXPECT_LE(inSight, 6u);
  for (float y = 0; y <= 30 * 346.f; y += 120.f) {
    list->ScrollTo(y);
    for (auto& view : list->VisibleItems()) {
      auto& row = static_cast<CoinShopItemViewsHolder&>(*view);
      EXPECT_TRUE(row.CanPresentModelType(items[view->ItemIndex]->CachedType)) << view->ItemIndex;
    }
  }
  EXPECT_GT(list->ScrollOffset(), 0.f);
  EXPECT_EQ(list->VisibleItems().back()->ItemIndex, 29);
  // Thirty rows scrolled through on a handful of views per template.
  EXPECT_LE(list->CreatedCount(), 3 * 3);
  auto& first = *list->VisibleItems().front();
  EXPECT_FLOAT_EQ(first.root->RectSize().y, 346.f);
  EXPECT_FLOAT_EQ(first.root->RectSize().x, 882.f);
}

TEST_F(ShopList, ShortRecordsLeaveLaterCellsAndEmptySlotsAreSkipped) {
  list->SetItems({Cells<CoinShopItemDiamondModel>({Coin(0), Coin(1), Coin(2)})});
  auto& row = static_cast<CoinShopItemDiamondViewHolder&>(*list->VisibleItems()[0]);
  ASSERT_EQ(row._cellCoinShopItems.size(), 3u);
  std::string kept = row._cellCoinShopItems[2]->ItemData().IapData->productId;
  list->Data[0] = Cells<CoinShopItemDiamondModel>({Coin(2), Coin(2)});
  list->Refresh();
  auto& again = static_cast<CoinShopItemDiamondViewHolder&>(*list->VisibleItems()[0]);
  EXPECT_EQ(&again, &row) << "the binned row is reused";
  EXPECT_EQ(row._cellCoinShopItems[0]->ItemData().IapData->productId, Row("Coin", 2)->productId);
  EXPECT_EQ(row._cellCoinShopItems[2]->ItemData().IapData->productId, kept);

  list->SetItems({Gift(), Cells<CoinShopItemLifePowerModel>({Coin(0), Coin(1), CoinShopItemData{}})});
  EXPECT_EQ(list->GetCoinShopItemModelIfVisible().size(), 1u + 2u);
  list->SetItems({});
  EXPECT_TRUE(list->GetCoinShopItemModelIfVisible().empty());
}

TEST_F(ShopList, ClicksReachTheOwnerWithTheirIndex) {
  list->SetItems({Gift(), Cells<CoinShopItemDiamondModel>({Coin(0), Coin(1), Coin(2)})});
  auto& row = static_cast<CoinShopItemDiamondViewHolder&>(*list->VisibleItems()[1]);
  Tap(*row._cellCoinShopItems[1]->BtnPrice);  // no callback yet: logged only
  Run(0.4f);
  std::vector<std::pair<int, std::string>> heard;
  list->OnCoinShopItemClickCallBack = [&](int i, const CoinShopItemData& d) {
    heard.emplace_back(i, d.IapData->productId);
  };
  Tap(*row._cellCoinShopItems[1]->BtnPrice);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], std::make_pair(1, Row("Coin", 1)->productId));
  int drags = 0;
  list->OnBeginDragCallBack = [&] { ++drags; };
  list->BeginDrag();
  list->EndDrag();
  EXPECT_EQ(drags, 1);
}

TEST_F(ShopList, UnknownModelFails) {
  try {
    list->SetItems({std::make_shared<OtherModel>()});
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Unrecognized model type: ", 0), 0u);
    EXPECT_NE(std::string(e.what()).find("OtherModel"), std::string::npos);
  }
}

}  // namespace
