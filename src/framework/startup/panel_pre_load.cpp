#include "framework/startup/panel_pre_load.h"

#include "framework/ui/ui_manager.h"
#include "platform/standin_presenter.h"

void PanelPreLoad::OnFrame(float) {
  if (!m_Loading) return;
  // The privacy notice or the consent form over the overlay holds the load
  // until the player answers: the word would peek out below them and say
  // something that is not going on.
  bool waiting = platform::ScreenSession::IsOpen() || UIManager::Instance().GetLastOpenUI() != this;
  m_Loading->SetActive(!waiting);
}
