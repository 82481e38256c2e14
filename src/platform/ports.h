#pragma once
// Where the service layer finds each outside service. The stand-ins fill
// every slot by default; a test may put its own in a slot.
#include <memory>

#include "platform/ads_port.h"
#include "platform/analytics_port.h"
#include "platform/attribution_port.h"
#include "platform/consent_port.h"
#include "platform/device_port.h"
#include "platform/remote_values_port.h"
#include "platform/store_port.h"

namespace platform {

struct Ports {
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<SocialService> social;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<RemoteValuesService> remote;
  std::unique_ptr<StoreService> store;
  std::unique_ptr<OnlineServices> onlineServices;
  std::unique_ptr<ConsentService> consent;
  std::unique_ptr<MediationService> mediation;
  std::unique_ptr<InterstitialManagerPort> interstitial;
  std::unique_ptr<BannerBidder> bannerBidder;
  std::unique_ptr<StoreBidder> storeBidder;
  std::unique_ptr<DevicePort> device;

  static Ports& Get();
  // Fresh stand-ins in every slot (a new process, as far as they know).
  static void ResetToStandIns();
};

}  // namespace platform
