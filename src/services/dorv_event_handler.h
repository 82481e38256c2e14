#pragma once
// The service layer's own hub. Through it the service layer asks the game
// for what only the game knows (the privacy notice, common analytics
// parameters, remote defaults), and the conversion rules and purchases hand
// attribution events to the attribution bridge. Separate from the game's bus.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/dorv_logger.h"
#include "services/service_params.h"

namespace Dorvane {

// One hub event: subscribers in subscription order. Add gives a token that
// Remove takes; a raise calls every subscriber and catches nothing.
template <class... Args>
class HubEvent {
 public:
  using Fn = std::function<void(Args...)>;
  int Add(Fn fn) {
    m_Subs.push_back({++m_Next, std::move(fn)});
    return m_Next;
  }
  void push_back(Fn fn) { Add(std::move(fn)); }
  void Remove(int token) {
    for (auto it = m_Subs.rbegin(); it != m_Subs.rend(); ++it)
      if (it->first == token) {
        m_Subs.erase(std::next(it).base());
        return;
      }
  }
  size_t size() const { return m_Subs.size(); }
  bool empty() const { return m_Subs.empty(); }
  void clear() { m_Subs.clear(); }
  void Call(Args... args) const {
    auto subs = m_Subs;
    for (auto& [token, fn] : subs) fn(args...);
  }
  const char* typeName = "Action";

 private:
  std::vector<std::pair<int, Fn>> m_Subs;
  int m_Next = 0;
};

struct DorvEventHandler {
  static inline HubEvent<std::string> OnTrackEvent;
  static inline HubEvent<std::string, double, std::string, std::string> OnAdTrackEvent;
  static inline HubEvent<std::string, double, std::string, std::string> OnPurchaseTrackEvent;
  static inline HubEvent<std::string, std::string, std::string, std::string> OnSubscriptionTrackEvent;
  static inline HubEvent<> OnShowRateReviewFlowEvent;
  static inline HubEvent<> OnShowAppUpgradeFlowEvent;
  static inline HubEvent<std::function<void()>> OnShowPrivacyPolicyFlowEvent;
  static inline HubEvent<ServiceParams&> OnPublicParamsEvent;
  static inline HubEvent<ServiceParams&> OnDefaultRemoteConfigEvent;

  // True when the event has a subscriber; warns (verbose) past 5.
  template <class... A>
  static bool CanInvokeEvent(const HubEvent<A...>& e) {
    if (e.empty()) return false;
    if (e.size() > kMaxQuietSubscribers)
      DorvLogger::Log(
          std::string("Ads Event (") + e.typeName +
          ") has over 5 subscribers. Please make sure you are properly un-subscribing to actions!!!");
    return true;
  }

  static void TrackEvent(const std::string& token);
  static void AdTrackEvent(const std::string& unitId, double revenue, const std::string& network,
                           const std::string& placement);
  static void PurchaseTrackEvent(const std::string& token, double revenue, const std::string& currency,
                                 const std::string& transactionId);
  static void SubscriptionTrackEvent(const std::string& price, const std::string& currency,
                                     const std::string& transactionId, const std::string& receipt);
  static void ShowRateReviewFlowEvent();
  static void ShowAppUpgradeFlowEvent();
  // With no subscriber the flow goes on at once.
  static void ShowPrivacyPolicyFlowEvent(std::function<void()> continueCallback);
  static void GetPublicParams(ServiceParams& params);
  static void DefaultRemoteConfigEvent(ServiceParams& config);
  // Forgets every subscriber (a test's fresh process).
  static void Reset();

 private:
  static constexpr size_t kMaxQuietSubscribers = 5;
};

}  // namespace Dorvane
using Dorvane::DorvEventHandler;
