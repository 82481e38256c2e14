/*
 * Checks the shop list that builds rows only for what is in view and reuses them while scrolling.
 * Each item model has a type, the type picks a template, and a row may be reused only for items of
 * its own type. Tests move the content by hand and call Refresh, then look at the visible rows,
 * the number built and the records their cells hold.
 */
#include "home/dormant/coin_shop_mul_adapter.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace {

// A model type the list has no template for, used to show that such an item is refused.
struct Other : CoinShopItemBaseModel {
  Other() : CoinShopItemBaseModel(typeid(Other)) {}
};

// Each cell gets its own product object, so comparing pointers later tells whether a cell was
// redrawn even though the product ids are equal.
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
  // The three model types alternate, so scrolling constantly brings in a row of another type than
  // the one that left.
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
  // Steps of 173 are half a row of 346, so both aligned and half-hidden rows are met on the way
  // down.
  for (float y = 0; y <= 8000.f; y += 173.f) {
    list.Content->localPosition.y = y;
    list.Refresh();
    // A row reused for an item of another type would show up here, since its view could not
    // present that model.
    for (const Ref<CoinShopItemViewsHolder>& row : list.Visible())
      EXPECT_TRUE(row->CanPresentModelType(list.Data[static_cast<size_t>(row->ItemIndex)]->CachedType));
  }
  EXPECT_LE(list.Built(), 9u);  // a few rows of each template, however far it scrolls

  int clicked = -1;
  list.OnCoinShopItemClickCallBack = [&](int index, const CoinShopItemData&) { clicked = index; };
  list.Content->localPosition.y = 0;
  list.Refresh();
  // A tap on a cell's own button reaches the list with the row's item and
  // the cell's record.
  CoinShopItemDiamondViewHolder* row = nullptr;
  // Item 1 is a coin row, as 1 % 3 == 1, so the cast finds its three cells.
  for (const Ref<CoinShopItemViewsHolder>& r : list.Visible())
    if (r->ItemIndex == 1) row = dynamic_cast<CoinShopItemDiamondViewHolder*>(r.Get());
  ASSERT_TRUE(row);
  const Ref<CellCoinShopItem>& cell = row->_cellCoinShopItems[1];
  // A cell may carry its click on the whole card or on the price button; whichever exists is used.
  const Ref<ButtonTouchEffect>& button = cell->Btn ? cell->Btn : cell->BtnPrice;
  ASSERT_TRUE(button);
  const CoinShopItemData* got = nullptr;
  list.OnCoinShopItemClickCallBack = [&](int index, const CoinShopItemData& data) {
    clicked = index;
    got = &data;
  };
  button->GetButton().onClick();
  scene.Step();  // the button answers on the next frame
  EXPECT_EQ(clicked, 1);
  // Comparing addresses shows that the callback receives the cell's own record and not a copy.
  EXPECT_EQ(got, &cell->ItemData());
}

// A coin row of four cells: two records redraw the first two cells and the
// others keep what they last drew; an empty slot is not a visible cell.
TEST(CoinShopMulAdapter, ShortRecordsLeaveCellsAndEmptySlotsAreNotVisible) {
  Scene scene;
  CoinShopItemParams params = CoinShopItemParams::Default();
  // The replaced template makes a coin row with four cells. The size must be set, because the list
  // refuses a template without one.
  params.DiamondPrefab = [](Node& parent) -> Node& {
    Node& row = parent.AddChild("Row");
    row.SetSize({882.f, 346.f});
    for (int k = 0; k < 4; ++k) CellCoinShopItem::BuildCoin(row, 0, 0);
    return row;
  };
  CoinShopMulAdapter& list = CoinShopMulAdapter::Build(scene.Create("Shop"), {900.f, 1200.f}, params);
  list.SetItems({Coins(4)});
  // Looks the row up afresh at each call, because SetItems may change which rows are visible.
  auto cells = [&] {
    return dynamic_cast<CoinShopItemDiamondViewHolder&>(*list.Visible().front())._cellCoinShopItems;
  };
  ASSERT_EQ(cells().size(), 4u);
  const CoinShopItemData* before[4];
  for (int k = 0; k < 4; ++k) before[k] = &cells()[k]->ItemData();
  // Holding the old products keeps them alive, so a new product cannot be given the same address
  // and pass for an old one.
  std::shared_ptr<IapTemplate> kept[4];
  for (int k = 0; k < 4; ++k) kept[k] = cells()[k]->ItemData().IapData;
  list.SetItems({Coins(2)});
  // Unchanged record addresses show that the same four cells were reused, not built anew.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(&cells()[k]->ItemData(), before[k]);
  EXPECT_NE(cells()[0]->ItemData().IapData, kept[0]);  // redrawn
  EXPECT_NE(cells()[1]->ItemData().IapData, kept[1]);
  EXPECT_EQ(cells()[2]->ItemData().IapData, kept[2]);  // kept what it drew
  EXPECT_EQ(cells()[3]->ItemData().IapData, kept[3]);
  auto gap = Coins(3);
  // An empty fourth record: the row has four cells, but the last has nothing to show and is left
  // out of the count of 3.
  gap->ItemDatas.emplace_back();
  list.SetItems({gap});
  EXPECT_EQ(list.GetCoinShopItemModelIfVisible().size(), 3u);
  // An unknown type is reported when the items are set, not later when its row would scroll into
  // view.
  EXPECT_THROW(list.SetItems({std::make_shared<Other>()}), std::logic_error);
}

// Each model type takes its row from its own template, and a row is the
// view of that type only.
TEST(CoinShopMulAdapter, EachModelTypeBuildsItsRowFromItsOwnTemplate) {
  Scene scene;
  std::vector<std::string> made;
  // Wraps a template so that each row it makes is named and noted in made. The name and the
  // template are copied into the inner function, which outlives this call, while made is shared by
  // reference.
  auto named = [&made](std::string name, CoinShopItemParams::Template make) {
    return [&made, name, make](Node& parent) -> Node& {
      Node& row = make(parent);
      row.SetName(name);
      made.push_back(name);
      return row;
    };
  };
  CoinShopItemParams defaults = CoinShopItemParams::Default();
  CoinShopItemParams params{named("Gift", defaults.GiftPackPrefab), named("Coins", defaults.DiamondPrefab),
                            named("Lives", defaults.LifePowerPrefab)};
  CoinShopMulAdapter& list = CoinShopMulAdapter::Build(scene.Create("Shop"), {900.f, 1200.f}, params);
  made.clear();  // the check at the start builds each once
  auto lives = std::make_shared<CoinShopItemLifePowerModel>();
  list.SetItems({std::make_shared<CoinShopItemGiftPackModel>(), Coins(3), lives});
  // One row per item, in item order, each from the template of its own type.
  EXPECT_EQ(made, (std::vector<std::string>{"Gift", "Coins", "Lives"}));
  ASSERT_EQ(list.Visible().size(), 3u);
  EXPECT_TRUE(dynamic_cast<CoinShopItemGiftPackViewHolder*>(list.Visible()[0].Get()));
  EXPECT_TRUE(dynamic_cast<CoinShopItemDiamondViewHolder*>(list.Visible()[1].Get()));
  auto* lifeRow = dynamic_cast<CoinShopItemLifePowerViewHolder*>(list.Visible()[2].Get());
  ASSERT_TRUE(lifeRow);
  // A lives row comes with two cells, and it turns down the coin model although both are shop
  // rows.
  EXPECT_EQ(lifeRow->_cellCoinShopItems.size(), 2u);
  EXPECT_FALSE(lifeRow->CanPresentModelType(typeid(CoinShopItemDiamondModel)));
  EXPECT_EQ(lifeRow->GetNode().RectSize(), glm::vec2(882.f, 346.f));
}

TEST(CoinShopMulAdapter, ATemplateWithoutASizeOrMissingIsRefusedAtTheStart) {
  Scene scene;
  CoinShopItemParams flat = CoinShopItemParams::Default();
  // The node is created without a size, and the list needs a row's size to work out how many fit
  // in view.
  flat.DiamondPrefab = [](Node& parent) -> Node& { return parent.AddChild("Flat"); };
  try {
    CoinShopMulAdapter::Build(scene.Create("Shop"), {900.f, 1200.f}, flat);
    ADD_FAILURE() << "a row without a size was taken";
  } catch (const std::invalid_argument& e) {
    // The message has to name the template at fault, so that whoever sets up the list can find it
    // among the three.
    EXPECT_NE(std::string(e.what()).find("DiamondPrefab"), std::string::npos) << e.what();
  }
  CoinShopItemParams missing = CoinShopItemParams::Default();
  // A template that is not set is refused in the same way, while the list is being built and
  // before any items are given.
  missing.LifePowerPrefab = nullptr;
  EXPECT_THROW(CoinShopMulAdapter::Build(scene.Create("Shop2"), {900.f, 1200.f}, missing),
               std::invalid_argument);
}

}  // namespace
