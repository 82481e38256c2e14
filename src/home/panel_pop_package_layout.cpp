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
  auto frame = kit::Dialog(root, {.title = "No ads", .height = 900});
  m_Content = frame.content;
  CloseBtn = frame.close;
  kit::Label(*frame.body, "Play without breaks", {.y = 300, .box = {760, 70}});
  Item = CellCoinShopItem::BuildRemoveAd(*frame.body, 0, 20);
  PriceBtn = Item->BtnPrice;
  ContinueBtn =
      kit::Button(*frame.body, "ContinueBtn", {.label = "No, thanks", .style = kit::Style::Grey, .y = -290});
}
