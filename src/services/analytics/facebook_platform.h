/*
 * Declares the platform that forwards app events to the social network and maps the game's
 * milestones to its standard event names. User ids and user properties end here, because their
 * overrides are empty. The milestone methods share Standard, which sends a bare name without
 * parameters once the service is initialized and otherwise does nothing.
 */
#pragma once
// The adapter of the social network's app events: events without common
// parameters, purchases, the deferred campaign link and the standard events.
#include "services/analytics/analytics_platform.h"

namespace Dorvane {

class FacebookPlatform : public AnalyticsPlatform {
 public:
  void Init(std::function<void()> onInitializeComplete) override;
  void SetUserId(const std::string& /*userId*/) override {}
  void SendEvent(const std::string& eventName, const json::Value& param) override;
  void SendEvent(const std::string& eventName, ServiceParams& parameters) override;
  void UserProperty(const std::string& /*name*/, const std::string& /*value*/) override {}
  void Purchase(const std::string& transactionId, const std::string& productId,
                const std::string& productName, double price, const std::string& cart,
                const std::string& currency) override;

  void SendDailyRewardVideoEvent() { Standard("fb_mobile_add_to_cart"); }
  void SendDailyInterstitialEvent() { Standard("fb_mobile_add_to_wishlist"); }
  void SendAchievedLevelEvent() { Standard("fb_mobile_level_achieved"); }
  void SendAchievedPlaytimeEvent() { Standard("fb_mobile_add_payment_info"); }
  void SendSevenDayOpenEvent() { Standard("fb_mobile_initiated_checkout"); }
  // Only index 2 is reported; with 1 or 3, for instance, the call has no effect.
  void SendtCPAEvent(int topIndex) {
    if (topIndex == 2) Standard("fb_mobile_rate");
  }
  void SendRemoveAdEvent() { Standard("fb_mobile_complete_registration"); }
  void SendTotalPurchase5Event() { Standard("fb_mobile_content_view"); }
  void SendTotalPurchase10Event() { Standard("fb_mobile_achievement_unlocked"); }
  void SendPurchaseTop50Event() { Standard("fb_mobile_search"); }
  void SendPurchaseTop30Event() { Standard("fb_mobile_spent_credits"); }
  void SendHint3Event() { Standard("fb_mobile_tutorial_completion"); }

  // The deferred link's answer: sends "trafficsource" for a campaign link.
  static void DeepLinkCallback(const std::string& targetUrl, const std::string& url);

 private:
  // Runs as the service's answer to Init through a captured this, so the object must still exist
  // when the answer arrives.
  void InitCallback();
  void Activate();
  void FacebookCampaign();
  void Standard(const char* name);
  // May be empty; it is checked before each call and is not run when initialization fails.
  std::function<void()> m_OnInitializeComplete;
};

}  // namespace Dorvane
