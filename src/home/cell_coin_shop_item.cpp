/*
 * Draws one catalogue row onto a cell whose nodes are already built, choosing the drawing by the
 * item's type. SetData stores the row and draws it, and DrawItemUI can be called again later to
 * refresh the same row. The drawing paths turn Content on as their last step, so a row whose badge
 * or pay type has an unknown name returns early and leaves Content as it was.
 */
#include "home/cell_coin_shop_item.h"

#include <fmt/format.h>

#include "framework/core/util_numbers.h"
#include "framework/data/prop_type.h"
#include "framework/data/status_manager.h"
#include "framework/media/assets_manager.h"
#include "home/ad_quota.h"
#include "home/store_purchase.h"

void CellCoinShopItem::SetData(CoinShopItemData data) {
  _itemData = std::move(data);
  m_HasData = true;
  DrawItemUI();
}

void CellCoinShopItem::DrawItemUI() {
  // A refresh can come before SetData; without this check the default item would count as None and
  // hide the cell.
  if (!m_HasData) return;
  switch (_itemData.ItemType) {
    case CoinShopItemType::None:
      return DrawNullItemUI();
    case CoinShopItemType::RemoveAD:
      return DrawRemoveAdItemUI();
    case CoinShopItemType::Coin:
      return DrawCoinItemUI();
    case CoinShopItemType::GiftPack:
      return DrawGiftPackItemUI();
  }
}

// Integer division drops the remainder, so 90 gives "1h" and 2879 gives "1d"; 1440 is the first
// value written in days.
std::string CellCoinShopItem::GetLifePowerTime(int minutes) {
  if (minutes < 60) return fmt::format("{}m", minutes);
  if (minutes < 1440) return fmt::format("{}h", minutes / 60);
  return fmt::format("{}d", minutes / 1440);
}

void CellCoinShopItem::DrawNullItemUI() { Content->SetActive(false); }

// False means only that the row's hotType is an unknown name, and callers then stop drawing. A
// cell without a mark still returns true.
bool CellCoinShopItem::DrawCornerMark(const IapTemplate& row) {
  auto target = ParseTargetType(row.hotType);
  if (!target) return false;
  if (!ImgCornerMark) return true;
  ImgCornerMark->SetActive(*target != ItemTargetType::None);
  if (*target != ItemTargetType::None) {
    // The enumeration's value is the child's index, so BestPrice (3) turns on child 3.
    if (Node* badge = ImgCornerMark->Child(static_cast<size_t>(*target))) badge->SetActive(true);
  }
  return true;
}

// `nested` is for the bundle, whose amount sits one level deeper, in the row that is RectMain's
// first child. Returns null when a node on the way is missing, so callers test the result.
Text* CellCoinShopItem::MainText(bool nested) const {
  Node* holder = nested ? RectMain->Child(0) : RectMain.Get();
  Node* text = holder ? holder->Find("Text") : nullptr;
  return text ? text->Get<Text>() : nullptr;
}

// Entry 0 of itemNum is the main amount and the later entries fill the slots, entry i going to
// slot i - 1. The row must be set, as it is dereferenced unchecked.
void CellCoinShopItem::DrawGiftPackItemUI() {
  const IapTemplate& row = *_itemData.IapData;
  int look = row.name == kBeginnerPackName ? 0 : 1;
  if (ImgBg) ImgBg->SetSprite(m_GiftBGSprites[look]);
  if (TitleBg) TitleBg->SetSprite(m_GiftTitleBGSprites[look]);
  TitleNameTxt->SetText(row.show_name);
  Img->SetSprite(AssetsManager::Instance().GetShopItemSprite(row.name));
  Img->GetNode().SetActive(true);
  if (!DrawCornerMark(row)) return;
  if (Text* main = MainText(true); main && !row.itemNum.empty())
    main->SetText(Dorvane::Util::GroupDigits(row.itemNum[0]));
  RectMain->SetActive(true);
  Node* slots = RectSub->Child(0);
  // The size test comes first because subtracting from an unsigned 0 would wrap. Four amounts give
  // three extras, and amounts beyond the built slots are not drawn.
  size_t extras = row.itemNum.size() > 1 ? row.itemNum.size() - 1 : 0;
  size_t n = slots ? std::min(extras, slots->ChildCount()) : 0;
  // The second test covers an itemID list shorter than itemNum.
  for (size_t i = 1; i <= n && i < row.itemID.size(); ++i) {
    Node& slot = *slots->Child(i - 1);
    // Unlimited lives are an amount of minutes, not a count: 120 is written as "2h" on the TxtBg
    // face, and the plain count is hidden.
    if (row.itemID[i] == static_cast<int>(PropType::LifePowerUnConsumeTime)) {
      if (Node* t = slot.Find("TxtBg/Text")) t->Get<Text>()->SetText(" " + GetLifePowerTime(row.itemNum[i]));
      if (Node* bg = slot.Find("TxtBg")) bg->SetActive(true);
      if (Node* t = slot.Find("Text")) t->SetActive(false);
    } else {
      if (Node* icon = slot.Find("ImgIcon"))
        icon->Get<Image>()->SetSprite(
            AssetsManager::Instance().GetPropSprite(static_cast<PropType>(row.itemID[i])));
      if (Node* t = slot.Find("Text"))
        t->Get<Text>()->SetText(fmt::format("x{}", Dorvane::Util::GroupDigits(row.itemNum[i])));
    }
    slot.SetActive(true);
  }
  TextPrice->SetText(PriceText(row.productId, row.price));
  BtnPrice->GetNode().SetActive(true);
  Content->SetActive(true);
}

void CellCoinShopItem::DrawRemoveAdItemUI() {
  const IapTemplate& row = *_itemData.IapData;
  TitleNameTxt->SetText(row.show_name);
  if (!DrawCornerMark(row)) return;
  // A row without amounts counts as no bonus, so exactly one of the two picture groups is shown.
  int bonus = row.itemNum.empty() ? 0 : row.itemNum[0];
  RemoveAdCntant[0]->SetActive(bonus <= 0);
  RemoveAdCntant[1]->SetActive(bonus > 0);
  if (bonus > 0)
    if (Text* main = MainText(false)) main->SetText(Dorvane::Util::GroupDigits(bonus));
  TextPrice->SetText(PriceText(row.productId, row.price));
  BtnPrice->GetNode().SetActive(true);
  Content->SetActive(true);
}

void CellCoinShopItem::DrawCoinItemUI() {
  const IapTemplate& row = *_itemData.IapData;
  if (!DrawCornerMark(row)) return;
  int amount = row.itemNum.empty() ? 0 : row.itemNum[0];
  if (Text* main = MainText(false))
    main->SetText(fmt::format("x{0} Coins", Dorvane::Util::GroupDigits(amount)));
  RectMain->SetActive(true);
  // Each pack shows its own picture, the one its purchase message shows; a
  // pack without one keeps the template's pile of coins.
  if (Img)
    if (const gfx::Sprite* picture = AssetsManager::Instance().GetShopItemSprite(row.name))
      Img->SetSprite(picture);
  auto pay = ParsePayType(row.payType);
  // The amount and picture are already drawn here, but the buttons and Content stay untouched.
  if (!pay) return;
  bool store = *pay == CoinShopItemPayType::Shop;
  BtnPrice->GetNode().SetActive(store);
  BtnAd->GetNode().SetActive(!store);
  if (!store) {
    // The day is rolled before the count is read, so that a renewed quota is the one shown.
    bool newDay = RollAdDay();
    int left = StatusManager::AdCoinNum();
    TextAd->SetText(newDay ? fmt::format("Free({0})", left) : AdQuotaText(left));
  }
  if (*pay == CoinShopItemPayType::RewardAD)
    TextPrice->SetText("Free");
  else if (*pay == CoinShopItemPayType::Coin)
    TextPrice->SetText(std::to_string(static_cast<int>(row.price)));
  else
    TextPrice->SetText(PriceText(row.productId, row.price));
  Content->SetActive(true);
}
