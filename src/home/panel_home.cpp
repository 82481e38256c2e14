/*
 * Ties the home screen's buttons and bus events to their handlers, dresses the play button for the
 * current level and follows the finger for the touch rings. OnCreate registers the handlers and
 * lets the installed hooks add their widgets; OnStart then fills the UI and starts the entrance,
 * with the click mask up until that ends. Live features are reached through HomeHooks, where a
 * hook may be unset and is tested before it is called. OnDestroy takes the handlers off the bus
 * and stops routines and countdowns.
 */
#include "home/panel_home.h"

#include <any>

#include "board/model/game_level.h"
#include "engine/core/log.h"
#include "engine/ui/pointer_input.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/remote_values.h"
#include "framework/core/util_numbers.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/player_prefs_util.h"
#include "framework/data/status_manager.h"
#include "framework/media/assets_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "framework/ui/kit/press_look.h"
#include "framework/ui/ui_manager.h"
#include "home/coin_shop_item_data.h"
#include "home/down_effect.h"
#include "home/home_hooks.h"
#include "home/panel_pop_add_life_power.h"
#include "home/panel_pop_package.h"
#include "home/panel_pop_setting.h"
#include "home/panel_pop_shop.h"
#include "home/panel_quit_game.h"
#include "home/store_purchase.h"

namespace {
// Both keys are stored in the player prefs, so renaming one would send its "First..." event again
// for existing players.
constexpr const char* kShowHomePanelKey = "ShowHomePanel";
constexpr const char* kClickHomeGameBtnKey = "ClickHomeGameBtn";
constexpr const char* kHardOutline = "5700B7";
constexpr const char* kNormalOutline = "1b7700";
constexpr float kLabelOutline = 6.f;
constexpr float kHeldEffectSeconds = 0.2f;
constexpr glm::vec2 kLabelShadow{0.f, -6.f};

// One key per event for the bus's (owner, key) identity.
constexpr char kKeys[12] = {};
// Indexes into kKeys, of which only the addresses count: kLevel is 1, so its handler is registered
// under &kKeys[1]. The twelve names fill the twelve elements exactly; a new event needs a larger
// array as well.
enum Key {
  kIap,
  kLevel,
  kLoading,
  kExit,
  kBlock,
  kDaily,
  kIconAni,
  kGameBtn,
  kProps,
  kPropAni,
  kFishList,
  kQuest
};

HomeHooks& Hooks() { return HomeHooks::Get(); }
}  // namespace

void PanelHome::OnCreate() {
  AssetsManager::Instance().SetDownEffect([](Node& parent) -> Node& { return DownEffect::Build(parent); });
  InitEvent();
  // Guards against a second run of OnCreate, which would otherwise add every widget to its slot
  // again.
  if (!m_WidgetsBuilt) {
    m_WidgetsBuilt = true;
    for (const auto& widget : Hooks().widgets) widget(*this);
  }
}

void PanelHome::InitEvent() {
  auto& bus = EventManager::Instance();
  // Every handler gets this panel as its owner, which is what lets OnDestroy drop them all with
  // one RemoveAll.
  auto on = [&](std::string_view name, Key key, std::function<void(const EventInfo&)> fn) {
    bus.RegisterEvent(name, this, &kKeys[key], std::move(fn));
  };
  on(events::IAP_Product, kIap, [this](const EventInfo&) { UpdateHomeIcon(); });
  on(events::UpdateHomeGameLevel, kLevel, [this](const EventInfo&) { RefreshChangeLevelUI(); });
  on(events::LoadingToMainScene, kLoading, [this](const EventInfo&) { OnLoadingToMainScene(); });
  on(events::PanelHomeExitAni, kExit, [this](const EventInfo&) { PlayExitAni(); });
  on(events::BlockHomeClick, kBlock, [this](const EventInfo& e) {
    // A null payload reads as false, so it lowers the mask instead of raising it.
    const bool* block = e.Get<bool>();
    BlockClick(block && *block);
  });
  on(events::CheckHomeDailyBtn, kDaily, [this](const EventInfo&) { OnCheckHomeDailyBtn(); });
  on(events::RefreshHomeIconAni, kIconAni, [this](const EventInfo&) { RefreshHomeIconAni(); });
  on(events::PlayGameBtnAni, kGameBtn, [this](const EventInfo&) { PlayGameBtnAni(); });
  on(events::MainSceneUpdateGameProp, kProps, [this](const EventInfo&) { OnRefreshGameProps(); });
  on(events::CollectPropAni, kPropAni, [this](const EventInfo& e) {
    const PropType* kind = e.At<PropType>(0);
    const int* count = e.At<int>(1);
    const glm::vec3* start = e.At<glm::vec3>(2);
    // The flight needs all three values; if one is missing, the event is dropped.
    if (kind && count && start) CollectPropAni(static_cast<int>(*kind), *count, *start);
  });
  on(events::PlayHomeFishListBtnAni, kFishList, [this](const EventInfo&) { PlayFishListBtnAni(); });
  on(events::UpdateQuestRedPoint, kQuest, [](const EventInfo&) {});
  input::BackPressed().Add(*this, [this] { OnBackKey(); });

  BtnGame->AddListener([this] { OnBtnGameClick(); });
  BtnLife->Btn->AddListener([] {
    const PlayerData& d = LevelManager::Instance().GetPlayerData();
    // With full lives the tap opens nothing and is not reported either.
    if (d.LifePower == d.PlayerMaxLifePower) return;
    UIManager::Instance().ShowUI<PanelPopAddLifePower>();
    AnalyticsHook::Send("ClickHomeLifePower");
  });
  BtnDiamond->Btn->AddListener([this] {
    OnBtnCoinShopClick(0);
    AnalyticsHook::Send("ClickHomeDiamondBtn");
  });
  BtnSetting->AddListener([this] { OnBtnSettingClick(); });
  BtnFeed->AddListener([] {
    if (Hooks().feed) Hooks().feed();
  });
  BtnFishList->AddListener([this] { OnFishListClick(); });
  BtnDaily->AddListener([this] { OnBtnDailyRewardClick(); });
  WinStreakBtn->AddListener([this] { OnWinStreakBtnClick(); });
  BtnNoAd1->AddListener([this] { OnNoAdBtnClick(); });
  BtnNoAd2->AddListener([this] { OnNoAdBundleBtnClick(); });
  BtnNewPlayerGift->AddListener([this] { OnNewPlayerGiftBtnClick(); });
}

void PanelHome::OnStart() {
  StatusManager::GameStatus = GameStatus::Home;
  // The stored flag lets the first-time event out once, just ahead of the regular one that goes
  // out on every start.
  if (!PlayerPrefsUtil::GetBool(kShowHomePanelKey, false)) {
    PlayerPrefsUtil::SetBool(kShowHomePanelKey, true);
    AnalyticsHook::Send("FirstShowHomePanel");
  }
  AnalyticsHook::Send("ShowHomePanel");
  if (Hooks().reduceLife) Hooks().reduceLife();
  InitUI();
  // Only a return from a level gets the slide; from any other scene the edges are put in place
  // almost at once.
  PlayEnterAni(MainSceneManager::Instance().LastScene == GameScene::GameScene);
}

void PanelHome::OnDestroy() {
  // The handlers capture a bare this, so one left on the bus would run on a destroyed panel.
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
  StopAllRoutines();
  StopCountdowns();
  if (Hooks().closeFishFeed) Hooks().closeFishFeed();
  // The quit dialog belongs to the home screen: a back key pressed as a level
  // was starting must not leave it open in the level, under its tutorial.
  if (UIManager::CheckInstance()) UIManager::Instance().CloseUI<PanelQuitGame>();
}

void PanelHome::InitUI() {
  if (Hooks().initDailySignIn) Hooks().initDailySignIn();
  if (ImgPoint) ImgPoint->GetNode().SetActive(false);
  SetDifficultyLevelUI();
  // Raised before PlayEnterAni starts, so that taps do not reach buttons still on the move;
  // OnAniComplete lowers it.
  m_ClickMask->SetActive(true);
  CheckDaily();
  CheckShowTurtle();
  UpdateHomeIcon();
}

void PanelHome::SetDifficultyLevelUI() {
  // Capped at the last level: with 300 levels, a progress of 301 still shows "Level 300" and looks
  // up that record.
  int level = std::min(StatusManager::CurrentMaxLevel(), StatusManager::MaxLevel());
  TextGame->SetText(fmt::format("Level {0}", level));
  auto record = DataManager::GetReleaseLevel<GameLevel>(level);
  // Without a record the label already has its new number, but sprite, outline and
  // m_CurLevelDifficulty stay as they were.
  if (!record) return;
  bool hard = record->difficulty == 2;
  const std::string& sprite = hard ? SprLevelHard : SprLevelNormal;
  BtnGameImg->SetSprite(sprite);
  // PressLook holds its own pair of sprites and needs both replaced, or a press would bring back
  // the other difficulty's art. The pressed one is found by name alone: each level sprite needs a
  // twin ending in "_pressed".
  if (auto* look = BtnGame->GetNode().Get<kit::PressLook>()) {
    look->normalSprite = sprite;
    look->pressedSprite = sprite + "_pressed";
  }
  glm::vec4 outline = Dorvane::Util::ColorHtmlString(hard ? kHardOutline : kNormalOutline);
  TextGame->SetOutline(outline, kLabelOutline);
  TextGame->SetShadow(outline, kLabelShadow);
  m_CurLevelDifficulty = hard;
}

void PanelHome::RefreshChangeLevelUI() {
  SetDifficultyLevelUI();
  UpdateHomeIcon();
  EventManager::Instance().TriggerEvent(events::UpdateBgUnlockRedPoint);
}

// The mask is a plain switch, not a count: the last call wins, and the end of the entrance lowers
// it too, even if a block was asked for meanwhile.
void PanelHome::BlockClick(bool block) { m_ClickMask->SetActive(block); }

void PanelHome::OnBtnGameClick() {
  if (!PlayerPrefsUtil::GetBool(kClickHomeGameBtnKey, false)) {
    PlayerPrefsUtil::SetBool(kClickHomeGameBtnKey, true);
    AnalyticsHook::Send("FirstClickHomeGameBtn");
  }
  AnalyticsHook::Send("ClickHomeGameBtn");
  if (Hooks().showEnterGameDialog)
    Hooks().showEnterGameDialog();
  else
    logging::Warn("no level start installed");
}

void PanelHome::OnBtnCoinShopClick(int openPanelType) {
  PanelPopShopData data;
  data.OpenPanelType = openPanelType;
  // The close callback runs long after this function has returned, so it keeps copies of the Refs
  // and tests each one before use.
  Ref<::BtnDiamond> counter = BtnDiamond;
  // The shop's own counters stand over these; the lives' plus would peek out
  // beside its plus-less copy.
  Ref<Node> lifeAdd = BtnLife ? BtnLife->ImgAdd : Ref<Node>{};
  UIManager::Instance().ShowUI<PanelPopShop>(data, {.onBeforeClose = Callback<>(*this, [counter, lifeAdd] {
                                                      if (counter) counter->Fade(true);
                                                      if (lifeAdd) lifeAdd->SetActive(true);
                                                    })});
  BtnDiamond->Fade(false);
  if (lifeAdd) lifeAdd->SetActive(false);
}

void PanelHome::OnBtnSettingClick() {
  AnalyticsHook::Send("ClickHomeSettingBtn");
  UIManager::Instance().ShowUI<PanelPopSetting>();
}

void PanelHome::OnNoAdBtnClick() {
  // The product is found by its name in the purchase table. The first match is bought and ends the
  // search; with no match the tap does nothing.
  for (const auto& [key, row] : DataManager::GetIapTemplates()) {
    if (row->name != kNoAdsPlainName) continue;
    InitiatePurchase(row->productId, "RemoveAd");
    AnalyticsHook::Send("ClickShopProduct", {{"param", row->name}});
    return;
  }
}

void PanelHome::OnNoAdBundleBtnClick() { UIManager::Instance().ShowUI<PanelPopPackageRemoveAds>(); }

void PanelHome::OnNewPlayerGiftBtnClick() { UIManager::Instance().ShowUI<PanelPopPackageNewPlayer>(); }

void PanelHome::OnFishListClick() {
  if (Hooks().openFishList) Hooks().openFishList();
}

void PanelHome::OnBtnDailyRewardClick() {
  if (Hooks().openDailyReward) Hooks().openDailyReward(BtnGame->GetNode());
}

void PanelHome::OnWinStreakBtnClick() {
  // The start level is read at each tap, so a changed remote value counts at once. With a start
  // level of 20, a player at 19 gets the toast and one at 20 gets in.
  if (StatusManager::CurrentMaxLevel() < remote::Read(remote::kStreakLevel)) {
    UIManager::Instance().ShowToast("The win streak opens at a later level");
    return;
  }
  if (Hooks().openWinStreak) Hooks().openWinStreak();
}

void PanelHome::OnFrame(float dt) {
  // A press shows a ring, and a held finger one more every 0.2 s.
  bool down = input::IsDown();
  // Only the change from up to down counts as a press, and it restarts the timer, so a held ring
  // is timed from this press and not from an earlier one.
  if (down && !m_WasDown) {
    timeNow = 0.f;
    ShowDownEffect();
  } else if (down) {
    timeNow += dt;
    // The timer restarts from zero and drops any excess, so the gap is a whole number of frames:
    // at 0.03 s a frame, the sixth reaches 0.18 and the seventh, at 0.21, shows the ring.
    if (timeNow > kHeldEffectSeconds) {
      timeNow = 0.f;
      ShowDownEffect();
    }
  }
  // Stored last, since the tests above need the previous frame's state.
  m_WasDown = down;
}

void PanelHome::ShowDownEffect() {
  Node& parent = DownEffectParent ? *DownEffectParent : GetNode();
  Node* effect = AssetsManager::Instance().UseDownEffect(parent);
  // There may be no effect to hand out; the press then simply goes without a ring.
  if (!effect) return;
  effect->SetAsLastSibling();
  if (auto* ring = effect->Get<DownEffect>()) ring->Show(input::CanvasToWorld(input::CanvasPosition()));
}

void PanelHome::OnBackKey() {
  // The quit dialog, when nothing else is open.
  if (UIManager::Instance().HasOpenedDialog()) return;
  UIManager::Instance().ShowUI<PanelQuitGame>();
}
