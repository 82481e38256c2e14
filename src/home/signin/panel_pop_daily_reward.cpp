/*
 * Fills the seven items from the sign-in rows and passes a claim on. An item reports its claim
 * through the callback given in InitUI; ShowRewardUI then opens the claim dialog with that row and
 * closes the calendar. Whichever of the two dialogs ends the visit asks the pop-up queue for its
 * next entry, which is what m_ClaimClose decides.
 */
#include "home/signin/panel_pop_daily_reward.h"

#include "framework/core/event_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/signin/daily_reward_manager.h"
#include "home/signin/panel_pop_daily_claim_reward.h"

void PanelPopDailyReward::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  if (!m_Wired) {
    m_Wired = true;
    m_CloseBtn->AddListener([this] { OnClickCloseBtn(); });
  }
  const auto* open = dynamic_cast<const PanelPopDailyRewardData*>(data);
  m_UIData = open ? *open : PanelPopDailyRewardData{};
  m_ClaimClose = false;
  InitUI();
  DailyRewardManager::Instance().SetCanShowDailyDialog(false);
}

void PanelPopDailyReward::InitUI() {
  DailyRewardManager& daily = DailyRewardManager::Instance();
  daily.InitDailySignIn();
  const std::vector<DailyConfig>& rows = daily.GetDailyConfigList();
  for (size_t i = 0; i < m_DailyItems.size() && i < rows.size(); ++i)
    m_DailyItems[i]->InitUI(
        rows[i], [this](const DailyConfig& row) { ShowRewardUI(row); },
        [this](bool show) { ShowCloseBtn(show); });
  // The boxes start invisible at once; OnBeforeShowAnimation fades them in over 0.4 s.
  for (const Ref<DailyItem>& item : m_DailyItems) item->DoBoxFade(0.f, 0.f);
}

void PanelPopDailyReward::ShowRewardUI(const DailyConfig& config) {
  PanelPopDailyClaimRewardData data;
  data.m_DailyConfig = config;
  data.m_PlayBtn = m_UIData.m_Btn;
  UIManager::Instance().ShowUI<PanelPopDailyClaimReward>(data);
  HideType = PanelHideType::None;
  // Set before closing: the claim dialog's own OnDestroy calls CheckAutoPop, and a call from here
  // would let the next pop-up in while that dialog is still open.
  m_ClaimClose = true;
  CloseSelf();
}

void PanelPopDailyReward::ShowCloseBtn(bool show) { m_CloseBtn->GetNode().SetActive(show); }

// Today's item does the claim, as a tap on it would.
void PanelPopDailyReward::ClaimToday() {
  // Days count from 0 here, so the bounds check lets 0 to 6 through for seven items.
  int today = DailyRewardManager::DailySignInDays();
  if (today >= 0 && today < static_cast<int>(m_DailyItems.size())) m_DailyItems[today]->OnClickBtn();
}

void PanelPopDailyReward::OnClickCloseBtn() {
  if (!DailyRewardManager::Instance().IsTodaySigned()) ClaimToday();
  EventManager::Instance().TriggerEvent(events::CheckHomeDailyBtn);
  // The claim above may have closed the calendar through ShowRewardUI already.
  if (!IsClosing()) CloseSelf();
}

void PanelPopDailyReward::OnBeforeShowAnimation() {
  for (const Ref<DailyItem>& item : m_DailyItems) item->DoBoxFade(1.f, kBoxFadeSeconds);
}

void PanelPopDailyReward::OnBeforeHideAnimation() {
  for (const Ref<DailyItem>& item : m_DailyItems)
    if (item) item->DoBoxFade(0.f, kBoxFadeSeconds);
}

void PanelPopDailyReward::OnDestroy() {
  if (!m_ClaimClose) AutoPopUIManager::Instance().CheckAutoPop();
  UIBase::OnDestroy();
}
