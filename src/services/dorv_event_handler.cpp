/*
 * Passes service-layer requests to whichever handlers have been added to the hub's events. The
 * tracking calls and flow requests do nothing when CanInvokeEvent refuses, except the privacy
 * policy flow, which then continues by itself. Parameter requests hand the caller's list to the
 * handlers by reference, so the answer is what they put into it.
 */
#include "services/dorv_event_handler.h"

namespace Dorvane {

void DorvEventHandler::TrackEvent(const std::string& token) {
  if (CanInvokeEvent(OnTrackEvent)) OnTrackEvent.Call(token);
}
void DorvEventHandler::AdTrackEvent(const std::string& unitId, double revenue, const std::string& network,
                                    const std::string& placement) {
  if (CanInvokeEvent(OnAdTrackEvent)) OnAdTrackEvent.Call(unitId, revenue, network, placement);
}
void DorvEventHandler::PurchaseTrackEvent(const std::string& token, double revenue,
                                          const std::string& currency, const std::string& transactionId) {
  if (CanInvokeEvent(OnPurchaseTrackEvent))
    OnPurchaseTrackEvent.Call(token, revenue, currency, transactionId);
}
void DorvEventHandler::SubscriptionTrackEvent(const std::string& price, const std::string& currency,
                                              const std::string& transactionId, const std::string& receipt) {
  if (CanInvokeEvent(OnSubscriptionTrackEvent))
    OnSubscriptionTrackEvent.Call(price, currency, transactionId, receipt);
}
void DorvEventHandler::ShowRateReviewFlowEvent() {
  if (CanInvokeEvent(OnShowRateReviewFlowEvent)) OnShowRateReviewFlowEvent.Call();
}
void DorvEventHandler::ShowAppUpgradeFlowEvent() {
  if (CanInvokeEvent(OnShowAppUpgradeFlowEvent)) OnShowAppUpgradeFlowEvent.Call();
}
void DorvEventHandler::ShowPrivacyPolicyFlowEvent(std::function<void()> continueCallback) {
  // The handler takes over the continuation and has to run it when the flow is done. Returning
  // here keeps it from running a second time below.
  if (CanInvokeEvent(OnShowPrivacyPolicyFlowEvent))
    return OnShowPrivacyPolicyFlowEvent.Call(continueCallback);
  // With nobody to show the policy, the caller's flow goes on at once instead of waiting forever.
  if (continueCallback) continueCallback();
}
void DorvEventHandler::GetPublicParams(ServiceParams& params) {
  // Without a handler the list stays as the caller passed it, so events simply carry no shared
  // game parameters.
  if (CanInvokeEvent(OnPublicParamsEvent)) OnPublicParamsEvent.Call(params);
}
void DorvEventHandler::DefaultRemoteConfigEvent(ServiceParams& config) {
  if (CanInvokeEvent(OnDefaultRemoteConfigEvent)) OnDefaultRemoteConfigEvent.Call(config);
}

void DorvEventHandler::Reset() {
  // The events outlive their subscribers, so an event added to the hub needs its own line here, or
  // its old handlers stay subscribed after a reset.
  OnTrackEvent.clear();
  OnAdTrackEvent.clear();
  OnPurchaseTrackEvent.clear();
  OnSubscriptionTrackEvent.clear();
  OnShowRateReviewFlowEvent.clear();
  OnShowAppUpgradeFlowEvent.clear();
  OnShowPrivacyPolicyFlowEvent.clear();
  OnPublicParamsEvent.clear();
  OnDefaultRemoteConfigEvent.clear();
}

}  // namespace Dorvane
