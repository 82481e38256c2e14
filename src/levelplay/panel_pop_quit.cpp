#include "levelplay/panel_pop_quit.h"

#include <algorithm>
#include <string>

#include "engine/anim/tween.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "levelplay/game_manager.h"
#include "levelplay/level_play_hooks.h"
#include "levelplay/level_theme.h"

namespace {
// The heart's "Play": a beat that says what is at stake.
constexpr float kBeatScale = 0.18f;
constexpr float kBeatSeconds = 0.6f;
constexpr int kTrophyPictures = 3;
}  // namespace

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
  Node& heart = m_UIIndex == 1 ? *Heart2 : *Heart1;
  tween::Punch(heart, tween::Property::Scale, glm::vec3(kBeatScale), kBeatSeconds, 3);
}

void PanelPopQuit::InitLangue() {
  txt_title->SetText("Quit?");
  txt_tip->SetText("Quitting now will lose");
  txt_continue->SetText("Continue");
  txt_endgame->SetText("Quit");
}

int PanelPopQuit::GetHeartIndex() const {
  return _countChallengesCount > 0 && GameManager::Instance().CanWinStreak(mData.LevelId) ? 1 : 0;
}

void PanelPopQuit::UpdateLoseUI() {
  m_UIIndex = GetHeartIndex();
  Heart1->SetActive(m_UIIndex != 1);
  Heart2->SetActive(m_UIIndex == 1);
  if (m_UIIndex != 1) return;
  const int picture = std::clamp(_countChallengesCount, 1, kTrophyPictures);
  TrophyIcon->SetSprite("icons/win_streak_" + std::to_string(picture));
}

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
  const int life = player.UnConsumeLifePowerTime > 0 ? -1 : player.LifePower;
  AnalyticsHook::Send("GameQuit", {{"1_id", std::to_string(StatusManager::CurrentLevel())},
                                   {"1_lifePower", std::to_string(life)}});
  GameManager::Instance().ReduceLife();
  GameManager::Instance().CheckWinStreakData();
  GEvent_OpenHomeScene exit{GEvent_OpenHomeScene::From::PanelQuit, true, false};
  EventManager::Instance().TriggerEvent(events::GameSceneExit, exit);
  EventManager::Instance().TriggerEvent(events::ChangeBgColor);
  if (GameManager::CanShowBannerAd()) LevelPlayHooks::Get().hideBanner();
  CloseSelf();
}
