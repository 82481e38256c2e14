/*
 * Wires the buttons of a cheat panel to the game's managers. OnCreate registers the handlers once
 * and writes the first labels; after that each click changes state in StatusManager, LevelManager
 * or another manager. The panel keeps no copy of those settings: Relabel reads them back, so a
 * handler that changes a labelled setting calls it afterwards. Level jumps go through GoLevel,
 * which bounds the number.
 */
#include "tools/cheat/game_cheat.h"

#include <fmt/format.h>

#include <charconv>

#include "aquarium/decoration_tool_data.h"
#include "engine/core/log.h"
#include "framework/core/event_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "home/signin/daily_reward_manager.h"

namespace tools {

namespace {

constexpr int kCoins = 10000;
constexpr int kCoinsTaken = -100;
constexpr int kLifeMinutes = 30;
constexpr int kPropsAdded = 10;
constexpr int kLevelsAhead = 10;
constexpr int kVibrateLast = 6;
constexpr int kFishGuideLevel = 3;

const char* OnOff(bool on) { return on ? "开" : "关"; }
const char* TrueFalse(bool on) { return on ? "True" : "False"; }

}  // namespace

// Accepts only a text that is a whole number from end to end. Empty text, "12a" or a number too
// large for an int give 1, so a typing mistake leads to the first level.
int GameCheat::ParseLevel(const std::string& text) {
  int level = 1;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return 1;
  return level;
}

// Bounds the number to 1..MaxLevel: 0 and -4 go to 1, and a number past the last level goes to the
// last. The highest level reached is set along with the current one, so a jump back lowers it too.
// Both are stored before the two update calls.
void GameCheat::GoLevel(int n) {
  int max = StatusManager::MaxLevel();
  int level = n > max ? max : (n > 1 ? n : 1);
  StatusManager::SetCurrentMaxLevel(level);
  StatusManager::SetCurrentLevel(level);
  LevelManager::Instance().UpdateGameLevel(true);
  LevelManager::Instance().UpdatePlayerLevel(true);
}

void GameCheat::OnCreate() {
  InitEvent();
  Relabel();
}

void GameCheat::OnEnable() {
  // Hides the content on the first enable only; later enables leave it as it was.
  if (!m_FirstEnable) return;
  m_FirstEnable = false;
  HideContent();
}

// The first two labels name what a click will do, so debug mode being on shows the text for
// hiding. The others show the present state.
void GameCheat::Relabel() {
  GameDebugText->SetText(StatusManager::IsGameDebugMode() ? "隐藏游戏调试按钮" : "显示游戏调试按钮");
  BLevelText->SetText(StatusManager::PlayBLevel() ? "使用正常关卡" : "使用B关卡");
  PlayMethodTestText->SetText(fmt::format("玩法测试: {}", OnOff(StatusManager::PlayMethodTest())));
  VibrateText->SetText(fmt::format("震动:{}", StatusManager::VibrateIndex()));
  m_ShowFishLogText->SetText(fmt::format("Fish Log:{}", TrueFalse(StatusManager::ShowFishLog())));
  m_DebugFishTimeText->SetText(fmt::format("Fish Time:{}", TrueFalse(StatusManager::DebugFishTime())));
}

void GameCheat::InitEvent() {
  // Registers each handler with this component as its owner; the lambdas that capture this rely on
  // it.
  auto on = [this](const Ref<Button>& b, std::function<void()> fn) { b->onClick.Add(*this, std::move(fn)); };
  on(BtnCheat, [this] { ContentGroups->SetActive(true); });
  on(BtnClose, [this] { HideContent(); });
  on(BtnAddCoin, [] {
    LevelManager::Instance().AddDiamond(kCoins, ResourceType::eCheat, ResourceCart::GameCheat, true, true,
                                        true);
  });
  on(BtnAddCoin2, [] {
    // Coins are taken by adding a negative amount through the same call.
    LevelManager::Instance().AddDiamond(kCoinsTaken, ResourceType::eCheat, ResourceCart::GameCheat, true,
                                        true, true);
  });
  on(BtnAddLife, [] { LevelManager::Instance().AddLifePower(1, true); });
  on(BtnReduceLife, [] { LevelManager::Instance().AddLifePower(-1, true); });
  on(BtnAddExtraLife, [] { LevelManager::Instance().AddExtraLifePower(1, true); });
  on(BtnAddLifeTime, [] { LevelManager::Instance().AddUnConsumeLifePowerTime(kLifeMinutes, true); });
  // Counts from the highest level reached, not the one being played. At the last level GoLevel's
  // bound keeps the player there.
  on(BtnNextLevel, [] { GoLevel(StatusManager::CurrentMaxLevel() + 1); });
  on(BtnNextLevel10, [] { GoLevel(StatusManager::CurrentMaxLevel() + kLevelsAhead); });
  on(BtnGoLevel, [this] { GoLevel(ParseLevel(LevelInputField->Value())); });
  on(BtnOpenGameDebug, [this] {
    StatusManager::SetIsGameDebugMode(!StatusManager::IsGameDebugMode());
    Relabel();
    HideContent();
  });
  on(BtnPlayMethodTest, [this] {
    StatusManager::SetPlayMethodTest(!StatusManager::PlayMethodTest());
    Relabel();
  });
  on(BtnAddGameProp, [] {
    // Bound by reference, so the counts change in the manager's own data. The event comes after
    // all four, so listeners read the final numbers.
    PlayerData& data = LevelManager::Instance().GetPlayerData();
    data.HintPropCount += kPropsAdded;
    data.BombPropCount += kPropsAdded;
    data.ShufflePropCount += kPropsAdded;
    data.FrozenPropCount += kPropsAdded;
    EventManager::Instance().TriggerEvent(events::UpdateGameProp, GEvent_UpdateGameProp{});
  });
  on(BtnOpenBLevel, [this] {
    StatusManager::SetPlayBLevel(!StatusManager::PlayBLevel());
    Relabel();
    HideContent();
  });
  on(VibrateButton, [this] {
    int next = StatusManager::VibrateIndex() + 1;
    // Steps through 0 to 6 and wraps: after 6 comes 0.
    StatusManager::SetVibrateIndex(next > kVibrateLast ? 0 : next);
    Relabel();
  });
  on(BtnClearFishData, [] {});
  on(m_BtnShowFishLog, [this] {
    StatusManager::SetShowFishLog(!StatusManager::ShowFishLog());
    Relabel();
  });
  on(m_BtnClearFishGuide, [this] {
    // Works only by moving the player to level 3.
    GoLevel(kFishGuideLevel);
    HideContent();
  });
  on(m_BtnDebugFishTime, [this] {
    StatusManager::SetDebugFishTime(!StatusManager::DebugFishTime());
    Relabel();
  });
  on(m_BtnAddDailyTime, [this] {
    DailyRewardManager::Instance().AddDaysTest();
    HideContent();
  });
  on(m_BtnMediationDebuger, [] {
    // The hook is optional; when it isn't set, the click logs a warning.
    if (openMediationDebugger)
      openMediationDebugger();
    else
      logging::Warn("这个版本没有广告调试界面");
  });
}

void GameCheat::OnBtnResetToolClick() {
  std::shared_ptr<DecorationToolData> data = StatusManager::SceneDecorationToolData();
  // Works on a copy, so the other fields are kept and the shared object isn't changed before the
  // setter stores the result. When there is no data yet, a default record is stored.
  DecorationToolData cleared = data ? *data : DecorationToolData{};
  cleared.DecorationToolDic.clear();
  StatusManager::SetSceneDecorationToolData(cleared);
}

}  // namespace tools
