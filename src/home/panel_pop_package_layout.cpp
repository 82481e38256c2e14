/*
 * Builds the node trees of two offer dialogs, the beginner pack and the removal of ads. Each Build
 * records its pack name, then stores the dialog's content, close button and price button in the
 * panel's fields, the price button being taken from the shop cell built inside the dialog.
 */
#include "framework/ui/kit/kit.h"
#include "home/panel_pop_package.h"

void PanelPopPackageNewPlayer::Build(Node& root) {
  PackageNaem = std::string(kBeginnerPackName);
  auto frame = kit::Dialog(root, {.title = "Beginner Gift", .height = 860, .width = 980});
  m_Content = frame.content;
  CloseBtn = frame.close;
  kit::Label(*frame.body, "A start for new divers, once only!", {.y = 270, .box = {760, 70}});
  Item = CellCoinShopItem::BuildGiftPack(*frame.body, 0, -30);
  PriceBtn = Item->BtnPrice;
}

void PanelPopPackageRemoveAds::Build(Node& root) {
  PackageNaem = std::string(kNoAdsPackName);
  auto frame = kit::Dialog(root, {.title = "No ads", .height = 960});
  m_Content = frame.content;
  CloseBtn = frame.close;
  kit::Label(*frame.body, "Play without breaks", {.y = 385, .box = {760, 70}});
  // The purchase is the big button; turning it down the small one below.
  Item = CellCoinShopItem::BuildRemoveAd(*frame.body, 0, 115, CellCoinShopItem::RemoveAdLook::Offer);
  PriceBtn = Item->BtnPrice;
  // Turning the offer down has its own button here, beside the frame's close button.
  ContinueBtn = kit::Button(
      *frame.body, "ContinueBtn",
      {.label = "No, thanks", .style = kit::Style::Grey, .y = -330, .size = {360, 120}, .textSize = 50});
}
