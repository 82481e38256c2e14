#pragma once
// The boot. Carried by the boot scene, its creation starts everything: the
// scene and dialog managers, the service layer (analytics first), the
// game's managers in a fixed order, the store, and finally the way out of
// the boot scene: into level 1 on the very first start, home otherwise.
// Each step reports "LoadStep" with its number.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/game_config.h"
#include "framework/core/singleton.h"
#include "services/ads/ad_info.h"
#include "services/dorv_event_handler.h"

struct PurchaseRequestStatus;

class EnterManager : public MonoSingleton<EnterManager> {
 public:
  // How long the boot waits for analytics before it goes on without it.
  static constexpr float kAnalyticsWaitSeconds = 5.f;
  static constexpr float kLoadingMinSeconds = 0.5f;
  static constexpr const char* kRemoveAdKey = "IsRemoveAd";

  // What the features install before the boot runs: their managers' set-ups
  // (run in the boot's order, by name) and the start of a level.
  static void SetManagerInit(const std::string& name, std::function<void()> init);
  using LevelStart = std::function<void(int levelId, std::function<void()> onLoaded)>;
  static void SetLevelStart(LevelStart start);
  // The order in which the boot sets the game's managers up.
  static const std::vector<std::string>& ManagerOrder();

  static inline bool InGame = false;
  static inline bool IsFirstOpen = false;
  static inline bool IsNotFirstLoad = false;

  bool IsRemoveAd() const { return m_IsRemoveAd; }
  // Kept in the saved game, so that paid removal of ads holds after a restart.
  void SetIsRemoveAd(bool removed);
  void SendLoadEvent(const std::string& step);
  void PublicParamsEvent(ServiceParams& params);
  void DefaultRemoteConfigEvent(ServiceParams& params);
  void ShowPrivacyAndAgeRestrictDialog(std::function<void()> onContinue);
  bool IsPrivacyOk() const { return isPrivacyOk; }

  // The build's identifiers, from its settings file.
  std::string interstitialAdUnitId = BuildSettings::Get().InterstitialUnit;
  std::string rewardedAdUnitId = BuildSettings::Get().RewardedUnit;
  std::string bannerAdUnitId = BuildSettings::Get().BannerUnit;
  std::string appOpenAdUnitId = BuildSettings::Get().AppOpenUnit;
  std::string amazonAppId = BuildSettings::Get().BidderAppId;
  std::string amazonBannerId = BuildSettings::Get().BidderBannerUnit;
  std::string storeUrl = BuildSettings::Get().StorePage;
  std::string attributionAppToken = BuildSettings::Get().AttributionToken;
  std::string purchaseEventToken = BuildSettings::Get().PurchaseEventToken;

 protected:
  void OnInit() override;

 private:
  void SomeSDKInit();
  void OnAnalyticsReady();
  void GameInit();
  void PurchaseSDKInit();
  void OnPurchaseResult(const PurchaseRequestStatus& status);
  void OnPrivacyDone();
  void OnConsent(bool adsAllowed);
  Routine LoadingFinishWait();
  static std::string DefaultAdFloors();

  bool m_IsRemoveAd = false;
  bool isPrivacyOk = false;
  bool m_AnalyticsHandled = false;
};
