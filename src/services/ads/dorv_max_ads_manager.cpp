/*
 * Passes each operation straight to the interstitial port and keeps no state, so separate
 * instances all act on the same native manager.
 */
#include "services/ads/dorv_max_ads_manager.h"

#include "platform/ports.h"
#include "services/service_settings.h"

namespace Dorvane {
namespace {
platform::InterstitialManagerPort& Port() { return *platform::Ports::Get().interstitial; }
}  // namespace

std::string DorvMaxAdsManager::ClassName() {
  // kLibrary begins with a dot, so the prefix must not end in one: "com.example" gives
  // "com.example.max.mediation.library.DorvMaxAdsManager".
  return ServiceSettings::Get().packagePrefix + kLibrary + ".DorvMaxAdsManager";
}

void DorvMaxAdsManager::initialize(bool verbose, DorvBackgroundCallback& callback) {
  // The port receives the callback's address, so the caller's object must outlive the port's use
  // of it.
  Port().Initialize(verbose, &callback);
}

void DorvMaxAdsManager::loadInterstitialMaxAds(const std::string& unitId) { Port().LoadInterstitial(unitId); }

bool DorvMaxAdsManager::isInterstitialReady() const { return Port().IsInterstitialReady(); }

void DorvMaxAdsManager::showInterstitial(const std::string& unitId, int64_t cacheTime,
                                         const std::string& placement, const std::string& customDataJson) {
  Port().ShowInterstitial(unitId, cacheTime, placement, customDataJson);
}

void DorvMaxAdsManager::destroyInterstitial(const std::string& unitId, int64_t cacheTime) {
  Port().DestroyInterstitial(unitId, cacheTime);
}

void DorvMaxAdsManager::setAmazonSlotId(const std::string& slotId) { Port().SetBannerSlotId(slotId); }

}  // namespace Dorvane
