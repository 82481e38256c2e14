#pragma once
// The ad-mediation service (rewarded, app-open and banner units), the
// interstitial manager that loads and shows interstitials on its own and
// calls back by event name from a thread of its choosing, and the two
// header-bidding partners.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AdInfo {
  std::string unitId;
  std::string networkName;
  std::string format;  // "REWARDED", "APPOPEN", "BANNER"
  std::string placement;
  double revenue = 0;
  std::string waterfallName;
};

// The mediation service's error codes that the game meets, by name.
enum class AdErrorCode { NoFill = 204, AdNotReady = -24 };

struct AdError {
  int code = 0;
  std::string message;
  // The code's name, or its number when it has none.
  std::string CodeName() const {
    switch (static_cast<AdErrorCode>(code)) {
      case AdErrorCode::NoFill:
        return "NoFill";
      case AdErrorCode::AdNotReady:
        return "AdNotReady";
    }
    return std::to_string(code);
  }
};

// The callbacks of one format. Each list is called in subscription order on
// the main thread.
struct AdEvents {
  template <class... A>
  using List = std::vector<std::function<void(A...)>>;
  List<const std::string&, const AdInfo&> loaded, displayed, hidden, clicked, revenuePaid, rewardReceived;
  List<const std::string&, const AdError&> loadFailed;
  List<const std::string&, const AdError&, const AdInfo&> displayFailed;
};

class MediationService {
 public:
  virtual ~MediationService() = default;
  virtual void SetUserConsent(bool consent) = 0;
  virtual void SetVerbose(bool verbose) = 0;
  virtual void SetExceptionHandler(bool on) = 0;
  virtual void SetCreativeDebugger(bool on) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  // Calls onStarted once, with the consent-flow user geography.
  virtual void Initialize(std::function<void(std::string geography)> onStarted) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetTargetingKeywords(const std::vector<std::string>& keywords) = 0;

  virtual AdEvents& Rewarded() = 0;
  virtual void LoadRewarded(const std::string& unit) = 0;
  virtual bool IsRewardedReady(const std::string& unit) const = 0;
  virtual void SetRewardedExtraParameter(const std::string& unit, const std::string& key,
                                         const std::string& value) = 0;
  virtual void ShowRewarded(const std::string& unit, const std::string& placement,
                            const std::string& customData) = 0;

  virtual AdEvents& AppOpen() = 0;
  virtual void LoadAppOpen(const std::string& unit) = 0;
  virtual bool IsAppOpenReady(const std::string& unit) const = 0;
  virtual void ShowAppOpen(const std::string& unit, const std::string& placement,
                           const std::string& customData) = 0;

  // The ad held for a ready unit; nothing when none is held.
  virtual std::optional<AdInfo> GetAdInfo(const std::string& unit) const = 0;

  virtual AdEvents& Banner() = 0;
  virtual void CreateBanner(const std::string& unit, int position) = 0;
  virtual void SetBannerBackground(const std::string& unit, float r, float g, float b, float a) = 0;
  virtual void SetBannerCustomData(const std::string& unit, const std::string& customData) = 0;
  virtual void SetBannerLocalExtra(const std::string& unit, const std::string& key,
                                   const std::string& value) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;
  virtual void DestroyBanner(const std::string& unit) = 0;
};

// The interstitial manager's callback object: two event forms by name.
class InterstitialCallback {
 public:
  virtual ~InterstitialCallback() = default;
  virtual void OnEvent(const std::string& function, const std::string& args) = 0;
  virtual void OnEvent(const std::string& function, const std::string& args, const std::string& args1) = 0;
};

class InterstitialManagerPort {
 public:
  virtual ~InterstitialManagerPort() = default;
  virtual void Initialize(bool verbose, InterstitialCallback* callback) = 0;
  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& unit, int64_t cacheTime, const std::string& placement,
                                const std::string& customData) = 0;
  virtual void DestroyInterstitial(const std::string& unit, int64_t cacheTime) = 0;
  virtual void SetBannerSlotId(const std::string& slotId) = 0;
};

class BannerBidder {
 public:
  virtual ~BannerBidder() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual void SetLogging(bool on) = 0;
  virtual void SetCustomMraidPolicy() = 0;
  virtual void SetMediationNetwork() = 0;
  virtual void SetMraidVersions(const std::vector<std::string>& versions) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void RequestBanner(const std::string& slotId, int width, int height,
                             std::function<void(std::string response)> onSuccess,
                             std::function<void(std::string error)> onFailure) = 0;
};

class StoreBidder {
 public:
  virtual ~StoreBidder() = default;
  virtual void SetStoreUrl(const std::string& url) = 0;
};

}  // namespace platform
