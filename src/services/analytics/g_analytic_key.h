#pragma once
// Event names of the interstitial funnel and of the ad-removal purchase,
// kept with the analytics vocabulary for reports that count them.

namespace Dorvane {

struct GAnalyticKey {
  static constexpr const char* InterstitialRequest = "Ad_total_interstitial_request";
  static constexpr const char* InterstitialRequestShow = "Ad_total_interstitial_request_show";
  static constexpr const char* InterstitialShow = "Ad_total_interstitial_show";
  static constexpr const char* InterstitialClick = "Ad_total_interstitial_click";
  static constexpr const char* InterstitialFailed = "Ad_total_interstitial_failed";
  static constexpr const char* PurchasedNoAds = "Purchased_no_ads";
};

}  // namespace Dorvane
