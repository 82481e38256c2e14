/*
 * Asks whether to leave the level and carries out the answer. OnInit notes the win streak once,
 * and that number then picks the heart picture and tags the analytics events. Continue and Close
 * share Resume, which brings the game UI back, while Quit charges a life, checks the streak and
 * sends the exit event. Each handler takes m_Exits first, so one open leads to one outcome.
 */
#include "levelplay/panel_pop_quit.h"

#include <string>

#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "levelplay/game_manager.h"
#include "levelplay/level_play_hooks.h"
#include "levelplay/level_theme.h"

void PanelPopQuit::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  AnalyticsHook::Send("ShowLevelQuitPanel");
  const auto* open = dynamic_cast<const PanelPopQuitData*>(data);
  mData = open ? *open : PanelPopQuitData{};
  _countChallengesCount = GameManager::Instance().CurWinStreakData().WinningStreakCount;
  if (!m_Wired) {
    m_Wired = true;
    btn_close->AddListener([this] { ClickClose(); });
    btn_Continue->AddListener([this] { ClickContinue(); });
    btn_EndGame->AddListener([this] { ClickEndGame(); });
    m_Exits.Add(btn_close);
    m_Exits.Add(btn_Continue);
    m_Exits.Add(btn_EndGame);
  }
  m_Exits.Release();
  EventManager::Instance().TriggerEvent(events::UpdateThemeItem, mData.Difficulty);
  ShowLevelTheme(GetNode(), mData.Difficulty);
  InitLangue();
  UpdateLoseUI();
}

void PanelPopQuit::OnShowComplete() {
  UIBase::OnShowComplete();
  // Played only once the dialog is fully shown. The animator depends on m_UIIndex, which
  // UpdateLoseUI has set during OnInit, and it may be null.
  if (ClipPlayer* heart = GetCurHeartAnimator()) heart->Play(lose_hearts::kPlayTrigger);
}

void PanelPopQuit::InitLangue() {
  txt_title->SetText("Quit?");
  txt_tip->SetText("Quitting now will lose");
  txt_continue->SetText("Continue");
  txt_endgame->SetText("Quit");
}

int PanelPopQuit::GetHeartIndex() const {
  return lose_hearts::HeartIndex(_countChallengesCount, mData.LevelId);
}

void PanelPopQuit::UpdateLoseUI() {
  m_UIIndex = GetHeartIndex();
  lose_hearts::Show(m_Hearts, m_UIIndex, _countChallengesCount);
}

// A tap on the background also ends here, through ClickClose, so it resumes the level without
// charging a life.
void PanelPopQuit::Resume(std::string_view event) {
  if (!m_Exits.Take()) return;
  AnalyticsHook::Send(event, {{"param", IsCountChallenges() ? "True" : "False"}});
  EventManager::Instance().TriggerEvent(events::SHOW_GAME_UI, true);
  CloseSelf();
}

void PanelPopQuit::ClickContinue() { Resume("ClickQuitGameContinueBtn"); }
void PanelPopQuit::ClickClose() { Resume("ClickQuitGameCloseBtn"); }

void PanelPopQuit::ClickEndGame() {
  if (!m_Exits.Take()) return;
  AnalyticsHook::Send("ClickQuitGameEndGameBtn", {{"param", IsCountChallenges() ? "True" : "False"}});
  const PlayerData& player = LevelManager::Instance().GetPlayerData();
  // Reports -1 while UnConsumeLifePowerTime is running: LifePower 4 gives -1 then, and 4
  // otherwise. It is read before ReduceLife, so the event carries the count from before the
  // charge.
  const int life = player.UnConsumeLifePowerTime > 0 ? -1 : player.LifePower;
  AnalyticsHook::Send("GameQuit", {{"1_id", StatusManager::CurrentLevel()}, {"1_lifePower", life}});
  GameManager::Instance().ReduceLife();
  GameManager::Instance().CheckWinStreakData();
  GEvent_OpenHomeScene exit{GEvent_OpenHomeScene::From::PanelQuit, true, false};
  EventManager::Instance().TriggerEvent(events::GameSceneExit, exit);
  EventManager::Instance().TriggerEvent(events::ChangeBgColor);
  if (GameManager::CanShowBannerAd()) LevelPlayHooks::Get().hideBanner();
  CloseSelf();
}
