/*
 * Starts the attribution service and links it to the game's event hub in both directions.
 * Initialize creates the instance object, starts the service and then subscribes the static
 * handlers to the hub. From then on hub events become service calls, and the service's attribution
 * answer becomes an "adjust_attribution" analytics event. AdjustInstance is the shared state: each
 * handler checks it through IsStarted and does nothing while it is empty.
 */
#include "services/attribution/attribution_manager.h"

#include "engine/scene/scene.h"
#include "platform/ports.h"
#include "services/analytics/analytics_manager.h"
#include "services/dorv_event_handler.h"
#include "services/service_settings.h"

namespace Dorvane {
namespace {
platform::AttributionService& Service() { return *platform::Ports::Get().attribution; }

void OnAttribution(const platform::Attribution& a) {
  // A missing field is sent as "null", while a field that is present but empty stays empty, so
  // reports can tell the two apart.
  auto text = [](const std::optional<std::string>& s) { return s ? *s : std::string("null"); };
  AnalyticsManager::SendEvent("adjust_attribution",
                              ServiceParams{{"network", text(a.network)},
                                            {"campaign", text(a.campaign)},
                                            {"adgroup", text(a.adgroup)},
                                            {"creative", text(a.creative)},
                                            {"trackName", text(a.trackerName)},
                                            {"trackToken", text(a.trackerToken)},
                                            {"fbInstallReferrer", text(a.socialInstallReferrer)}});
}
}  // namespace

void AttributionManager::Initialize(const std::string& appToken, const std::string& environment,
                                    bool allowSuppressLogLevel, const std::string& fbAppId) {
  // The second condition also keeps a repeated call from subscribing the handlers again, which
  // would report events twice.
  if (appToken.empty() || IsStarted()) return;
  Node& holder = Scene::Get().Create(AttributionInstance::kObjectName, true);
  // Set before the service starts, because the callback below discards an attribution that arrives
  // while IsStarted is false.
  AdjustInstance = Ref<AttributionInstance>(holder.Add<AttributionInstance>());
  platform::AttributionConfig config{.appToken = appToken,
                                     .environment = environment,
                                     .allowSuppressLogLevel = allowSuppressLogLevel,
                                     .verboseLog = true,
                                     .urlStrategy = "india",
                                     .sendInBackground = true,
                                     .eventBuffering = false,
                                     .openDeferredDeeplink = true,
                                     .socialAppId = fbAppId};
  Service().Start(config, [](const platform::Attribution& a) {
    if (IsStarted()) OnAttribution(a);
  });
  DorvEventHandler::OnAdTrackEvent.Add(AdTrackEvent);
  DorvEventHandler::OnTrackEvent.Add(TrackEvent);
  DorvEventHandler::OnPurchaseTrackEvent.Add(PurchaseEvent);
  DorvEventHandler::OnSubscriptionTrackEvent.Add(SubscriptionEvent);
}

void AttributionManager::TrackEvent(const std::string& eventToken) {
  if (IsStarted()) Service().TrackEvent(eventToken, std::nullopt, {}, {});
}

void AttributionManager::AdTrackEvent(const std::string& unitId, double revenue, const std::string& network,
                                      const std::string& placement) {
  // The hub passes unit, revenue, network, placement, but the service takes the network before the
  // unit. The currency is fixed, so revenue must already be in US dollars.
  if (IsStarted())
    Service().TrackAdRevenue(ServiceSettings::Get().attributionMediationSource, revenue, "USD", network,
                             unitId, placement);
}

void AttributionManager::PurchaseEvent(const std::string& eventToken, double price,
                                       const std::string& currency, const std::string& transactionId) {
  // Uses the same service call as TrackEvent, which passes no price and an empty currency and
  // transaction id.
  if (IsStarted()) Service().TrackEvent(eventToken, price, currency, transactionId);
}

void AttributionManager::SubscriptionEvent(const std::string& price, const std::string& currency,
                                           const std::string& transactionId, const std::string& receipt) {
  if (IsStarted()) Service().TrackSubscription(price, currency, transactionId, receipt);
}

void AttributionManager::ResetProcess() {
  // The node is reached through the reference, so it is destroyed before the reference is emptied.
  // Initialize can then start again.
  if (AdjustInstance) AdjustInstance->GetNode().Destroy();
  AdjustInstance = {};
}

}  // namespace Dorvane
