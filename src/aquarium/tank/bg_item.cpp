/*
 * Fills a background tile from its config row and turns a tap into a change of scene. InitItem
 * stores the row and its lock state, which the tap handler reads, so it has to run first. A tap
 * checks the tile, sets and announces the new scene id, and then clears the "new" mark.
 */
#include "aquarium/tank/bg_item.h"

#include <fmt/format.h>

#include "aquarium/core/aquarium_manager.h"
#include "framework/core/event_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/assets_manager.h"
#include "services/analytics/analytics_manager.h"

void BgItem::OnCreate() {
  m_Btn->AddListener([this] { OnClickBtn(); });
}

void BgItem::InitItem(const NewBgConfig& bgConfig) {
  m_BgConfig = bgConfig;
  m_IsLock = AquariumManager::Instance().IsBgLock(bgConfig.m_Id);
  m_SceneParent->SetActive(true);
  m_Frame->SetSprite(m_FrameSprite);
  m_LockObj->SetActive(m_IsLock);
  if (m_IsLock) m_LockText->SetText(fmt::format("Win Level {0}", bgConfig.m_UnlockLevel));
  m_Btn->GetButton().SetInteractable(!m_IsLock);
  glm::vec4 mask = m_LockMaskImage->Color();
  m_LockMaskImage->SetColor({mask.r, mask.g, mask.b, kLockMaskAlpha});
  m_ScenePreImage->SetSprite(AssetsManager::Instance().GetBgSprite(bgConfig.m_Id));
  SetCheck(bgConfig.m_Id == StatusManager::CurSceneId());
  // Needs m_IsLock and m_BgConfig set above: a locked tile is never marked new.
  UpdateNewUnlockUI();
}

void BgItem::SetCheck(bool check) {
  m_Checked = check;
  m_SelectedObj->SetActive(check);
}

void BgItem::UpdateNewUnlockUI() {
  m_IsNewUnlockBg = !m_IsLock && AquariumManager::Instance().IsNewUnlockBg(m_BgConfig);
  m_NewUnlockObj->SetActive(m_IsNewUnlockBg);
}

void BgItem::HideNewUnlockObj() {
  m_NewUnlockObj->SetActive(false);
  m_IsNewUnlockBg = false;
}

void BgItem::OnClickBtn() {
  // A locked tile or the one already in use sends no event and changes nothing.
  if (m_IsLock || m_BgConfig.m_Id == StatusManager::CurSceneId()) return;
  SetCheck(true);
  ChangeScene();
  AquariumManager::Instance().AddShowedUnlockBg(m_BgConfig);
  HideNewUnlockObj();
}

void BgItem::ChangeScene() {
  AnalyticsManager::Instance().SendEvent("ChangeBG", {{"param", std::to_string(m_BgConfig.m_Id)}});
  // The id is set before the event fires, so a listener that reads CurSceneId gets the new
  // background.
  StatusManager::SetCurSceneId(m_BgConfig.m_Id);
  EventManager::Instance().TriggerEvent(events::ChangeSceneBg);
  if (m_UncheckAction) m_UncheckAction(*this);
}
