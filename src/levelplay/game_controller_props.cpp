/*
 * Runs the power-ups of a level from tap to payment and turns a win streak into bonus tiles. The
 * counted power-ups share one path: check the stock, start the effect, then let UseCountedProp
 * take one; with no stock the tap ends in the buy dialog. The flashlight is paid for in coins
 * instead and locks the game state while its effect plays. Each tap handler returns true only when
 * the power-up was used, and the button blocks itself on that answer. For the streak,
 * InitWinStreakPropData collects the tiles and WinStreakShow plays the dialog and reward animation
 * before the pair count is updated.
 */
#include "board/view/card_controller.h"
#include "board/view/special_manager.h"
#include "engine/scene/node.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/audio_manager.h"
#include "home/tasks/task_manager.h"
#include "home/winstreak/win_streak_reward_ui.h"
#include "levelplay/game_controller.h"
#include "levelplay/game_manager.h"
#include "levelplay/guide_manager.h"
#include "levelplay/level_dialogs.h"

namespace {
constexpr int kBombPairs = 5;
// Both delays count from the same moment in DoHighlight, so the tiles light up at 0.3 s while the
// state is still locked, and play resumes at 1 s.
constexpr float kHighlightTilesDelay = 0.3f;
constexpr float kHighlightSeconds = 1.f;
// GameData::GetIsAutoHighLightLevel returns false for this level in every remote group, so the
// free use is still there to be tapped.
constexpr int kFreeHighlightLevel = 2;

// A type without a counted stock, such as HighLight, reads as 0.
int Stock(PropType type) {
  const PlayerData& p = LevelManager::Instance().GetPlayerData();
  switch (type) {
    case PropType::Hint:
      return p.HintPropCount;
    case PropType::Bomb:
      return p.BombPropCount;
    case PropType::Shuffle:
      return p.ShufflePropCount;
    case PropType::Frozen:
      return p.FrozenPropCount;
    default:
      return 0;
  }
}

void PlaySound(SoundConfig::SoundEffect effect) { AudioManager::Instance().PlaySound(effect); }
}  // namespace

// The shared pattern of the counted power-ups: with stock the caller's
// effect has run and one is taken (unless the tutorial makes it free);
// without, the buy dialog opens.
bool GameController::UseCountedProp(PropType type) {
  // The tutorial never makes a bomb free: its stock drops by one even while the guide gives the
  // other counted power-ups away.
  bool free = type != PropType::Bomb && m_GuideManager && m_GuideManager->IsGamePropFree();
  if (!free)
    LevelManager::Instance().UpdatePropsData(type, -1, true, false, ResourceType::sGame, ResourceCart::Game);
  return true;
}

// Returns false so that a handler can return this call directly and report that nothing was used.
static bool OpenBuy(PropType type) {
  AnalyticsHook::Send("GamePropToShop", {{"param", ToName(type)}});
  if (LevelDialogs::Get().openGetProp) LevelDialogs::Get().openGetProp(type, false);
  return false;
}

bool GameController::OnClickPropHintBtn() {
  if (Stock(PropType::Hint) <= 0) return OpenBuy(PropType::Hint);
  if (TaskManager::CheckInstance()) TaskManager::Instance().UpdateTaskProgress(TaskType::UsePropHint, 1);
  if (m_CardController) m_CardController->UsePropHint();
  return UseCountedProp(PropType::Hint);
}

bool GameController::OnClickPropBombBtn() {
  if (Stock(PropType::Bomb) <= 0) return OpenBuy(PropType::Bomb);
  if (m_CardController) m_CardController->UseBombProp(kBombPairs);
  return UseCountedProp(PropType::Bomb);
}

bool GameController::OnClickPropShuffleBtn() {
  if (Stock(PropType::Shuffle) <= 0) return OpenBuy(PropType::Shuffle);
  if (m_CardController) m_CardController->UseShuffleProp(false);
  return UseCountedProp(PropType::Shuffle);
}

bool GameController::OnClickPropFrozenBtn() {
  if (Stock(PropType::Frozen) <= 0) return OpenBuy(PropType::Frozen);
  PlaySound(SoundConfig::SoundEffect::prop_froze);
  // Switching the node off first makes the second call a real change even when the effect is still
  // active from an earlier use.
  if (PlayIceFx) {
    PlayIceFx->SetActive(false);
    PlayIceFx->SetActive(true);
  }
  ClearLimitTime();
  StopLimitTimeCor();
  // The result is not needed here: the stock was checked at the top, and the handler still has its
  // own event to send.
  UseCountedProp(PropType::Frozen);
  AnalyticsHook::Send("UseProp_Frozen", {{"param", std::to_string(StatusManager::CurrentLevel())}});
  return true;
}

bool GameController::OnClickPropHighLightBtn() {
  // Refuses a second use as well as a level that is lit from the start, so no coins are spent on
  // light that is already on.
  if (m_GameData.IsOpenHighLight()) return false;
  if (m_GameData.LevelId == kFreeHighlightLevel) {
    DoHighlight();
    m_GameData.IsUseHighLightProp = true;
    return true;
  }
  int price = DataManager::PropPrice(PropType::HighLight);
  LevelManager& ledger = LevelManager::Instance();
  // Owning exactly the price is enough: with a price of 100, 100 coins pass and 99 open the coin
  // shop.
  if (ledger.GetPlayerData().Coins < price) {
    if (LevelDialogs::Get().openCoinShop) LevelDialogs::Get().openCoinShop();
    return false;
  }
  AnalyticsHook::Send("HighlightCoin", {{"param", std::to_string(StatusManager::CurrentLevel())}});
  DoHighlight();
  m_GameData.IsUseHighLightProp = true;
  ledger.AddDiamond(-price, ResourceType::sExchange, ResourceCart::PropExchange, true, true, true);
  AnalyticsHook::Send("GetPropDiamondSuccess", {{"param", "HighLight"}});
  return true;
}

void GameController::DoHighlight() {
  AnalyticsHook::Send("UseProp_Highlight", {{"param", std::to_string(StatusManager::CurrentLevel())}});
  if (TaskManager::CheckInstance()) TaskManager::Instance().UpdateTaskProgress(TaskType::UsePropHighLight, 1);
  // GamePropItem::OnBtnCLick accepts taps only in the Start state, so the lock also holds back the
  // other power-up buttons until the second delay ends.
  m_GameState = GameState::Lock;
  PlaySound(SoundConfig::SoundEffect::flashlight_use);
  if (PlayHighLightFx) PlayHighLightFx->SetActive(true);
  // Every covered tile takes its shade now, not at the next match.
  Invoke(kHighlightTilesDelay, [] { SpecialManager::Instance().PlayHighLightParticle(); });
  // The run may have ended while the effect played: never reopen it.
  Invoke(kHighlightSeconds, [this] {
    if (m_GameState != GameState::GameOver) m_GameState = GameState::Start;
  });
}

// A streak of 2 gives one Hint and one AddTime; the Bomb count of 0 is dropped by
// AddWinStreakPropCard.
void GameController::InitWinStreakPropData() {
  GameManager& manager = GameManager::Instance();
  if (!manager.CanWinStreak(m_GameData.LevelId)) return;
  WinStreakRewardData reward = manager.GetWinStreakRewardData();
  AddWinStreakPropCard(SpecialType::Hint, reward.RewardHintCardCount);
  AddWinStreakPropCard(SpecialType::AddTime, reward.RewardAddTimeCardCount);
  AddWinStreakPropCard(SpecialType::Bomb, reward.RewardBomobCardCount);
}

// Keeps one entry per kind, in the order the kinds first arrived. With Hint at 2, adding 1 more
// Hint makes that entry 3 instead of a second one.
void GameController::AddWinStreakPropCard(SpecialType kind, int count) {
  if (count <= 0) return;
  for (auto& [k, n] : m_WinPropsDict)
    if (k == kind) {
      n += count;
      return;
    }
  m_WinPropsDict.emplace_back(kind, count);
}

// The dialog opens only at a streak of exactly 1. The flag is raised before the dialog is opened,
// so a callback that runs at once still leaves it lowered and the wait below ends.
// UpdateSpecialCardPairCount comes last on both paths: directly without a reward UI, otherwise
// when its enter animation reports back.
Routine GameController::WinStreakShow() {
  isShowWinStreakPanelIng = false;
  if (GameManager::Instance().CurWinStreakData().WinningStreakCount == 1 &&
      LevelDialogs::Get().openWinStreak) {
    isShowWinStreakPanelIng = true;
    LevelDialogs::Get().openWinStreak([self = Ref<GameController>(this)] {
      if (self) self->isShowWinStreakPanelIng = false;
    });
  }
  co_await Until([this] { return !isShowWinStreakPanelIng; });
  if (!m_WinStreakRewardUI) {
    UpdateSpecialCardPairCount();
    co_return;
  }
  m_WinStreakRewardUI->PlayEnterAnim([self = Ref<GameController>(this)] {
    if (self) self->UpdateSpecialCardPairCount();
  });
}
