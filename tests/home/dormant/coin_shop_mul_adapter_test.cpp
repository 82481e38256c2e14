#include "home/dormant/coin_shop_mul_adapter.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace {

struct Other : CoinShopItemBaseModel {
  Other() : CoinShopItemBaseModel(typeid(Other)) {}
};

std::shared_ptr<CoinShopItemDiamondModel> Coins(int cells) {
  auto m = std::make_shared<CoinShopItemDiamondModel>();
  for (int i = 0; i < cells; ++i)
    m->ItemDatas.emplace_back(CoinShopItemType::Coin,
                              std::make_shared<IapTemplate>(IapTemplate{.productId = "c"}));
  return m;
}

TEST(CoinShopMulAdapter, OnlyRowsInViewExistAndAreReusedWithinTheirTemplate) {
  Scene scene;
  CoinShopMulAdapter& list = CoinShopMulAdapter::Build(scene.Create("Shop"), {900.f, 1200.f});
  std::vector<CoinShopMulAdapter::Model> items;
  for (int i = 0; i < 30; ++i) {
    if (i % 3 == 0)
      items.push_back(std::make_shared<CoinShopItemGiftPackModel>());
    else if (i % 3 == 1)
      items.push_back(Coins(3));
    else
      items.push_back(std::make_shared<CoinShopItemLifePowerModel>());
  }
  list.SetItems(items);
  size_t visible = list.Visible().size();
  EXPECT_EQ(visible, 4u);  // 1200 / 346, rounded up
  for (float y = 0; y <= 8000.f; y += 173.f) {
    list.Content->localPosition.y = y;
    list.Refresh();
    for (const Ref<CoinShopItemViewsHolder>& row : list.Visible())
      EXPECT_TRUE(row->CanPresentModelType(list.Data[static_cast<size_t>(row->ItemIndex)]->CachedType));
  }
  EXPECT_LE(list.Built(), 9u);  // a few rows of each template, however far it scrolls

  int clicked = -1;
  list.OnCoinShopItemClickCallBack = [&](int index, const CoinShopItemData&) { clicked = index; };
  list.Content->localPosition.y = 0;
  list.Refresh();
  CoinShopItemViewsHolder& row = *list.Visible().front();
  row.ClickCallBack(row, row.Cells.front()->ItemData());
  EXPECT_EQ(clicked, list.Visible().front()->ItemIndex);
}

TEST(CoinShopMulAdapter, ShortRecordsLeaveCellsAndEmptySlotsAreNotVisible) {
  Scene scene;
  CoinShopMulAdapter& list = CoinShopMulAdapter::Build(scene.Create("Shop"), {900.f, 1200.f});
  list.SetItems({Coins(3)});
  CellCoinShopItem& last = *list.Visible().front()->Cells[2];
  list.SetItems({Coins(2)});
  EXPECT_EQ(&*list.Visible().front()->Cells[2], &last);
  EXPECT_EQ(last.ItemData().ItemType, CoinShopItemType::Coin);  // kept what it drew
  auto gap = Coins(2);
  gap->ItemDatas.emplace_back();
  list.SetItems({std::make_shared<CoinShopItemDiamondModel>()});
  std::vector<CoinShopMulAdapter::Model> withGap{gap};
  list.Visible().front()->Cells[2]->SetData({});
  list.SetItems(withGap);
  EXPECT_EQ(list.GetCoinShopItemModelIfVisible().size(), 2u);
  EXPECT_THROW(list.SetItems({std::make_shared<Other>()}), std::logic_error);
}

}  // namespace
