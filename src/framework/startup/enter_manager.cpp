/*
 * Runs the boot as a chain of callbacks: OnInit prepares the managers and the service identifiers,
 * SomeSDKInit starts analytics, and OnAnalyticsReady sets the game up and then starts the privacy
 * flow and remote config. LoadingFinishWait runs alongside from GameInit on, and leaves the
 * loading panel only after OnPrivacyDone has set isPrivacyOk. Features must install their set-ups
 * and the level start beforehand, because the boot reads them once on its way through.
 */
#include "framework/startup/enter_manager.h"

#include <map>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "framework/core/event_manager.h"
#include "framework/core/game_config.h"
#include "framework/core/time_center.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/startup/panel_pre_load.h"
#include "framework/startup/privacy_view.h"
#include "framework/ui/ui_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution_manager.h"
#include "services/privacy/privacy_manager.h"
#include "services/remoteconfig/firebase_remote_config.h"
#include "services/service_settings.h"

namespace {
// Room for the tweens and sequences of the busiest screens, kept from the start.
constexpr int kTweenCapacity = 500;
constexpr int kSequenceCapacity = 200;

// A function-local static is built at its first use, so a feature can install its set-up even from
// a static initialiser in another source file, whatever order those run in.
std::map<std::string, std::function<void()>>& ManagerInits() {
  static std::map<std::string, std::function<void()>> inits;
  return inits;
}
EnterManager::LevelStart& LevelStarter() {
  static EnterManager::LevelStart start;
  return start;
}
}  // namespace

// Installing under a name already taken replaces the earlier set-up. A name absent from
// ManagerOrder is stored but never run.
void EnterManager::SetManagerInit(const std::string& name, std::function<void()> init) {
  ManagerInits()[name] = std::move(init);
}
void EnterManager::SetLevelStart(LevelStart start) { LevelStarter() = std::move(start); }

const std::vector<std::string>& EnterManager::ManagerOrder() {
  static const std::vector<std::string> order = {
      "GameManager",      "WaterDropActiveManager", "LevelStarManager", "DailyRewardManager", "TaskManager",
      "WinStreakManager", "FishRewardManager",      "FishFeedManager",  "TurtleDataManager"};
  return order;
}

void EnterManager::OnInit() {
  SendLoadEvent("1");
  // Quality, vertical sync and the frame rate are the host's: 60 steps a
  // second, drawn as they come.
  SendLoadEvent("2");
  MainSceneManager::Instance();
  UIManager::Instance();
  SendLoadEvent("3");
  // Ads must know of a paid removal before they ever start.
  m_IsRemoveAd = Prefs::Shared().GetInt(kRemoveAdKey) == 1;
  AdManager::Instance().SetRemoveAdsState(m_IsRemoveAd);
  // The service layer's identifiers come from the build's settings.
  const BuildSettings& build = BuildSettings::Get();
  Dorvane::ServiceSettings& services = Dorvane::ServiceSettings::Get();
  services.mediationSdkKey = build.AdSdkKey;
  services.storePage = build.StorePage;
  services.feedbackAddress = build.FeedbackMail;
  SomeSDKInit();
}

void EnterManager::SomeSDKInit() {
  DorvLogger::SetVerboseLogging(StatusManager::IsTestMode());
  // Both handlers are in place before analytics starts, so an event raised during its start
  // already finds them. They capture this, so the manager has to outlive the events.
  DorvEventHandler::OnShowPrivacyPolicyFlowEvent.push_back(
      [this](std::function<void()> onContinue) { ShowPrivacyAndAgeRestrictDialog(std::move(onContinue)); });
  DorvEventHandler::OnPublicParamsEvent.push_back([this](ServiceParams& p) { PublicParamsEvent(p); });
  SendLoadEvent("4");
  // The boot goes on once: when analytics is ready, when it fails, or when
  // it has not answered in time. Without this it would wait for ever.
  Invoke(kAnalyticsWaitSeconds, [this] {
    // The timer is not cancelled when analytics answers, so the flag decides: after an answer at 2
    // seconds this does nothing at 5, and an answer at 7 finds the boot already gone on.
    if (!m_AnalyticsHandled) logging::Warn("analytics did not become ready; booting without it");
    OnAnalyticsReady();
  });
  AnalyticsManager::Instance().Initialize([this] { OnAnalyticsReady(); }, [this] { OnAnalyticsReady(); });
}

void EnterManager::OnAnalyticsReady() {
  // Ready, failure and timeout all arrive here, and more than one of them can; a second pass would
  // set the managers up and register the handler again.
  if (m_AnalyticsHandled) return;
  m_AnalyticsHandled = true;
  SendLoadEvent("5");
  GameInit();
  AttributionManager::Initialize(attributionAppToken, "production", StatusManager::IsTestMode(),
                                 BuildSettings::Get().SocialAppId);
  PrivacyManager::InitializePrivacyAndATTFlow([this] { OnPrivacyDone(); });
  DorvEventHandler::OnDefaultRemoteConfigEvent.push_back(
      [this](ServiceParams& p) { DefaultRemoteConfigEvent(p); });
  Dorvane::FirebaseRemoteConfig::Initialization();
}

void EnterManager::GameInit() {
  if (StatusManager::IsFirstOpen()) {
    // The static flag carries the answer to LoadingFinishWait, which reads it after the first-open
    // time has been stored.
    IsFirstOpen = true;
    StatusManager::SetAppFirstOpen(TimeCenter::Instance().Now());
  }
  SendLoadEvent("6");
  StartRoutine(LoadingFinishWait());
  SendLoadEvent("7");
  UIManager::Instance().ShowUI<PanelPreLoad>();
  SendLoadEvent("8");
  AudioManager::Instance().PlayBackgroundMusic(InGame);
  AudioManager::Instance().PlayVoice(SoundConfig::BackgroundVoice::bg_bubble_sound_effect);
  SendLoadEvent("9");
  TimeCenter::Instance();
  LevelManager::Instance();
  SendLoadEvent("10");
  PurchaseSDKInit();
  SendLoadEvent("11");
  for (const std::string& name : ManagerOrder()) {
    // A name with no installed set-up is skipped, so the boot also runs with a feature left out.
    // Looking up with find avoids the empty entry that operator[] would add.
    auto it = ManagerInits().find(name);
    if (it != ManagerInits().end() && it->second) it->second();
  }
  tween::SetCapacity(kTweenCapacity, kSequenceCapacity);
  SendLoadEvent("12");
}

Routine EnterManager::LoadingFinishWait() {
  co_await Seconds(kLoadingMinSeconds);
  SendLoadEvent("13");
  // The two waits end at the later moment: privacy settled at 0.2 seconds still leaves at about
  // 0.5, settled at 3 seconds it leaves at about 3. Only OnPrivacyDone ends this one.
  co_await Until([this] { return isPrivacyOk; });
  if (IsFirstOpen) {
    SendLoadEvent("14");
    auto onLoaded = [this] {
      SendLoadEvent("15");
      UIManager::Instance().CloseUI<PanelPreLoad>();
      SendLoadEvent("16");
    };
    // With no level start installed, the game scene is loaded directly. Both paths are handed
    // onLoaded, which closes the loading panel.
    if (LevelStarter())
      LevelStarter()(StatusManager::CurrentMaxLevel(), onLoaded);
    else
      MainSceneManager::Instance().LoadScene(GameScene::GameScene, onLoaded);
    co_return;
  }
  IsNotFirstLoad = true;
  MainSceneManager::Instance().LoadScene(GameScene::MainScene, [] {
    // Triggered before the panel is closed, so that listeners called here do their work while it
    // is still open.
    EventManager::Instance().TriggerEvent(events::LoadingToMainScene);
    UIManager::Instance().CloseUI<PanelPreLoad>();
  });
}

void EnterManager::SendLoadEvent(const std::string& step) {
  AnalyticsManager::Instance().SendEvent("LoadStep", {{"loading_step_id", step}});
}

void EnterManager::SetIsRemoveAd(bool removed) {
  m_IsRemoveAd = removed;
  Prefs::Shared().SetInt(kRemoveAdKey, removed ? 1 : 0);
  AdManager::Instance().SetRemoveAdsState(removed);
  if (removed) AdManager::Instance().RemoveAds();
}

void EnterManager::PublicParamsEvent(ServiceParams& params) {
  params.emplace_back("levelid", StatusManager::CurrentMaxLevel());
  params.emplace_back("coin", LevelManager::Instance().GetPlayerData().Coins);
}

void EnterManager::ShowPrivacyAndAgeRestrictDialog(std::function<void()> onContinue) {
  UIManager::Instance().ShowUI<PrivacyView>(nullptr, {.onCloseed = Callback<>(std::move(onContinue))});
}

void EnterManager::OnPrivacyDone() {
  logging::Info("Privacy and ATT Flow End");
  isPrivacyOk = true;
  // Consent is asked for after the boot has been released, so a slow or refused answer holds back
  // only the start of the ads.
  PrivacyManager::InitializeGoogleUMPFlow([this](bool allowed) { OnConsent(allowed); });
}

void EnterManager::OnConsent(bool adsAllowed) {
  logging::Info("PrivacyManager.InitializeGoogleUMPFlow result == {}", adsAllowed ? "True" : "False");
  if (!adsAllowed) return;
  AdManager::Instance().Initialize({.isLogged = StatusManager::IsTestMode(),
                                    .storeURL = storeUrl,
                                    .interstitialAdUnitId = interstitialAdUnitId,
                                    .rewardedAdUnitId = rewardedAdUnitId,
                                    .bannerAdUnitId = bannerAdUnitId,
                                    .appOpenAdUnitId = appOpenAdUnitId,
                                    .amazonAppId = amazonAppId,
                                    .amazonBannerId = amazonBannerId,
                                    .bannerPosition = 7});
}
