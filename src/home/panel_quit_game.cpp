#include "home/panel_quit_game.h"

#include "engine/host/app.h"

void PanelQuitGame::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  // A reopened dialog is the same object: wire its buttons once.
  if (m_Wired) return;
  m_Wired = true;
  CloseBtn->AddListener([this] { CloseSelf(); });
  QuitBtn->AddListener([this] { QuitGame(); });
}

void PanelQuitGame::QuitGame() { host::App::Get().RequestQuit(); }
