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

  std::string interstitialAdUnitId = Dorvane::AdConfig::InterstitialAdUnitId;
  std::string rewardedAdUnitId = "8d0e4b6a2c9f1e73";
  std::string bannerAdUnitId = "c5a17e903b2d6f48";
  std::string amazonAppId = "5b2e8f14-7c3a-4d9e-a1f6-0e8b3c7d2a95";
  std::string amazonBannerId = "a3d9c0e2-6f4b-4b18-9e27-71c5d8f0b364";
  std::string storeUrl = "https://play.google.com/store/apps/details?id=com.lumbrel.game";
  std::string attributionAppToken = "k3v9q2m7x1pz";
  std::string purchaseEventToken = "r7t2k9";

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
