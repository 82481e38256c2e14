/*
 * Forwards ad calls to a back-end held in static state, after checking that it exists, has started
 * and may show ads. Interstitial and app-open shows pass straight through or end in Refuse, which
 * sends an "ad_show" event and then its "ad_result". Rewarded shows also use a flag, a stored
 * handler and a serial number, which tie the back-end's later answer to the show that asked for
 * it.
 */
#include "services/ads/ad_manager.h"

#include "services/ads/dorvane_max_ads_impl.h"
#include "services/analytics/analytics_manager.h"

namespace Dorvane {

AdManager& AdManager::Instance() {
  static AdManager instance;
  return instance;
}

void AdManager::Initialize(AdSdkConfig config) {
  if (adsImpl) return;
  // A choice made through SetRemoveAdsState before the back-end existed was parked in the two
  // statics; it wins over the config's own flag. Once the back-end exists, later choices go
  // directly to it.
  if (isAdStatusSet) config.isRemovedAd = isRemovedAd;
  adsImpl = std::make_unique<DorvaneMaxAdsImpl>();
  adsImpl->Initialize(std::move(config));
}

bool AdManager::IsInitialized() { return adsImpl && adsImpl->IsInitialized(); }

bool AdManager::IsRemovedAds() { return IsInitialized() && adsImpl->IsRemovedAds(); }

void AdManager::SetRemoveAdsState(bool removed) {
  if (adsImpl) return adsImpl->SetRemoveAdsState(removed);
  isAdStatusSet = true;
  isRemovedAd = removed;
}

void AdManager::RemoveAds() {
  if (!adsImpl) return;
  DorvLogger::Log("AdsWrapper RemoveAds");
  adsImpl->RemoveBanner();
}

void AdManager::Refuse(AdFormat format, AdResult result, const std::string& placement) {
  AnalyticsManager::SendEvent("ad_show",
                              ServiceParams{{"ad_format", Name(format)}, {"ad_placement", placement}});
  AnalyticsManager::SendEvent(
      "ad_result",
      ServiceParams{{"ad_format", Name(format)}, {"ad_result", Name(result)}, {"ad_placement", placement}});
}

bool AdManager::ShowInterstitial(const std::string& placement, const ServiceParams* customData) {
  if (IsInitialized() && !adsImpl->IsRemovedAds()) return adsImpl->ShowInterstitial(placement, customData);
  // This line is reached for two reasons, so the start-up check is repeated to tell them apart: a
  // started layer means ads were removed, otherwise it was too early.
  Refuse(AdFormat::INTER, IsInitialized() ? AdResult::RemovedAd : AdResult::NotInitialize, placement);
  return false;
}

bool AdManager::ShowAppOpenAd(const std::string& placement, const ServiceParams* customData) {
  if (IsInitialized() && !adsImpl->IsRemovedAds()) return adsImpl->ShowAppOpenAd(placement, customData);
  Refuse(AdFormat::APPOPEN, IsInitialized() ? AdResult::RemovedAd : AdResult::NotInitialize, placement);
  return false;
}

bool AdManager::IsInterstitialAdReady() { return adsImpl && adsImpl->IsInterstitialReady(); }
bool AdManager::IsAppOpenAdReady() { return adsImpl && adsImpl->IsAppOpenAdReady(); }
bool AdManager::IsRewardAdReady() { return IsInitialized() && adsImpl->IsRewardedAvailable(); }

void AdManager::RequestRewardedAd() {
  if (IsInitialized() && !adsImpl->IsRewardedAvailable()) adsImpl->RequestRewardedNow();
}

bool AdManager::ShowRewardedAd(const std::string& placement, const RewardList* rewardList,
                               const ServiceParams* customData, std::function<void(bool)> rewardHandler) {
  if (!IsInitialized()) {
    Refuse(AdFormat::REWARDED, AdResult::NotInitialize, placement);
    return false;
  }
  // A second tap while an ad is on would take over the first one's reward:
  // it is refused, and reported as a show that could not be displayed (an
  // ad was on screen), not as a no-fill, which would count against the fill.
  if (m_RewardedShowOn) {
    Refuse(AdFormat::REWARDED, AdResult::Failed, placement);
    return false;
  }
  // The flag and handler are set before the back-end is called, so an answer that arrives during
  // the call finds them in place.
  m_RewardedShowOn = true;
  m_VideoSuccessAction = std::move(rewardHandler);
  const int serial = ++m_ShowSerial;
  const bool accepted = adsImpl->ShowRewardedVideo(placement, rewardList, customData, [serial](bool success) {
    // If show 1 answers after show 2 has begun, its captured 1 no longer equals m_ShowSerial, now
    // 2, and the answer is dropped.
    if (serial == m_ShowSerial) VideoCallback(success);
  });
  // A show that was not accepted frees the slot without calling the handler. The serial check
  // spares a newer show that a handler may have started during the call.
  if (!accepted && serial == m_ShowSerial) {
    m_RewardedShowOn = false;
    m_VideoSuccessAction = nullptr;
  }
  return accepted;
}

void AdManager::VideoCallback(bool success) {
  m_RewardedShowOn = false;
  // The handler is moved out and the flag cleared before it runs, so it can start another rewarded
  // show without that show's handler being wiped.
  std::function<void(bool)> handler = std::move(m_VideoSuccessAction);
  m_VideoSuccessAction = nullptr;
  if (handler) handler(success);
}

void AdManager::ShowBanner() {
  if (IsInitialized() && adsImpl->IsBannerEnabled()) adsImpl->ShowBanner();
}
void AdManager::HideBanner() {
  if (IsInitialized()) adsImpl->HideBanner();
}
void AdManager::SetBannerCustomData(const ServiceParams* customData) {
  if (IsInitialized()) adsImpl->SetBannerCustomData(customData);
}
bool AdManager::IsBannerLoaded() { return IsInitialized() && adsImpl->IsBannerLoaded(); }

void AdManager::ResetProcess() {
  adsImpl.reset();
  isRemovedAd = false;
  isAdStatusSet = false;
  // m_ShowSerial keeps its value, so an answer left from before the reset cannot match a later
  // show.
  m_VideoSuccessAction = nullptr;
  m_RewardedShowOn = false;
  AdsImpl::AdShown = false;
  InterstitialAds::ResetStatics();
}

}  // namespace Dorvane
