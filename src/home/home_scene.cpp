/*
 * Builds the home scene and connects the features to one another through function slots.
 * InstallHomeScene stores the scene builder and fills the slots for videos, purchases, level
 * dialogs and the aquarium, so those callers reach panels and services without naming them.
 * BuildHomeScene runs later with the scene's root, adding the tank, then the overlay, then the
 * link between the two.
 */
#include "home/home_scene.h"

#include "aquarium/aquarium_home.h"
#include "aquarium/core/aquarium_links.h"
#include "aquarium/core/fish_track_ui.h"
#include "engine/ui/canvas.h"
#include "framework/core/event_manager.h"
#include "framework/startup/event_listener_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/app_rate_manager.h"
#include "home/panel_app_rate.h"
#include "home/panel_get_reward.h"
#include "home/panel_home.h"
#include "home/panel_pop_purchase_message.h"
#include "home/reward_video.h"
#include "home/store_purchase.h"
#include "home/video_wait.h"
#include "levelplay/level_dialogs.h"
#include "services/purchase/purchase_manager.h"

namespace {
// Its address, not its value, is the key of the FinishLevel registration, so it needs static
// storage.
constexpr char kWinKey = 0;

// The rating prompt that level play offers at a level's start.
void InstallLevelLinks() {
  LevelDialogs& dialogs = LevelDialogs::Get();
  dialogs.rateDue = [](int level) { return AppRateManager::JudgeShowAppRate(level); };
  dialogs.openRate = [](std::function<void()> closed) {
    // The panel takes no data, hence the nullptr; `closed` travels as its close callback, so level
    // play can carry on afterwards.
    UIManager::Instance().ShowUI<PanelAppRate>(nullptr, {.onCloseed = Callback<>(std::move(closed))});
  };
  // A won level in this run makes the rating prompt possible.
  EventManager::Instance().RegisterEvent(events::FinishLevel, nullptr, &kWinKey,
                                         [](const EventInfo&) { AppRateManager::IsPlayLevelOnce = true; });
}
}  // namespace

void BuildHomeScene(Node& root) {
  aquarium::BuildTank(root);
  Node& overlay = root.AddChild("HomeCanvas");
  overlay.Add<Canvas>();
  PanelHome& home = PanelHome::Build(overlay);
  // The fish's bubbles and bars keep off the home screen's buttons, counters and bars.
  Node* fishUi = root.Find("FishTrackCanvas/FishTrackUI");
  // A missing node or a missing component both give null here, and the keep-clear list is then
  // left unset.
  if (FishTrackUI* track = fishUi ? fishUi->Get<FishTrackUI>() : nullptr)
    track->m_KeepClear = {home.RectTop, home.RectLeft, home.RectRight, home.RectButtom};
}

void InstallHomeScene() {
  MainSceneManager::SetSceneBuilder(GameScene::MainScene, BuildHomeScene);
  RewardVideoHook() = ShowRewardedWhenReady;
  StorePurchaseHooks& store = StorePurchaseHooks::Get();
  // The arguments come as views, and a std::string must be made from a view explicitly.
  store.initiate = [](std::string_view productId, std::string_view placement) {
    PurchaseManager::InitiatePurchase(std::string(productId), std::string(placement));
  };
  store.isInitialized = [] { return PurchaseManager::IsInitialized(); };
  store.localizedPrice = [](std::string_view productId, float price) {
    return PurchaseManager::GetLocalizedPriceString(std::string(productId), price);
  };
  EventListenerManager::showPurchaseMessage = PanelPopPurchaseMessage::Show;
  InstallLevelLinks();
  AquariumLinks& links = AquariumLinks::Get();
  links.showGetReward = [](const std::vector<RewardData>& rewards, glm::vec3 start, glm::vec3 end,
                           bool needClick) {
    // With needClick false the panel taps itself half a second after its items have appeared.
    UIManager::Instance().ShowUI<PanelGetReward>(PanelGetRewardData(rewards, start, end, {}, {}, needClick));
  };
  links.showRewardedAd = [](const std::string& placement, std::function<void(bool)> done) {
    ShowRewardedAd(placement, std::move(done));
  };
}
