/*
 * Builds the prompt on the kit's dialog frame and keeps the handles that OnInit later wires, so
 * Build has to run first.
 */
#include "framework/ui/kit/kit.h"
#include "home/dormant/panel_pop_iap_remove_ad.h"

void PanelPopIAPRemoveAd::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "No More Ads", .height = 720});
  m_Content = frame.content;
  CloseBtn = frame.close;
  TextTitle = frame.title;
  kit::Icon(*frame.body, "icons/home_no_ads", {.size = 200, .y = 150});
  Tip =
      kit::Label(*frame.body, "Play without ads: find the offer in the shop.", {.y = -20, .box = {720, 120}});
  Btn = kit::Button(*frame.body, "Btn", {.label = "To the shop", .y = -200});
  // The dereference relies on the button having a Text below it, which holds its label.
  BtnText = *Btn->GetNode().GetInChildren<Text>();
}
