#include "platform/ports.h"

#include "engine/core/probe.h"
#include "platform/standins/analytics_standin.h"
#include "platform/standins/attribution_standin.h"
#include "platform/standins/bidders_standin.h"
#include "platform/standins/consent_standin.h"
#include "platform/standins/device_standin.h"
#include "platform/standins/interstitial_manager_standin.h"
#include "platform/standins/mediation_standin.h"
#include "platform/standins/remote_values_standin.h"
#include "platform/standins/store_standin.h"

namespace platform {
namespace {

void RegisterRemote() {
  probe::Handle("remote", [](std::string_view args) {
    // Only the first space separates, so the JSON may hold spaces: in "level {"a": 1}" the key is
    // "level" and the rest is parsed whole.
    size_t space = args.find(' ');
    if (space == std::string_view::npos) return std::string("usage: remote KEY JSON");
    std::optional<json::Value> v = json::Value::Parse(args.substr(space + 1));
    if (!v) return std::string("the value is not JSON");
    // The slot is looked up at each command, so a reset is followed, and the cast fails when a
    // test has put its own service there.
    auto* remote = dynamic_cast<RemoteValuesStandIn*>(Ports::Get().remote.get());
    if (!remote) return std::string("remote values are not the stand-in's");
    remote->SetRemote(std::string(args.substr(0, space)), *v);
    return std::string();
  });
}

}  // namespace

Ports& Ports::Get() {
  static Ports ports = [] {
    Ports p;
    RegisterRemote();
    return p;
  }();
  static bool filled = false;
  if (!filled) {
    // Must be set before the call below, which enters Get again. The fill also has to stay outside
    // the initializer of ports, because re-entering a static's initialization is undefined.
    filled = true;
    ResetToStandIns();
  }
  return ports;
}

// Each assignment destroys the slot's former service, so pointers taken from a slot before a reset
// must not be used after it.
void Ports::ResetToStandIns() {
  Ports& p = Get();
  p.analytics = std::make_unique<AnalyticsStandIn>();
  p.social = std::make_unique<SocialStandIn>();
  p.attribution = std::make_unique<AttributionStandIn>();
  p.remote = std::make_unique<RemoteValuesStandIn>();
  p.store = std::make_unique<StoreStandIn>();
  p.onlineServices = std::make_unique<OnlineServicesStandIn>();
  p.consent = std::make_unique<ConsentStandIn>();
  p.mediation = std::make_unique<MediationStandIn>();
  p.interstitial = std::make_unique<InterstitialManagerStandIn>();
  p.bannerBidder = std::make_unique<BannerBidderStandIn>();
  p.storeBidder = std::make_unique<StoreBidderStandIn>();
  p.device = std::make_unique<DeviceStandIn>();
}

}  // namespace platform
