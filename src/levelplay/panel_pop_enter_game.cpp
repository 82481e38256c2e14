/*
 * Runs the dialog shown before a level, with its goals, boosters and Play button. OnInit reads the
 * level and calls RefreshDialogUI, which fills in everything that depends on it; OnShowComplete
 * starts the tutorial hints once the dialog stands. Play takes the chosen boosters, closes the
 * dialog and then shows the transition, whose callback starts the level. Goals, boosters and the
 * start itself go through the level_entry helpers.
 */
#include "levelplay/panel_pop_enter_game.h"

#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/util_numbers.h"
#include "framework/data/status_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "levelplay/btn_mahjong_prop.h"
#include "levelplay/game_manager.h"
#include "levelplay/guide_levels.h"
#include "levelplay/guide_manager.h"
#include "levelplay/level_theme.h"
#include "levelplay/panel_pop_transitions_anim.h"

namespace {
constexpr const char* kFirstPlayKey = "ClickEnterGameDialogPlayBtn";
constexpr const char* kHardPlayOutline = "5700B7";
constexpr const char* kNormalPlayOutline = "3B7F29";
}  // namespace

// One list for wiring, resetting and reading the choice, so a booster missing from it would take
// part in none of them.
std::vector<BtnMahjongProp*> PanelPopEnterGame::Buttons() const {
  return {BtnPropBomb.TryGet(), BtnPropGoldFish.TryGet(), BtnPropLightning.TryGet(),
          BtnPropHint.TryGet(), BtnPropSwap.TryGet(),     BtnPropAddTime.TryGet()};
}

void PanelPopEnterGame::OnInit(const IUIData* data) {
  AnalyticsHook::Send("ShowEnterGameDialog");
  mData = level_entry::Read(data);
  if (!m_Wired) {
    m_Wired = true;
    BtnClose->AddListener([this] { OnBtnCloseClick(); });
    BtnPlay->AddListener([this] { OnBtnPlayGameClick(); });
    m_Exits.Add(BtnClose);
    m_Exits.Add(BtnPlay);
    // The action is assigned, not added, so each button has a single handler.
    for (BtnMahjongProp* b : Buttons()) b->OnClickAction = [this](PropType type) { OnPropsBtnClick(type); };
  }
  m_Exits.Release();
  TextChooseProps->SetText("Boosters");
  GameManager::Instance().CheckWinStreakData();
  bool debug = StatusManager::IsGameDebugMode();
  // These three boosters show only in the debug mode, though they are wired and reset like the
  // rest.
  for (BtnMahjongProp* b : {BtnPropHint.TryGet(), BtnPropSwap.TryGet(), BtnPropGoldFish.TryGet()})
    b->GetNode().SetActive(debug);
  RefreshDialogUI(mData.Level, false);
  // Follows RefreshDialogUI, so the outline is coloured after the level's goals have been loaded.
  SetPlayOutline(_currentDifficultyLevel);
}

void PanelPopEnterGame::SetPlayOutline(bool hard) {
  if (!TextPlay) return;
  glm::vec4 color = Dorvane::Util::ColorHtmlString(hard ? kHardPlayOutline : kNormalPlayOutline, 1.f);
  // Only the colour changes; the outline keeps its present width.
  TextPlay->SetOutline(color, TextPlay->OutlineWidth());
}

void PanelPopEnterGame::OnPropsBtnClick(PropType type) {
  if (CurGuideManager) CurGuideManager->HidePropsGuide(type, false);
}

void PanelPopEnterGame::OnShowComplete() {
  // Without a guide manager there are no hints, and the dialog works as usual.
  if (!CurGuideManager) return;
  if (mData.Level == guide_levels::CardPairGuideLevel)
    CurGuideManager->DoEnterGameDialogPlayBtnGuide(BtnPlay->GetNode(), *TargetLayout);
  if (mData.Level == guide_levels::NewTargetGuideLevel)
    CurGuideManager->DoEnterPopTargetGuide(BtnPlay->GetNode(), *TargetLayout);
  CheckDoPropsCardGuide(mData.Level);
}

void PanelPopEnterGame::RefreshDialogUI(int level, bool fromList) {
  // Loaded first: the call is handed _currentDifficultyLevel, which the boosters, the theme event
  // and the dialog's look all read below.
  std::vector<std::shared_ptr<TargetData>> goals = level_entry::Goals(level, _currentDifficultyLevel);
  TextTitle->SetText("Level " + Dorvane::Util::GetLevelNumberString(level));
  ResetCardPropsBtn(level);
  RemoveTargets();
  CreateNewTarget(goals);
  EventManager::Instance().TriggerEvent(events::UpdateThemeItem, _currentDifficultyLevel);
  ShowLevelTheme(GetNode(), _currentDifficultyLevel);
  // OnInit passes false because OnShowComplete makes this check itself, once the dialog is fully
  // shown. A refresh from the list has no such later step.
  if (fromList) CheckDoPropsCardGuide(level);
}

void PanelPopEnterGame::ResetCardPropsBtn(int level) {
  level_entry::ResetBoosters(Buttons(), level, _currentDifficultyLevel);
}

void PanelPopEnterGame::RemoveTargets() { level_entry::RemoveTargets(TargetItems); }

void PanelPopEnterGame::CreateNewTarget(const std::vector<std::shared_ptr<TargetData>>& goals) {
  level_entry::CreateTargets(*TargetLayout, TargetItems, goals);
}

void PanelPopEnterGame::OnEnterTransitionsAnimFinish(const PanelPopEnterGameData& open, bool hard,
                                                     const std::vector<level_entry::Chosen>& chosen) {
  level_entry::StartLevel(open, hard, chosen);
}

// Starts at most one booster hint: the first match in the order bomb, lightning, add time ends the
// search.
void PanelPopEnterGame::CheckDoPropsCardGuide(int level) {
  for (BtnMahjongProp* b : {BtnPropBomb.TryGet(), BtnPropLightning.TryGet(), BtnPropAddTime.TryGet()}) {
    if (!guide_levels::IsPropsCardGuideLevel(b->Type(), level)) continue;
    if (CurGuideManager) CurGuideManager->DoPropsGuide(b->Type(), b->GetNode(), false);
    return;
  }
}

void PanelPopEnterGame::OnBtnCloseClick() {
  // Close and Play share the guard, so tapping both quickly runs only one of them.
  if (!m_Exits.Take()) return;
  AnalyticsHook::Send("ClickEnterGameDialogCloseBtn");
  if (CurGuideManager) CurGuideManager->StopGuide();
  // Told before the dialog starts to close.
  if (mData.OnCloseCallBack) mData.OnCloseCallBack();
  CloseSelf();
}

void PanelPopEnterGame::OnBtnPlayGameClick() {
  if (!m_Exits.Take()) return;
  // The stored flag makes this event go out on the first Play click only, while the one below is
  // sent on each accepted click.
  if (!Prefs::Shared().GetInt(kFirstPlayKey, 0)) {
    Prefs::Shared().SetInt(kFirstPlayKey, 1);
    AnalyticsHook::Send("FirstClickEnterGameDialogPlayBtn");
  }
  AnalyticsHook::Send("ClickEnterGameDialogPlayBtn");
  if (CurGuideManager) {
    CurGuideManager->HideEnterGameDialogPlayBtnGuide();
    CurGuideManager->HideEnterPopTargetGuide();
  }
  EventManager::Instance().TriggerEvent(events::PanelHomeExitAni);
  PanelPopTransitionsAnimData transition;
  // Holds copies instead of `this`, because the level starts after the dialog has closed. The
  // boosters are read now, while their buttons still exist.
  transition.EnterFinishCallBack = [open = mData, hard = _currentDifficultyLevel,
                                    chosen = level_entry::TakeChoice(Buttons())] {
    OnEnterTransitionsAnimFinish(open, hard, chosen);
  };
  // This callback does need the dialog, so it keeps a Ref to the node and does nothing if the node
  // is gone.
  transition.QuitFinishCallBack = [this, alive = Ref<Node>(GetNode())] {
    if (alive) OnQuitTransitionsAnimFinish();
  };
  // Registered before CloseSelf, so that the transition opens when this dialog has closed. The
  // data is captured by value to last until then.
  AddClosed(Callback<>([transition] { UIManager::Instance().ShowUI<PanelPopTransitionsAnim>(transition); }));
  CloseSelf();
}
