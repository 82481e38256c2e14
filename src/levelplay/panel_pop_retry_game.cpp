/*
 * Offers a lost level again with its goals and boosters, and settles the loss whichever way the
 * player leaves. Close and Play both call FailedAccounts, and its isAccounts flag prevents a
 * second charge when Play is tapped again after the lives dialog. Play then needs a life, takes
 * the chosen boosters and starts the level from a closed callback; Close sends the player home.
 */
#include "levelplay/panel_pop_retry_game.h"

#include "engine/ui/text.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/quest_report.h"
#include "framework/ui/ui_manager.h"
#include "levelplay/btn_mahjong_prop.h"
#include "levelplay/game_manager.h"
#include "levelplay/level_play_hooks.h"
#include "levelplay/level_theme.h"

void PanelPopRetryGame::OnInit(const IUIData* data) {
  AnalyticsHook::Send("ShowEnterGameDialog");
  mData = level_entry::Read(data);
  // Each open stands for a new loss, which has yet to be charged.
  isAccounts = false;
  if (!m_Wired) {
    m_Wired = true;
    BtnClose->AddListener([this] { OnBtnCloseClick(); });
    BtnPlay->AddListener([this] { OnBtnPlayGameClick(); });
    m_Exits.Add(BtnClose);
    m_Exits.Add(BtnPlay);
  }
  m_Exits.Release();
  // Has to run before the theme and the boosters, which read _currentDifficultyLevel after it has
  // been passed through here.
  auto goals = level_entry::Goals(mData.Level, _currentDifficultyLevel);
  TextChooseProps->SetText("Boosters");
  TextTitle->SetText("Level Failed");
  EventManager::Instance().TriggerEvent(events::UpdateThemeItem, _currentDifficultyLevel);
  ShowLevelTheme(GetNode(), _currentDifficultyLevel);
  level_entry::ResetBoosters({BtnPropBomb.TryGet(), BtnPropLightning.TryGet(), BtnPropAddTime.TryGet()},
                             mData.Level, _currentDifficultyLevel);
  level_entry::ShowGoals(*TargetLayout, TargetItems, goals);
}

void PanelPopRetryGame::FailedAccounts() {
  if (isAccounts) return;
  isAccounts = true;
  QuestReport::GameFailure();
  GameManager::Instance().ReduceLife();
  GameManager::Instance().CheckWinStreakData();
  LevelManager::Instance().ClearSpecialGold(mData.Level);
}

void PanelPopRetryGame::OnBtnCloseClick() {
  if (!m_Exits.Take()) return;
  EventManager::Instance().TriggerEvent(events::ChangeBgColor);
  FailedAccounts();
  GEvent_OpenHomeScene exit{GEvent_OpenHomeScene::From::PanelFail, true, false};
  EventManager::Instance().TriggerEvent(events::GameSceneExit, exit);
  if (GameManager::CanShowBannerAd()) LevelPlayHooks::Get().hideBanner();
  CloseSelf();
}

void PanelPopRetryGame::OnBtnPlayGameClick() {
  if (!m_Exits.Take()) return;
  FailedAccounts();
  const PlayerData& player = LevelManager::Instance().GetPlayerData();
  // Checked after the charge: a player on the last life, with no UnConsumeLifePowerTime left,
  // drops to 0 and gets the lives dialog instead of the level.
  if (player.LifePower <= 0 && player.UnConsumeLifePowerTime <= 0) {
    // The lives dialog is a detour: Play can be tapped again after a refill.
    m_Exits.Release();
    LevelPlayHooks::Get().openLifeDialog(_currentDifficultyLevel);
    return;
  }
  EventManager::Instance().TriggerEvent(events::GameSceneExit);
  if (GameManager::CanShowBannerAd()) LevelPlayHooks::Get().hideBanner();
  // Paired with the false sent in the callback below, once StartLevel has run.
  EventManager::Instance().TriggerEvent(events::DoGameTopFishAni, true);
  auto chosen =
      level_entry::TakeChoice({BtnPropBomb.TryGet(), BtnPropLightning.TryGet(), BtnPropAddTime.TryGet()});
  // Captures copies of the level data, the difficulty and the boosters instead of this, so the
  // start does not depend on the closed dialog. It must be added before CloseSelf.
  AddClosed(Callback<>([open = mData, hard = _currentDifficultyLevel, chosen] {
    level_entry::StartLevel(open, hard, chosen);
    AnalyticsHook::Send("LevelfailClickG", {{"param", std::to_string(open.Level)}});
    EventManager::Instance().TriggerEvent(events::DoGameTopFishAni, false);
  }));
  CloseSelf();
}
