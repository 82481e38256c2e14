/*
 * Maps the mediation interface onto a few private paths: the rewarded and app-open calls pass a
 * format or a flag and end in the same Load and Show. Readiness is read straight from the map of
 * held ads, so it changes as loads finish and shows begin. Callers subscribe through event sets
 * returned by reference, and later answers fire on those same sets.
 */
#pragma once
// Local stand-in of the ad-mediation service: rewarded, app-open and banner
// units over the simulated market. Each load gets exactly one answer; an ad
// is ready before "loaded" fires and no longer ready once it is shown.
#include <map>

#include "platform/ads_port.h"

namespace platform {

// Answers waiting to run capture this object or its event sets by address, so it must outlive
// them.
class MediationStandIn : public MediationService {
 public:
  void SetUserConsent(bool consent) override;
  void SetVerbose(bool /*verbose*/) override {}
  void SetExceptionHandler(bool /*on*/) override {}
  void SetCreativeDebugger(bool /*on*/) override {}
  void SetUserId(const std::string& id) override;
  void SetExtraParameter(const std::string& key, const std::string& value) override;
  void SetSdkKey(const std::string& key) override;
  void ShowMediationDebugger() override;
  void Initialize(std::function<void(std::string)> onStarted) override;
  bool IsInitialized() const override { return m_Initialized; }
  void SetTargetingKeywords(const std::vector<std::string>& keywords) override;

  AdEvents& Rewarded() override { return m_Rewarded; }
  void LoadRewarded(const std::string& unit) override { Load(unit, "REWARDED"); }
  bool IsRewardedReady(const std::string& unit) const override { return m_Held.contains(unit); }
  void SetRewardedExtraParameter(const std::string& /*unit*/, const std::string& /*key*/,
                                 const std::string& /*value*/) override {}
  // The custom data is dropped here and does not reach the journal or the ad screen.
  void ShowRewarded(const std::string& unit, const std::string& placement,
                    const std::string& /*customData*/) override {
    Show(unit, placement, true);
  }

  AdEvents& AppOpen() override { return m_AppOpen; }
  void LoadAppOpen(const std::string& unit) override { Load(unit, "APPOPEN"); }
  bool IsAppOpenReady(const std::string& unit) const override { return m_Held.contains(unit); }
  void ShowAppOpen(const std::string& unit, const std::string& placement,
                   const std::string& /*customData*/) override {
    Show(unit, placement, false);
  }

  std::optional<AdInfo> GetAdInfo(const std::string& unit) const override;

  AdEvents& Banner() override { return m_Banner; }
  void CreateBanner(const std::string& unit, int position) override;
  void SetBannerBackground(const std::string& /*unit*/, float /*r*/, float /*g*/, float /*b*/,
                           float /*a*/) override {}
  void SetBannerCustomData(const std::string& unit, const std::string& customData) override;
  void SetBannerLocalExtra(const std::string& unit, const std::string& key,
                           const std::string& value) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;
  void DestroyBanner(const std::string& unit) override;

 private:
  // Whatever is not exactly "REWARDED" gets the app-open events, so the text must match what
  // LoadRewarded passes. Banner events do not go through here.
  AdEvents& EventsOf(const std::string& format) { return format == "REWARDED" ? m_Rewarded : m_AppOpen; }
  void Load(const std::string& unit, const std::string& format);
  void Show(const std::string& unit, const std::string& placement, bool rewarded);

  bool m_Initialized = false;
  AdEvents m_Rewarded, m_AppOpen, m_Banner;
  // Keyed by unit id alone, whatever the format, so rewarded and app-open units need distinct ids.
  std::map<std::string, AdInfo> m_Held;
  // Empty while there is no banner. Only one exists at a time, and creating another takes its
  // place.
  std::string m_BannerUnit;
  bool m_BannerLoaded = false;
  // Follows show and hide calls even with no presenter, and decides whether a finishing load
  // reports revenue.
  bool m_BannerVisible = false;
};

}  // namespace platform
