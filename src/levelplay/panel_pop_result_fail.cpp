/*
 * Handles a lost level: sells a revive when the board allows one, and otherwise leads on to the
 * retry dialog or home. OnInit picks the words and the visible buttons from the open data. Both
 * kinds of revive meet in DoRevive, which sends the ReviveGame event and closes. Close and
 * Continue meet in ClickClose, which goes home through CloseUI after an earlier revive and opens
 * the retry dialog otherwise. The buttons share m_Exits, and a path that keeps the dialog open has
 * to release it again.
 */
#include "levelplay/panel_pop_result_fail.h"

#include <string>

#include "engine/ui/text.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/time_center.h"
#include "framework/data/level_manager.h"
#include "framework/data/player_prefs_util.h"
#include "framework/data/quest_report.h"
#include "framework/ui/ui_manager.h"
#include "levelplay/game_manager.h"
#include "levelplay/level_entry.h"
#include "levelplay/level_play_hooks.h"
#include "levelplay/level_theme.h"
#include "levelplay/panel_pop_retry_game.h"

namespace {
constexpr const char* kNoVideo = "Sorry, a video isn't available at this time.";
constexpr const char* kNoMoves = "There are no moves left!";
constexpr const char* kTimeUp = "Time is up!";
constexpr const char* kTitle = "Continue?";
constexpr const char* kTitleNoRevive = "Level Failed";
}  // namespace

void PanelPopResultFailBase::OnInit(const IUIData* data) {
  const auto* open = dynamic_cast<const PanelPopResultFailOpen*>(data);
  mData = open ? open->data : PanelPopResultFailData{};
  AnalyticsHook::Send("ShowLevelFailPanel");
  // A board dead for good has no revive to sell: the dialog says the level
  // is lost and leads on the way its close does.
  TextTitle->SetText(mData.CanRevive ? kTitle : kTitleNoRevive);
  // The words say how the level was lost.
  Tip->SetText(mData.TimeOut ? kTimeUp : kNoMoves);
  UpdateBtnUI();
  EventManager::Instance().TriggerEvent(events::UpdateThemeItem, mData.Difficulty);
  ShowLevelTheme(GetNode(), mData.Difficulty);
  // m_HeartPictures is filled only when the dialog was built with hearts; without them the index
  // is still worked out, but nothing is drawn from it.
  if (m_Hearts)
    UpdateLoseUI();
  else
    m_UIIndex = GetHeartIndex();
  HideResultBtn->GetNode().SetActive(false);
  // The two revives and Continue exclude each other because they share the same space. All three
  // are set on each open, so no state is left over from an earlier one.
  m_Revive1Btn->GetNode().SetActive(mData.CanRevive);
  m_VideoBtn->GetNode().SetActive(mData.CanRevive);
  m_ContinueBtn->GetNode().SetActive(!mData.CanRevive);
  if (!m_Wired) {
    m_Wired = true;
    CloseBtn->AddListener([this] { ClickClose(); });
    m_ContinueBtn->AddListener([this] { ClickClose(); });
    m_Revive1Btn->AddListener([this] { OnClickReviveBtn(); });
    m_VideoBtn->AddListener([this] { OnClickVideoBtn(); });
    for (auto* b : {&CloseBtn, &m_Revive1Btn, &m_VideoBtn, &m_ContinueBtn}) m_Exits.Add(*b);
  }
  m_Exits.Release();
}

// Once a day the day's video revives are counted afresh; nothing limits
// them yet.
void PanelPopResultFailBase::UpdateBtnUI() {
  m_Revive1DiamondText->SetText(std::to_string(kReviveCoins));
  DateTime today = TimeCenter::Instance().Now().Date();
  DateTime stored = PlayerPrefsUtil::GetDateTime(DailyReviveVideoDate).Date();
  // Both values are cut to their date, so this compares calendar days, not elapsed hours. Stored
  // on Monday and read at 00:10 on Tuesday, the difference is one full day and the count is
  // renewed; later on Tuesday it is 0 and nothing changes. A clock set back gives a negative
  // difference and also changes nothing.
  if (today.ticks - stored.ticks >= DateTime::kTicksPerDay) {
    PlayerPrefsUtil::SetDateTime(DailyReviveVideoDate, today);
    PlayerPrefsUtil::SetInt(DailyReviveVideoNum, kDailyReviveVideos);
  }
}

int PanelPopResultFailBase::GetHeartIndex() const {
  return lose_hearts::HeartIndex(GameManager::Instance().CurWinStreakData().WinningStreakCount,
                                 mData.LevelId);
}

void PanelPopResultFailBase::UpdateLoseUI() {
  m_UIIndex = GetHeartIndex();
  lose_hearts::Show(m_HeartPictures, m_UIIndex,
                    GameManager::Instance().CurWinStreakData().WinningStreakCount);
}

void PanelPopResultFailBase::OnShowComplete() {
  UIBase::OnShowComplete();
  if (m_Hearts) lose_hearts::Beat(m_HeartPictures, m_UIIndex);
}

void PanelPopResultFailBase::OnClickReviveBtn() {
  if (!m_Exits.Take()) return;
  LevelManager& ledger = LevelManager::Instance();
  // An exact balance is enough: 199 coins open the shop, 200 pay for the revive and leave 0.
  if (ledger.GetPlayerData().Coins < kReviveCoins) {
    // The shop is a detour: the dialog stays and its exits come back.
    m_Exits.Release();
    if (LevelDialogs::Get().openCoinShop) LevelDialogs::Get().openCoinShop();
    return;
  }
  ledger.AddDiamond(-kReviveCoins, ResourceType::sRevive, ResourceCart::Revive, true, true, true);
  DoRevive(false);
}

void PanelPopResultFailBase::OnClickVideoBtn() {
  if (!m_Exits.Take()) return;
  // The exits stay taken while the ad runs, so no other button can act meanwhile; only an unearned
  // reward frees them. The answer may come after the dialog is gone, hence the Ref that is tested
  // first.
  LevelPlayHooks::Get().showRewardedAd("Revive", [self = Ref<PanelPopResultFailBase>(this)](bool earned) {
    if (!self) return;
    if (!earned) {
      UIManager::Instance().ShowToast(kNoVideo);
      self->m_Exits.Release();
      return;
    }
    AnalyticsHook::Send("ClickResultFailVideoRevive", {{"param", std::to_string(self->mData.LevelId)}});
    self->DoRevive(false);
  });
}

// Callers must have taken the exits and settled the price, in coins or by the video, since nothing
// here guards against a second run.
void PanelPopResultFailBase::DoRevive(bool isFree) {
  AnalyticsHook::Send("ClickResultFailRevive", {{"param", std::to_string(mData.LevelId)}});
  GEvent_ReviveGame revive{mData.IsNoTarget, mData.CanShuffle, mData.FirstPlayAndPassGame, isFree};
  EventManager::Instance().TriggerEvent(events::ReviveGame, revive);
  QuestReport::Record(QuestType::Revive, 1);
  CloseSelf();
}

void PanelPopResultFailBase::ClickClose() {
  if (!m_Exits.Take()) return;
  AnalyticsHook::Send("ClickResultFailClose");
  // A revive already used in this level means no retry offer: the loss is settled here and the
  // player goes home.
  if (LevelManager::Instance().TempData().revive > 0) {
    CloseUI();
    return;
  }
  // No life is charged on this path, because the retry dialog settles the loss itself. The data is
  // a local built before CloseSelf, so opening the next dialog needs nothing more from this one.
  PanelPopEnterGameData retry;
  retry.GameMode = GameModeType::Normal_Level;
  retry.Level = mData.LevelId;
  CloseSelf();
  UIManager::Instance().ShowUI<PanelPopRetryGame>(retry);
}

// Settles the loss with the same four steps as PanelPopRetryGame::FailedAccounts, so a change to
// one usually belongs in the other. It has no repeat guard of its own and relies on ClickClose
// having taken the exits.
void PanelPopResultFailBase::CloseUI() {
  EventManager::Instance().TriggerEvent(events::ChangeBgColor);
  QuestReport::GameFailure();
  GameManager::Instance().ReduceLife();
  GameManager::Instance().CheckWinStreakData();
  LevelManager::Instance().ClearSpecialGold(mData.LevelId);
  GEvent_OpenHomeScene exit{GEvent_OpenHomeScene::From::PanelFail, true, true};
  EventManager::Instance().TriggerEvent(events::GameSceneExit, exit);
  if (GameManager::CanShowBannerAd()) LevelPlayHooks::Get().hideBanner();
  CloseSelf();
}
