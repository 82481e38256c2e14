/*
 * Lays out the shop list from kit pieces: row templates of 882 by 346 with shrunken product cells,
 * and a masked list node that receives its content node and those templates. The bundle row holds
 * one cell, while the coin and life rows share one builder and differ in name.
 */
#include "engine/scene/build_scope.h"
#include "engine/ui/rect_mask.h"
#include "framework/ui/kit/kit.h"
#include "home/dormant/coin_shop_mul_adapter.h"

namespace {
constexpr float kListWidth = 1000.f;
// Product cells are list-wide; a row of 346 holds them smaller, stacked.
constexpr float kGiftScale = 0.72f;
constexpr float kCellScale = 0.7f;
constexpr float kCellGap = 112.f;

Node& Row(Node& parent, std::string_view name) { return kit::Place(parent, name, 0, 0, {882, 346}); }
}  // namespace

CoinShopItemParams CoinShopItemParams::Default() {
  CoinShopItemParams p;
  p.GiftPackPrefab = [](Node& parent) -> Node& {
    Node& row = Row(parent, "GiftPackRow");
    CellCoinShopItem::BuildGiftPack(row, 0, 0).GetNode().localScale = glm::vec3(kGiftScale);
    return row;
  };
  // The returned template keeps only a view of `name`, so the text must outlive it; string
  // literals do.
  auto cells = [](std::string_view name) {
    return [name](Node& parent) -> Node& {
      Node& row = Row(parent, name);
      // The offsets run 112, 0, -112, so the first cell made is the top one.
      for (int k = -1; k <= 1; ++k)
        CellCoinShopItem::BuildCoin(row, 0, -static_cast<float>(k) * kCellGap).GetNode().localScale =
            glm::vec3(kCellScale);
      return row;
    };
  };
  p.DiamondPrefab = cells("DiamondRow");
  p.LifePowerPrefab = cells("LifePowerRow");
  return p;
}

CoinShopMulAdapter& CoinShopMulAdapter::Build(Node& parent, float viewportHeight) {
  BuildScope scope;
  Node& node = kit::Place(parent, "CoinShopMulAdapter", 0, 0, {kListWidth, viewportHeight});
  node.Add<RectMask>();
  auto& list = node.Add<CoinShopMulAdapter>();
  list.viewportHeight = viewportHeight;
  list.content = kit::Place(node, "Content", 0, 0, {kListWidth, viewportHeight});
  list.Params = CoinShopItemParams::Default();
  return list;
}
