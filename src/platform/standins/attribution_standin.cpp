/*
 * Journals attribution calls and answers the start with an organic install. Start is the only call
 * that replies; the tracking calls just add a record and neither check nor need an earlier Start.
 * Identifying settings are reduced to whether they were set, so a journal shows that a value
 * arrived without showing the value.
 */
#include "platform/standins/attribution_standin.h"

#include "platform/journal.h"
#include "platform/port_mode.h"

namespace platform {
namespace {
constexpr const char* kPort = "attribution";
}

void AttributionStandIn::Start(const AttributionConfig& config,
                               std::function<void(const Attribution&)> onAttribution) {
  Journal::Get().Write(kPort, "start", {},
                       json::Object{{"environment", config.environment},
                                    {"urlStrategy", config.urlStrategy},
                                    {"socialAppId", !config.socialAppId.empty()}});
  Answer(kPort, [onAttribution](bool failed) {
    // A failed start is silent: the callback has no error form, so the caller must not wait for
    // it. An empty callback is allowed.
    if (failed || !onAttribution) return;
    Attribution organic;
    organic.network = "Organic";
    organic.trackerName = "Organic";
    onAttribution(organic);
  });
}

void AttributionStandIn::TrackEvent(const std::string& token, std::optional<double> revenue,
                                    const std::string& currency, const std::string& transactionId) {
  // Event tokens are settings of the build or remote data: never journalled.
  json::Object p{{"token", !token.empty()}};
  // Currency and transaction id are kept only along with a revenue. A revenue of 0 is still a
  // value and writes all three; without one the record holds just the token flag, even if a
  // currency was passed.
  if (revenue) {
    p.emplace_back("revenue", *revenue);
    p.emplace_back("currency", currency);
    p.emplace_back("transactionId", transactionId);
  }
  Journal::Get().Write(kPort, "trackEvent", {}, std::move(p));
}

// All six fields are written even when empty, so these records have one shape.
void AttributionStandIn::TrackAdRevenue(const std::string& source, double revenue,
                                        const std::string& currency, const std::string& network,
                                        const std::string& unit, const std::string& placement) {
  Journal::Get().Write(kPort, "adRevenue", {},
                       json::Object{{"source", source},
                                    {"revenue", revenue},
                                    {"currency", currency},
                                    {"network", network},
                                    {"unit", unit},
                                    {"placement", placement}});
}

// The price stays the text it came as, unlike the numeric revenue of the other records. The
// receipt is left unnamed and out of the journal.
void AttributionStandIn::TrackSubscription(const std::string& price, const std::string& currency,
                                           const std::string& transactionId, const std::string&) {
  Journal::Get().Write(
      kPort, "subscription", {},
      json::Object{{"price", price}, {"currency", currency}, {"transactionId", transactionId}});
}

}  // namespace platform
