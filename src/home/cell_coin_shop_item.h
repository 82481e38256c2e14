#pragma once
// One product cell of the shop and the offers: a bundle, a removal of ads
// or a coin pack, drawn from its CoinShopItemData. The cell only draws; the
// list or dialog that holds it wires its buttons. Drawing the video coin
// pack renews the daily video quota on a new day.
#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "home/coin_shop_item_data.h"

class CellCoinShopItem : public Component {
 public:
  Ref<Node> Content;
  Ref<Image> ImgBg, TitleBg, Img;
  Ref<Text> TitleNameTxt, TextPrice, TextAd;
  Ref<Node> ImgCornerMark, RectMain, RectSub;
  Ref<ButtonTouchEffect> BtnPrice, BtnAd, Btn;
  std::array<Ref<Node>, 2> RemoveAdCntant;
  std::array<std::string, 2> m_GiftBGSprites, m_GiftTitleBGSprites;

  // The removal of ads as half a shop row, or as the offer dialog's card,
  // whose price is the dialog's main button, under the card.
  enum class RemoveAdLook { ShopCell, Offer };

  // The three templates, each a cell under `parent` at (x, y).
  static CellCoinShopItem& BuildGiftPack(Node& parent, float x, float y);
  static CellCoinShopItem& BuildRemoveAd(Node& parent, float x, float y,
                                         RemoveAdLook look = RemoveAdLook::ShopCell);
  static CellCoinShopItem& BuildCoin(Node& parent, float x, float y);

  void SetData(CoinShopItemData data);
  const CoinShopItemData& ItemData() const { return _itemData; }
  void DrawItemUI();

  // Whole minutes of unlimited lives: "59m", "6h", "2d".
  static std::string GetLifePowerTime(int minutes);

 private:
  void DrawNullItemUI();
  void DrawGiftPackItemUI();
  void DrawRemoveAdItemUI();
  void DrawCoinItemUI();
  bool DrawCornerMark(const IapTemplate& row);
  Text* MainText(bool nested) const;

  CoinShopItemData _itemData;
  bool m_HasData = false;
};
