/*
 * Connects level play to the dialogs, ads, remote values and scenes by filling function slots that
 * the level, board and home code call. InstallLevelPlay is the single way in: it registers the
 * scene builder and the start paths, fills the service hooks and ends with the dialogs. The slots
 * are shared by the whole program, so this must run before a level needs them. The lambdas look up
 * their managers only when called, so installing opens no dialog and loads no scene.
 */
#include "levelplay/level_play_install.h"

#include <memory>
#include <string>

#include "board/model/level_data.h"
#include "framework/core/remote_values.h"
#include "framework/data/data_manager.h"
#include "framework/data/status_manager.h"
#include "framework/startup/enter_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/coin_fly_data.h"
#include "home/coin_shop_item_data.h"
#include "home/home_hooks.h"
#include "home/panel_pop_life_power.h"
#include "home/panel_pop_shop.h"
#include "home/panel_reward_fly.h"
#include "home/waterdrop/water_drop_active_manager.h"
#include "levelplay/game_manager.h"
#include "levelplay/level_bars.h"
#include "levelplay/level_dialogs.h"
#include "levelplay/level_play_hooks.h"
#include "levelplay/level_scene.h"
#include "levelplay/panel_pause.h"
#include "levelplay/panel_pop_enter_game.h"
#include "levelplay/panel_pop_get_prop.h"
#include "levelplay/panel_pop_result_fail.h"
#include "services/ads/ad_manager.h"

namespace {

// These dialogs share one pattern: fill an open record on the stack, then have UIManager show the
// panel with it.
void InstallPauseAndShops(LevelDialogs& dialogs) {
  dialogs.openPause = [](int level, bool hard, std::function<void()> closed) {
    SettingData open;
    open.LevelId = level;
    open.Difficulty = hard;
    UIManager::Instance().ShowUI<PanelPause>(open, {.onCloseed = Callback<>(std::move(closed))});
  };
  dialogs.openGetProp = [](PropType type, bool hard) {
    PanelPopGetPropData open(type);
    open.Difficulty = hard;
    UIManager::Instance().ShowUI<PanelPopGetProp>(open);
  };
  dialogs.openCoinShop = [] {
    PanelPopShopData open;
    open.OpenPanelType = static_cast<int>(OpenPanelType::Coin);
    UIManager::Instance().ShowUI<PanelPopShop>(open);
  };
  // This slot lives in LevelPlayHooks and not in the dialogs passed in, so it is reached through
  // the singleton.
  LevelPlayHooks::Get().openLifeDialog = [](bool hard) {
    PanelPopLifePowerData open;
    open.Difficulty = hard;
    UIManager::Instance().ShowUI<PanelPopLifePower>(open);
  };
}

void InstallServices(LevelPlayHooks& hooks) {
  hooks.haveFailGroup = [] { return long(remote::Read(remote::kHaveFailGroup)); };
  // The level loader reads each group's own level set by the same value.
  DataManager::failGroup = [] { return static_cast<int>(remote::Read(remote::kHaveFailGroup)); };
  hooks.highlightGroup = [] { return long(remote::Read(remote::kHighlightGroup)); };
  hooks.streakLevel = [] { return long(remote::Read(remote::kStreakLevel)); };
  hooks.interstitialLevel = [] { return long(remote::Read(remote::kInterstitialLevel)); };
  hooks.bannerLevel = [] { return long(remote::Read(remote::kBannerLevel)); };
  hooks.isRemoveAd = [] { return AdManager::IsRemovedAds(); };
  hooks.showInterstitial = [](std::string_view placement) {
    AdManager::ShowInterstitial(std::string(placement));
  };
  hooks.showBanner = [] { AdManager::ShowBanner(); };
  hooks.hideBanner = [] { AdManager::HideBanner(); };
  hooks.showRewardedAd = [](std::string_view placement, std::function<void(bool)> done) {
    // A refused show never calls back: answer "not earned" so the dialog goes on.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
    // Both the ad's callback and the refusal branch need the answer function. Moving it into the
    // callback would leave the branch with an empty one, so the two share it through a pointer.
    // When the show is refused, the caller gets false before this call returns.
    if (!AdManager::ShowRewardedAd(std::string(placement), [shared](bool earned) { (*shared)(earned); }))
      (*shared)(false);
  };
}

void InstallDialogs() {
  LevelDialogs& dialogs = LevelDialogs::Get();
  InstallPauseAndShops(dialogs);
  // Asks for open dialogs without counting transitions, so a scene transition alone does not read
  // as an open dialog.
  dialogs.hasOpenedDialog = [] { return UIManager::Instance().HasOpenedDialogNoContainTransitions(); };
  dialogs.openRewardFly = [](int coins, glm::vec3 from, std::optional<Rect> within,
                             std::function<void()> closed) {
    UICallbacks callbacks;
    // The callback travels with the panel and runs when it closes, so whatever follows the coin
    // fly waits for its end.
    callbacks.onCloseed = Callback<>(std::move(closed));
    CoinFlyData fly(coins, from);
    fly.Within = within;
    UIManager::Instance().ShowUI<PanelRewardFly>(fly, std::move(callbacks));
  };
  dialogs.openTileCoinFly = [](int coins) {
    // The zero point is the screen's centre. No spreading area and no callback are set, as play
    // goes on while the coins fly.
    CoinFlyData fly(coins, {0.f, 0.f, 0.f});
    // Lowers the counter by the height of the top bar, so the two do not overlap.
    fly.CounterDrop = level_bars::kTopHeight;
    UIManager::Instance().ShowUI<PanelRewardFly>(fly);
  };
  // Both groups get the same record; only the panel class differs.
  dialogs.openFail = [](const PanelPopResultFailData& data, bool groupB) {
    PanelPopResultFailOpen open;
    open.data = data;
    if (groupB)
      UIManager::Instance().ShowUI<PanelPopResultFail>(open);
    else
      UIManager::Instance().ShowUI<PanelPopResultFail_A>(open);
  };
  // A static slot on GameManager, which lets it open the start dialog without including the panel.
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
  // The call is made only to reach the singleton during start-up; its result is not used.
  EnterManager::SetManagerInit("GameManager", [] { GameManager::Instance(); });
  // This path goes straight to LoadGame without the start dialog, so the level begins with no
  // chosen boosters. Fields not set here keep GameData's defaults.
  EnterManager::SetLevelStart([](int level, std::function<void()> onLoaded) {
    GameData data;
    data.GameMode = GameModeType::Normal_Level;
    data.LevelId = level;
    GameManager::Instance().LoadGame(std::move(data), std::move(onLoaded));
  });
  // From here on the same singleton is filled in steps: scene loading here, then the services, and
  // the lives dialog along with the other dialogs.
  LevelPlayHooks& hooks = LevelPlayHooks::Get();
  hooks.loadGameScene = [](std::function<void()> done) {
    MainSceneManager::Instance().LoadScene(GameScene::GameScene, std::move(done));
  };
  hooks.loadHomeScene = [](std::function<void()> done) {
    MainSceneManager::Instance().LoadScene(GameScene::MainScene, std::move(done));
  };
  InstallServices(hooks);
  // The board model's questions about the game's state.
  LevelHooks::playMethodTest = [] { return StatusManager::PlayMethodTest(); };
  LevelHooks::waterDropIsMaxLevel = [] {
    // CheckInstance comes first, so without a water-drop manager the answer is false and Instance
    // is not called.
    return WaterDropActiveManager::CheckInstance() && WaterDropActiveManager::Instance().IsMaxLevel();
  };
  // The home screen's Play opens the start dialog; its first show charges a
  // life still owed by a level that was left by closing the app.
  HomeHooks::Get().showEnterGameDialog = [] { GameManager::Instance().ShowEnterGameDialog(); };
  HomeHooks::Get().reduceLife = [] { GameManager::Instance().ReduceLife(); };
  // Also fills the enter-dialog slot on GameManager, which the home screen's Play needs by the
  // time it is tapped.
  InstallDialogs();
}
