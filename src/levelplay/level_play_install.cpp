#include "levelplay/level_play_install.h"

#include "framework/startup/enter_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/coin_fly_data.h"
#include "home/panel_reward_fly.h"
#include "levelplay/game_manager.h"
#include "levelplay/level_dialogs.h"
#include "levelplay/level_play_hooks.h"
#include "levelplay/level_scene.h"
#include "levelplay/panel_pop_enter_game.h"
#include "levelplay/panel_pop_result_fail.h"

namespace {
void InstallDialogs() {
  LevelDialogs& dialogs = LevelDialogs::Get();
  dialogs.hasOpenedDialog = [] { return UIManager::Instance().HasOpenedDialogNoContainTransitions(); };
  dialogs.openRewardFly = [](int coins, float x, float y, float z, std::function<void()> closed) {
    UICallbacks callbacks;
    callbacks.onCloseed = Callback<>(std::move(closed));
    UIManager::Instance().ShowUI<PanelRewardFly>(CoinFlyData(coins, {x, y, z}), std::move(callbacks));
  };
  dialogs.openFail = [](const PanelPopResultFailData& data, bool groupB) {
    PanelPopResultFailOpen open;
    open.data = data;
    if (groupB)
      UIManager::Instance().ShowUI<PanelPopResultFail>(open);
    else
      UIManager::Instance().ShowUI<PanelPopResultFail_A>(open);
  };
  GameManager::openEnterDialog = [](int level) {
    PanelPopEnterGameData open;
    open.GameMode = GameModeType::Normal_Level;
    open.Level = level;
    UIManager::Instance().ShowUI<PanelPopEnterGame>(open);
  };
}
}  // namespace

void InstallLevelPlay() {
  MainSceneManager::SetSceneBuilder(GameScene::GameScene, BuildLevelScene);
  EnterManager::SetManagerInit("GameManager", [] { GameManager::Instance(); });
  EnterManager::SetLevelStart([](int level, std::function<void()> onLoaded) {
    GameData data;
    data.GameMode = GameModeType::Normal_Level;
    data.LevelId = level;
    GameManager::Instance().LoadGame(std::move(data), std::move(onLoaded));
  });
  LevelPlayHooks& hooks = LevelPlayHooks::Get();
  hooks.loadGameScene = [](std::function<void()> done) {
    MainSceneManager::Instance().LoadScene(GameScene::GameScene, std::move(done));
  };
  hooks.loadHomeScene = [](std::function<void()> done) {
    MainSceneManager::Instance().LoadScene(GameScene::MainScene, std::move(done));
  };
  InstallDialogs();
}
