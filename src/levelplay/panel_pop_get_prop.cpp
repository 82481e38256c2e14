/*
 * Sells one fixed-size pack of the power-up named in the open data, paid for in coins. OnInit
 * copies that data, frees the exits and has InitUI fill in the picture and the price, which stays
 * in _spendDiamond as the amount the buy button checks and charges. A balance that covers it leads
 * through charge, grant and close; a short one opens the shop and leaves the exits untaken, so
 * this dialog stays usable. OnClose hands the result kept in _buySuccess to the opener.
 */
#include "levelplay/panel_pop_get_prop.h"
#include "levelplay/level_theme.h"

#include <string>

#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/assets_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/btn_diamond.h"
#include "home/coin_shop_item_data.h"
#include "home/panel_pop_shop.h"

void PanelPopGetProp::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  EventManager::Instance().TriggerEvent(events::GameOpenGetProp);
  AnalyticsHook::Send("ShowLevelGetPropPanel");
  const auto* open = dynamic_cast<const PanelPopGetPropData*>(data);
  // Without data of the expected type the defaults stand: no prop type, no CloseAction and
  // Difficulty false.
  _data = open ? *open : PanelPopGetPropData{};
  _buySuccess = false;
  // Listeners and exits are registered on the first OnInit only, so a later one on the same object
  // does not add them again.
  if (!m_Wired) {
    m_Wired = true;
    BtnClose->AddListener([this] { ClickCloseButton(); });
    BtnBuy->AddListener([this] { ClickPlayBuyButton(); });
    m_Exits.Add(BtnClose);
    m_Exits.Add(BtnBuy);
  }
  m_Exits.Release();
  // The shop detour in ClickPlayBuyButton hides this counter, so an open starts by turning it back
  // on.
  BtnDiamond->GetNode().SetActive(true);
  BtnDiamond->SetDiamondUI(false, false);
  InitUI();
}

// The first matching row wins. The 0 for a type without a row is what makes ClickPlayBuyButton
// refuse the sale.
int PanelPopGetProp::PriceOfOne(PropType type) {
  for (const auto& [prop, price] : DataManager::DiamondToPropInfo())
    if (prop == type) return price;
  return 0;
}

bool PanelPopGetProp::CanSetNativeSize(PropType type) {
  switch (type) {
    case PropType::HintCard:
    case PropType::BombCard:
    case PropType::GoldFishCard:
    case PropType::LightningCard:
    case PropType::SwapCard:
      return true;
    default:
      return false;
  }
}

void PanelPopGetProp::InitUI() {
  InitLangue();
  // A prop that stands on the board shows its tile; a power-up shows its own
  // icon at the template's size, never the picture of another.
  if (const gfx::Sprite* sprite = AssetsManager::Instance().GetPropCardSprite(_data.CurPropType)) {
    PropsIcon->SetSprite(sprite);
    PropsIcon->SetNativeSize();
  } else if (const gfx::Sprite* icon = AssetsManager::Instance().GetPropSprite(_data.CurPropType, true)) {
    PropsIcon->SetSprite(icon);
    // Puts the built size back, since an earlier open for a board prop may have left the icon at
    // its sprite's native size.
    PropsIcon->GetNode().sizeDelta = m_IconSize;
  }
  TextBuyPropsNum->SetText("x" + std::to_string(kPackSize));
  // The whole pack's price: at 50 coins for one, a pack of 3 costs 150.
  _spendDiamond = PriceOfOne(_data.CurPropType) * kPackSize;
  TextDiamondNum->SetText(std::to_string(_spendDiamond));
  EventManager::Instance().TriggerEvent(events::UpdateThemeItem, _data.Difficulty);
  ShowLevelTheme(GetNode(), _data.Difficulty);
}

void PanelPopGetProp::InitLangue() { Title->SetText("Get Props?"); }

void PanelPopGetProp::ClickPlayBuyButton() {
  // An unpriced type has nothing to sell; a price of 0 must not hand out props.
  if (_spendDiamond <= 0 || m_Exits.Taken()) return;
  if (LevelManager::Instance().GetPlayerData().Coins < _spendDiamond) {
    BtnDiamond->GetNode().SetActive(false);
    PanelPopShopData shop;
    shop.OpenPanelType = static_cast<int>(OpenPanelType::Coin);
    // The callback holds its own Ref and tests it before each use, because the counter may be gone
    // by the time the shop closes.
    Ref<::BtnDiamond> counter = BtnDiamond;
    UIManager::Instance().ShowUI<PanelPopShop>(shop, {.onBeforeClose = Callback<>(*this, [counter] {
                                                        if (counter) counter->GetNode().SetActive(true);
                                                        if (counter) counter->SetDiamondUI(false, false);
                                                      })});
    return;
  }
  // Taken only after the balance check, so that the shop path above never locks the buttons.
  if (!m_Exits.Take()) return;
  const std::string name = ToName(_data.CurPropType);
  AnalyticsHook::Send("GetPropDiamondSuccess", {{"param", name}});
  LevelManager::Instance().AddDiamond(-_spendDiamond, ResourceType::sExchange, ResourceCart::PropExchange,
                                      true, true, true);
  UpdataPropDate(_data.CurPropType, kPackSize);
  AnalyticsHook::Send("PropCoin", {{"param", name}});
  // Must be set before CloseSelf, as OnClose passes it to CloseAction.
  _buySuccess = true;
  CloseSelf();
}

void PanelPopGetProp::UpdataPropDate(PropType type, int count) {
  // Clearing the flag here keeps FirstExchange from being sent again on later purchases.
  if (StatusManager::IsFirstExchange()) {
    AnalyticsHook::Send("FirstExchange",
                        {{"propType", ToName(type)}, {"level", StatusManager::CurrentMaxLevel()}});
    StatusManager::SetIsFirstExchange(false);
  }
  AnalyticsHook::Send("GetProp", {{ToName(type), count}});
  LevelManager::Instance().UpdatePropsData(type, count, true, true, ResourceType::eExchange,
                                           ResourceCart::PropExchange);
}

void PanelPopGetProp::ClickCloseButton() {
  if (!m_Exits.Take()) return;
  AnalyticsHook::Send("GetPropCloseBtnClick");
  CloseSelf();
}

void PanelPopGetProp::OnClose() {
  UIBase::OnClose();
  if (_data.CloseAction) _data.CloseAction(_buySuccess);
  EventManager::Instance().TriggerEvent(events::GameCloseGetProp);
}
