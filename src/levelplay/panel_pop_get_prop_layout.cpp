#include "framework/ui/kit/kit.h"
#include "home/btn_diamond.h"
#include "levelplay/panel_pop_get_prop.h"

namespace {
constexpr float kDialogHeight = 860.f;
constexpr float kIconSize = 260.f;
// The balance stands between the pack and its price: above the frame it met
// the level's top bar on short screens.
constexpr float kCounterY = -80.f;
}  // namespace

void PanelPopGetProp::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Get Props?", .height = kDialogHeight});
  m_Content = frame.content;
  Title = Ref<Text>(*frame.title);
  BtnClose = frame.close;
  Node& body = *frame.body;
  Node& inset = kit::Inset(body, "Pack", {.y = 160, .size = {560, 360}});
  PropsIcon = Ref<Image>(kit::Icon(inset, "icons/prop_100_big", {.size = kIconSize, .y = 20}));
  m_IconSize = PropsIcon->GetNode().sizeDelta;
  TextBuyPropsNum = Ref<Text>(kit::Label(inset, "x3", {.size = 64, .x = 170, .y = -120, .box = {200, 80}}));
  BtnBuy = kit::Button(body, "BtnBuy",
                       {.label = "0", .style = kit::Style::Orange, .icon = "icons/coin", .y = -240});
  TextDiamondNum = Ref<Text>(*BtnBuy->GetNode().GetInChildren<Text>(true));
  BtnDiamond = Ref<::BtnDiamond>(::BtnDiamond::Build(body, 0, kCounterY, false));
}
