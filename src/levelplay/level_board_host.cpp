/*
 * Passes what the board asks and reports on to the level controller, its camera animation, its
 * win-streak panel and the game's singletons. Methods that go through the controller test the
 * reference first, so the board still gets an answer without one: queries fall back to a finished
 * or empty level, and reports do nothing. Animations that take a done callback run it at once when
 * there is nothing to animate, because the board's next step waits on it. InstallGuideBoard stands
 * apart from this and links the tutorial to the board's tile registry.
 */
#include "levelplay/level_board_host.h"

#include "board/view/card.h"
#include "board/view/special_manager.h"
#include "engine/scene/node.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/vibrate_util.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/winstreak/win_streak_reward_ui.h"
#include "levelplay/camera_anim.h"
#include "levelplay/game_controller.h"
#include "levelplay/game_manager.h"
#include "levelplay/game_ui_ani.h"
#include "levelplay/guide_manager.h"
#include "levelplay/level_bars.h"
#include "levelplay/level_dialogs.h"
#include "levelplay/level_sound.h"

LevelBoardHost::LevelBoardHost(GameController& controller) : m_Controller(controller) {}

// Without a controller the game reads as over, which agrees with IsComplete answering true in the
// same case.
GameState LevelBoardHost::GetGameState() const {
  return m_Controller ? m_Controller->GetGameState() : GameState::GameOver;
}
void LevelBoardHost::SetState(GameState state) {
  if (m_Controller) m_Controller->SetState(state);
}
// A missing controller counts as complete, so a late query finds a finished level and not a
// running one.
bool LevelBoardHost::IsComplete() const { return !m_Controller || m_Controller->IsComplete; }
void LevelBoardHost::SetComplete() {
  if (m_Controller) m_Controller->IsComplete = true;
}
void LevelBoardHost::GameSuccess() {
  if (m_Controller) m_Controller->GameSuccess();
}
void LevelBoardHost::GameFailure(bool isNoTarget, bool canRevive) {
  if (m_Controller) m_Controller->GameFailure(isNoTarget, canRevive);
}
void LevelBoardHost::ClearLimitTime() {
  if (m_Controller) m_Controller->ClearLimitTime();
}
void LevelBoardHost::PlayAddTimeAni(int seconds) {
  if (m_Controller) m_Controller->PlayAddTimeAni(seconds);
}
// A static question to the controller class, so it needs no instance and no test.
bool LevelBoardHost::PlayerGameModeIsB() const { return GameController::PlayerGameModeIsB(); }
void LevelBoardHost::OnFirstSelectedCard(Card& card) {
  if (m_Controller) m_Controller->OnFirstSelectedCard(card);
}
void LevelBoardHost::OnSecondSelectedCard(Card& card) {
  if (m_Controller) m_Controller->OnSecondSelectedCard(card);
}
void LevelBoardHost::OnMatchCard(bool gameOver) {
  if (m_Controller) m_Controller->OnMatchCard(gameOver);
}
// Without a controller the counts are empty, which reads as no booster tiles to place.
KindCounts LevelBoardHost::GetPropCardDic() const {
  return m_Controller ? m_Controller->GetPropCardDic() : KindCounts{};
}
// Payment follows placement: the level start only lists the paid boosters, and this report of what
// the board has placed triggers the spending.
void LevelBoardHost::BoostersPlaced(const std::vector<SpecialType>& placed) {
  if (m_Controller) m_Controller->SpendPlacedBoosters(placed);
}
KindCounts LevelBoardHost::WinPropsDict() const {
  return m_Controller ? m_Controller->GetWinStreakPropCardDic() : KindCounts{};
}
// The fallback is the world origin, which a caller can't tell from a real target that stands
// there.
glm::vec3 LevelBoardHost::GetTargetPos(SpecialType kind) const {
  return m_Controller ? m_Controller->GetTargetPos(kind) : glm::vec3(0.f);
}
bool LevelBoardHost::IsOpenHighLight() const {
  return m_Controller && m_Controller->MGameData().IsOpenHighLight();
}
bool LevelBoardHost::BannerShowing() const { return GameManager::CanShowBannerAd(); }
// Worked out anew on each call from the current canvas size and banner state, so a change in
// either shows up at the next call.
std::optional<CardConstant::Box> LevelBoardHost::PlayArea() const {
  return level_bars::PlayArea(ui::CanvasSize(), BannerShowing());
}
bool LevelBoardHost::AutoFit() const { return StatusManager::AutoFit(); }
// Level 0 stands for no controller.
int LevelBoardHost::CurrentLevel() const { return m_Controller ? m_Controller->LevelId() : 0; }
int LevelBoardHost::WinStreakCount() const {
  return GameManager::Instance().CurWinStreakData().WinningStreakCount;
}
void LevelBoardHost::InitCommonLevelTargetValue(const TargetData* goal) {
  GameManager::Instance().InitCommonLevelTargetValue(goal);
}
bool LevelBoardHost::IsTargetFace(int face) const { return GameManager::Instance().IsTarget(face); }

// The callback is moved into the camera animation when there is one. Otherwise it runs here before
// the call returns, so the caller must be ready for it to run at once. An empty callback is
// accepted on that path.
void LevelBoardHost::PlayDieAnim(std::function<void()> done) {
  if (m_Controller && m_Controller->m_CameraAnim)
    m_Controller->m_CameraAnim->PlayDieAnim(std::move(done));
  else if (done)
    done();
}
void LevelBoardHost::FlyWinStreakProps(const std::vector<Card*>& tiles, std::function<void()> done) {
  // With no panel to fly the tiles to, the callback runs at once. It must hold a function, as this
  // path calls it untested.
  if (!m_Controller || !m_Controller->m_WinStreakRewardUI) return done();
  m_Controller->m_WinStreakRewardUI->FlyAnim(tiles, std::move(done));
}

// Passes an empty callback, as nothing on the board's side waits for the banner to leave.
void LevelBoardHost::QuitWinStreakBanner() {
  if (m_Controller && m_Controller->m_WinStreakRewardUI) m_Controller->m_WinStreakRewardUI->PlayQuitAnim({});
}

void LevelBoardHost::PlayEnterAnim() {
  if (m_Controller && m_Controller->m_CameraAnim) m_Controller->m_CameraAnim->PlayEnterAnim();
}
void LevelBoardHost::ResetCardGroupScale(float seconds) {
  if (m_Controller && m_Controller->m_CameraAnim) m_Controller->m_CameraAnim->ResetCardGroupScale(seconds);
}
void LevelBoardHost::PlayCardContentShake(float delay) {
  if (m_Controller && m_Controller->m_CameraAnim) m_Controller->m_CameraAnim->PlayCardContentShake(delay);
}
// The board can only switch this effect on from here, while the bomb effect below takes the wanted
// state.
void LevelBoardHost::ControlShuffleParticle() {
  if (m_Controller) m_Controller->ControlShuffleParticle(true);
}
void LevelBoardHost::ControlBombParticle(bool show) {
  if (m_Controller) m_Controller->ControlBombParticle(show);
}
// The controller takes the position first and the parent second, the reverse of this method. The
// result is null without a controller, so callers must test it.
Node* LevelBoardHost::ShowLightningParticle(Node& parent, glm::vec3 world) {
  return m_Controller ? m_Controller->GetLightningParticle(world, parent) : nullptr;
}
// The coins are booked already; the fly-in only shows them arrive, from the
// screen's centre into a counter of its own.
void LevelBoardHost::OpenCoinFly(int amount) {
  // The slot has no default, and calling an empty std::function throws, so a request made before
  // the dialogs are installed is dropped.
  if (LevelDialogs::Get().openTileCoinFly) LevelDialogs::Get().openTileCoinFly(amount);
}

void LevelBoardHost::PlaySound(std::string_view name) { PlayLevelSound(name); }
std::function<void()> LevelBoardHost::StartSound(std::string_view name) { return StartLevelSound(name); }

// Calls belong in pairs: true gives the top bar a sorting order of its own for the deal, and false
// removes it again. Without the second call the bar would keep that raised order.
void LevelBoardHost::HoldBarsOverDeal(bool over) {
  // Above every falling tile's own order (its seat), under nothing else of the level.
  constexpr int kOverFallingTiles = 1000;
  // Each link is tested in turn, since the bar can only be reached through the controller and its
  // UI animation.
  if (!m_Controller || !m_Controller->m_GameUIAni || !m_Controller->m_GameUIAni->TopRect) return;
  Node& top = *m_Controller->m_GameUIAni->TopRect;
  if (over)
    ui::SetSorting(top, SortingLayer::UI, kOverFallingTiles);
  else
    ui::ClearSorting(top);
}
void LevelBoardHost::Vibrate() { VibrateUtil::VibrateSeries(VibrateUtil::kDefaultMilliseconds); }
void LevelBoardHost::ShowToast(std::string_view text) { UIManager::Instance().ShowToast(text); }
// An empty parameter sends the bare event, so no blank "param" entry reaches the analytics.
void LevelBoardHost::SendEvent(std::string_view name, std::string_view param) {
  if (param.empty())
    AnalyticsHook::Send(name);
  else
    AnalyticsHook::Send(name, {{"param", std::string(param)}});
}
void LevelBoardHost::AddDiamond(int amount) {
  LevelManager::Instance().AddDiamond(amount, ResourceType::sGame, ResourceCart::Game, false, false, true);
}
// A drop taken on the board counts for the level; the season keeps it at the win.
void LevelBoardHost::CollectWaterDrop() { LevelManager::Instance().LevelSuccessGetWaterDrop(1); }
int LevelBoardHost::GetPrefInt(std::string_view key, int fallback) const {
  return Prefs::Shared().GetInt(key, fallback);
}
void LevelBoardHost::SetPrefInt(std::string_view key, int value) { Prefs::Shared().SetInt(key, value); }
void LevelBoardHost::SaveRemains(int remains) {
  // Bound by reference, so the manager's own record changes and not a copy. The count is set
  // before Save so that the stored record holds the new value.
  LevelTempData& temp = LevelManager::Instance().TempData();
  temp.remains = remains;
  temp.Save();
}

// The lambdas capture nothing and look up SpecialManager only when called. They therefore belong
// to no LevelBoardHost and stay usable after one is destroyed.
void LevelBoardHost::InstallGuideBoard() {
  GuideBoard& board = GuideBoard::Get();
  board.guideStart = [] { SpecialManager::Instance().GuideStart(); };
  board.guideEnd = [] { SpecialManager::Instance().GuideEnd(); };
  board.guideSetCard = [](Vector3Int pos, bool disable) {
    SpecialManager::Instance().GuideSetCard(pos, disable);
  };
  // Returns false and leaves the output position untouched when no tile is at that place, so the
  // caller must check the result before using it.
  board.cardWorldPos = [](Vector3Int pos, glm::vec3& world) {
    Card* card = SpecialManager::Instance().GetCard(pos);
    if (!card) return false;
    world = card->GetNode().WorldPosition();
    return true;
  };
  // An empty Ref means there is no tile at that place.
  board.cardNode = [](Vector3Int pos) {
    Card* card = SpecialManager::Instance().GetCard(pos);
    return card ? Ref<Node>(card->GetNode()) : Ref<Node>();
  };
}
