/*
 * Configures and starts the mediation service, then routes show and ready calls to one object per
 * full-screen format. Those objects are built in OnStarted, when the service reports back, so
 * until then their pointers are null and the calls answer false. Banners have no such object: they
 * are driven directly on the service, after a bid request when the bidder is ready. Callbacks hold
 * this, so the object must outlive them.
 */
#include "services/ads/dorvane_max_ads_impl.h"

#include <stdexcept>

#include "platform/ports.h"
#include "services/ads/dorv_max_ads_manager.h"
#include "services/ads/rewarded_events.h"
#include "services/dorv_logger.h"
#include "services/privacy/privacy_manager.h"
#include "services/remoteconfig/firebase_remote_config.h"
#include "services/service_settings.h"
#include "services/status_manager.h"

namespace Dorvane {
namespace {
constexpr int kBidWidth = 320, kBidHeight = 50;
constexpr int kFirstRewardedVariant = 5;
platform::Ports& P() { return platform::Ports::Get(); }

// The separator is added only once there is text before it: "a" and "b" give "a,b", and an empty
// list gives an empty string.
std::string Join(const std::vector<std::string>& ids) {
  std::string out;
  for (const std::string& id : ids) out += (out.empty() ? "" : ",") + id;
  return out;
}
}  // namespace

void DorvaneMaxAdsImpl::Initialize(AdSdkConfig config) {
  adSdkConfig = std::move(config);
  platform::MediationService& m = *P().mediation;
  // Consent and the options below are handed over before the service is started at the end of this
  // method.
  SetConsentStatus(PrivacyManager::HasUserConsent());
  m.SetVerbose(adSdkConfig.isLogged);
  m.SetExceptionHandler(true);
  m.SetCreativeDebugger(false);
  if (std::string id = StatusManager::GetIDFV(); !id.empty()) m.SetUserId(id);
  // Unreadable floors throw and skip the two bidder calls after them, but the error is only
  // logged: the mediation service still starts, without floors.
  try {
    DeserializeTopAdConfig();
    InitAmazon();
    SetPubmaticStoreUrl();
  } catch (const std::exception& e) {
    DorvLogger::Log(std::string("DorvAds init error : ") + e.what());
  }
  m.SetExtraParameter("disable_auto_retry_ad_formats", "INTER,REWARDED");
  // This must come after DeserializeTopAdConfig, which fills adUnitList. The base ids are added
  // before the floors are parsed, so they are in the list even when parsing throws.
  m.SetExtraParameter("disable_b2b_ad_unit_ids", Join(adUnitList));
  m.SetSdkKey(ServiceSettings::Get().mediationSdkKey);
  m.Initialize([this](std::string geography) { OnStarted(geography); });
}

void DorvaneMaxAdsImpl::DeserializeTopAdConfig() {
  if (!adSdkConfig.interstitialAdUnitId.empty()) adUnitList.push_back(adSdkConfig.interstitialAdUnitId);
  if (!adSdkConfig.rewardedAdUnitId.empty()) adUnitList.push_back(adSdkConfig.rewardedAdUnitId);
  std::string text = FirebaseRemoteConfig::TopAdConfig();
  // No remote value is a normal case: topAdConfig stays unset and the units are built without
  // floors. Text that is present but cannot be read throws instead.
  if (text.empty()) return;
  std::string error;
  std::optional<TopAdConfig> config = json::Read<TopAdConfig>(text, &error);
  if (!config) throw std::runtime_error("the floors are unreadable: " + error);
  topAdConfig = std::move(config);
  // Here list points to an optional, so *list tests whether that format has floors and **list is
  // the vector itself. An id already in adUnitList, such as a base unit reused as a floor, is not
  // added twice.
  for (const auto* list : {&topAdConfig->interstitial, &topAdConfig->rewarded}) {
    if (!*list) continue;
    for (const AdConfigInfo& f : **list)
      if (std::find(adUnitList.begin(), adUnitList.end(), f.aid) == adUnitList.end())
        adUnitList.push_back(f.aid);
  }
}

void DorvaneMaxAdsImpl::SetConsentStatus(bool consent) { P().mediation->SetUserConsent(consent); }

void DorvaneMaxAdsImpl::InitAmazon() {
  if (adSdkConfig.amazonAppId.empty()) return;
  platform::BannerBidder& b = *P().bannerBidder;
  b.Initialize(adSdkConfig.amazonAppId);
  b.SetLogging(true);
  b.SetCustomMraidPolicy();
  b.SetMediationNetwork();
  b.SetMraidVersions({"1.0", "2.0", "3.0"});
}

void DorvaneMaxAdsImpl::SetPubmaticStoreUrl() {
  if (!adSdkConfig.storeURL.empty()) P().storeBidder->SetStoreUrl(adSdkConfig.storeURL);
}

void DorvaneMaxAdsImpl::OnStarted(const std::string& geography) {
  DorvLogger::Log("DorvAds result  ConsentFlowUserGeography : " + geography);
  // Removed ads keep the app-open, interstitial and banner units from being built. The rewarded
  // unit is still built, as the player asks for those videos.
  const bool removed = adSdkConfig.isRemovedAd;
  if (!removed && !adSdkConfig.appOpenAdUnitId.empty())
    appOpenAdsImpl = std::make_unique<AppOpenAds>(adSdkConfig.appOpenAdUnitId);
  // Returns a pointer into topAdConfig, not a copy, or null when there is no configuration or no
  // list for the format.
  auto floors = [this](bool rewarded) -> const std::vector<AdConfigInfo>* {
    if (!topAdConfig) return nullptr;
    const auto& list = rewarded ? topAdConfig->rewarded : topAdConfig->interstitial;
    return list ? &*list : nullptr;
  };
  if (!removed && !adSdkConfig.interstitialAdUnitId.empty())
    interstitialAdsImpl = std::make_unique<InterstitialAds>(adSdkConfig.interstitialAdUnitId, floors(false));
  if (IsBannerEnabled()) InitializeBannerAds();
  if (adSdkConfig.rewardedAdUnitId.empty()) return;
  // Exactly one of the two rewarded objects is built: the value 5 selects RewardedAds, any other
  // value RewardedAdsCsv3. The rewarded methods below test both pointers to find the one in use.
  if (FirebaseRemoteConfig::RewardedAdCsConfig() == kFirstRewardedVariant)
    rewardedAdsImpl = std::make_unique<RewardedAds>(adSdkConfig.rewardedAdUnitId, floors(true));
  else
    rewardedAdsCsv3Impl = std::make_unique<RewardedAdsCsv3>(adSdkConfig.rewardedAdUnitId, floors(true));
}

void DorvaneMaxAdsImpl::InitializeBannerAds() {
  const std::string& slot = adSdkConfig.amazonBannerId;
  if (!adSdkConfig.amazonAppId.empty() && !slot.empty()) {
    // The banner waits for the bidder's answer. Success and failure both attach their result to
    // the banner unit and only then create it, so a failed bid delays the banner but does not
    // prevent it.
    if (P().bannerBidder->IsInitialized()) {
      DorvMaxAdsManager().setAmazonSlotId(slot);
      P().bannerBidder->RequestBanner(
          slot, kBidWidth, kBidHeight,
          [this, slot](std::string response) {
            DorvLogger::Log("DorvAds AmazonBannerLoadSuccess " + slot);
            P().mediation->SetBannerLocalExtra(adSdkConfig.bannerAdUnitId, "amazon_ad_response", response);
            InitializeMaxBannerAds();
          },
          [this, slot](std::string error) {
            DorvLogger::Log("DorvAds AmazonBannerLoadFail " + slot + " " + error);
            P().mediation->SetBannerLocalExtra(adSdkConfig.bannerAdUnitId, "amazon_ad_error", error);
            InitializeMaxBannerAds();
          });
      // Without this return the banner would be created here and again from the bidder's callback.
      return;
    }
    DorvLogger::Log("DorvAds Amazon Not Init");
  }
  InitializeMaxBannerAds();
}

// Handlers are appended, so this must run once per start: a second run would add a second set, and
// each banner payment would be reported twice.
void DorvaneMaxAdsImpl::InitializeMaxBannerAds() {
  platform::AdEvents& e = P().mediation->Banner();
  e.clicked.push_back([](auto&, auto&) { DorvLogger::Log("DorvAds OnBannerAdClickedEvent"); });
  e.loaded.push_back([this](auto&, auto& i) {
    DorvLogger::Log("DorvAds OnBannerAdLoadedEvent " + i.networkName);
    isBannerLoaded = true;
  });
  e.loadFailed.push_back([](auto&, auto& err) {
    DorvLogger::Log(fmt::format("DorvAds OnBannerAdLoadFailedEvent : {} - {}", err.CodeName(), err.message));
  });
  e.revenuePaid.push_back([](auto& u, auto& i) {
    DorvLogger::Log("DorvAds OnAdRevenuePaidEvent " + i.networkName + ", " + i.format);
    // For this one network the payment is logged above but no revenue event is sent from here.
    if (i.networkName == "TrevlinAds") return;
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, u, i.networkName, i.format, i.placement,
                                          {}, {}, false, i.revenue, {});
  });
  P().mediation->CreateBanner(adSdkConfig.bannerAdUnitId, adSdkConfig.bannerPosition);
  P().mediation->SetBannerBackground(adSdkConfig.bannerAdUnitId, 0, 0, 0, 0);
  // Null still yields JSON with the app version, so the banner carries custom data from the start.
  SetBannerCustomData(nullptr);
}

void DorvaneMaxAdsImpl::SetBannerCustomData(const ServiceParams* customData) {
  P().mediation->SetBannerCustomData(adSdkConfig.bannerAdUnitId, CustomDataJson(customData));
}

bool DorvaneMaxAdsImpl::IsInitialized() const { return P().mediation->IsInitialized(); }

// With the Csv3 object, either a base or a top ad is enough. Before OnStarted, or without a
// rewarded unit id, neither object exists and the answer is false.
bool DorvaneMaxAdsImpl::IsRewardedAvailable() const {
  if (rewardedAdsCsv3Impl)
    return rewardedAdsCsv3Impl->IsBaseRewardedAdReady() || rewardedAdsCsv3Impl->IsTopRewardedAdReady();
  if (rewardedAdsImpl) return rewardedAdsImpl->IsRewardedAvailable();
  return false;
}

bool DorvaneMaxAdsImpl::ShowRewardedVideo(const std::string& placement, const RewardList* rewardList,
                                          const ServiceParams* customData,
                                          std::function<void(bool)> rewardCallback) {
  if (rewardedAdsImpl)
    return rewardedAdsImpl->ShowRewardedVideo(placement, rewardList, customData, rewardCallback);
  if (rewardedAdsCsv3Impl)
    return rewardedAdsCsv3Impl->ShowRewardedVideo(placement, rewardList, customData, rewardCallback);
  // The callback is not called on this path; the false result tells AdManager to free its slot and
  // drop the handler.
  return false;
}

bool DorvaneMaxAdsImpl::IsInterstitialReady() const {
  // The pointer test covers both the time before start-up finishes and a session started with ads
  // removed. The interstitial and app-open methods below rely on the same test.
  return interstitialAdsImpl && interstitialAdsImpl->IsInterstitialReady();
}

bool DorvaneMaxAdsImpl::ShowInterstitial(const std::string& placement, const ServiceParams* customData) {
  return interstitialAdsImpl && interstitialAdsImpl->ShowInterstitial(placement, customData);
}

bool DorvaneMaxAdsImpl::IsAppOpenAdReady() const {
  return appOpenAdsImpl && appOpenAdsImpl->IsAppOpenAdReady();
}

bool DorvaneMaxAdsImpl::ShowAppOpenAd(const std::string& placement, const ServiceParams* customData) {
  return appOpenAdsImpl && appOpenAdsImpl->ShowAppOpenAd(placement, customData);
}

void DorvaneMaxAdsImpl::ShowBanner() {
  if (IsInitialized()) P().mediation->ShowBanner(adSdkConfig.bannerAdUnitId);
}

void DorvaneMaxAdsImpl::HideBanner() { P().mediation->HideBanner(adSdkConfig.bannerAdUnitId); }

// This destroys the banner view but leaves isRemovedAd as it was, so other formats are not
// affected.
void DorvaneMaxAdsImpl::RemoveBanner() {
  if (IsInitialized()) P().mediation->DestroyBanner(adSdkConfig.bannerAdUnitId);
}

// The conditions are read afresh on every call, so a change of isRemovedAd takes effect at the
// next AdManager::ShowBanner, which asks here first.
bool DorvaneMaxAdsImpl::IsBannerEnabled() const {
  return FirebaseRemoteConfig::IsBannerEnabled() && !adSdkConfig.isRemovedAd &&
         !adSdkConfig.bannerAdUnitId.empty();
}

}  // namespace Dorvane
