/*
 * Records bidder calls and gives bid requests a fixed reply, with no state but the initialized
 * flag.
 */
#include "platform/standins/bidders_standin.h"

#include "platform/journal.h"
#include "platform/port_mode.h"

namespace platform {
namespace {
constexpr const char* kPort = "bidder";
}

void BannerBidderStandIn::Initialize(const std::string& /*appId*/) {
  Journal::Get().Write(kPort, "initialize");
  // Only the silent mode leaves the bidder uninitialized; in the failing mode it still counts as
  // initialized.
  m_Initialized = ModeOf(kPort) != PortMode::Silent;
}

void BannerBidderStandIn::RequestBanner(const std::string& /*slotId*/, int width, int height,
                                        std::function<void(std::string)> onSuccess,
                                        std::function<void(std::string)> onFailure) {
  Journal::Get().Write(kPort, "bid", {}, json::Object{{"width", width}, {"height", height}});
  // One answer calls exactly one of the two callbacks, without checking it, so both must be set.
  Answer(kPort, [onSuccess, onFailure](bool failed) {
    if (failed) return onFailure("no bid");
    onSuccess("local-bid");
  });
}

void StoreBidderStandIn::SetStoreUrl(const std::string& url) {
  Journal::Get().Write("bidder", "storeUrl", {}, json::Object{{"url", url}});
}

}  // namespace platform
