/*
 * Keeps the chosen star count and turns either answer into a saved record. A tapped star goes
 * through UpdateStarUI, which redraws the row and gates the submit button; both buttons end in
 * SetAppRateInfo and then close.
 */
#include "home/panel_app_rate.h"

#include "engine/ui/image.h"
#include "framework/core/game_config.h"
#include "framework/core/time_util.h"
#include "framework/core/util_files.h"
#include "framework/data/status_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/app_rate_manager.h"

void PanelAppRate::OnStart() {
  m_BtnSubmit->AddListener([this] { OnBtnSubmitClick(); });
  m_BtnNext->AddListener([this] { OnClickCloseBtn(); });
  // Stars report from 1 while the array counts from 0: tapping index 2 reports 3, which lights
  // indexes 0, 1 and 2.
  for (int i = 0; i < 5; ++i) m_RateStars[i]->Init(i + 1, [this](int n) { UpdateStarUI(n); });
  UpdateStarUI(0);
}

void PanelAppRate::UpdateStarUI(int starNum) {
  m_StarNum = starNum;
  for (int i = 0; i < 5; ++i) m_RateStars[i]->UpdateUI(i < starNum);
  m_BtnSubmit->SetEnable(starNum > 0);
  // Until a star is chosen the button looks as it acts: off.
  if (auto* face = m_BtnSubmit->GetNode().Get<Image>()) face->SetGrey(starNum <= 0);
}

void PanelAppRate::OnBtnSubmitClick() {
  if (m_StarNum <= 0) return;
  // Fewer stars skip the store but still get the thanks and count as rated.
  if (m_StarNum == 5) GotoStore();
  UIManager::Instance().ShowToast(
      "Thank you for your feedback. \nWe will try to make Lumbrel better for you!");
  SetAppRateInfo(true);
  CloseSelf();
}

void PanelAppRate::OnClickCloseBtn() {
  SetAppRateInfo(false);
  CloseSelf();
}

void PanelAppRate::SetAppRateInfo(bool isRate) {
  RateLogicData data;
  data.IsRate = isRate;
  // Either answer raises the count, "not now" included.
  data.Count = AppRateManager::GetNowCount() + 1;
  data.LevelId = StatusManager::CurrentMaxLevel();
  data.TimeStamp = TimeUtil::GetNowTimeStamp();
  AppRateManager::SaveRateDate(data);
}

void PanelAppRate::GotoStore() {
  if (Dorvane::Util::openUrl) Dorvane::Util::openUrl(BuildSettings::Get().StoreAppsUrl);
}
