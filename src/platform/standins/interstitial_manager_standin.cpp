/*
 * Loads, holds and shows interstitials, and reports each step to one callback as an event name
 * with JSON text. A filled load becomes a held ad known by its unit and cache time; the loaded
 * event carries both, and the caller hands them back to show or destroy that ad. Several ads of
 * one unit can be held together. Initialize must come first, since events without a callback are
 * dropped.
 */
#include "platform/standins/interstitial_manager_standin.h"

#include <thread>

#include "engine/core/clock.h"
#include "platform/journal.h"
#include "platform/port_mode.h"
#include "platform/standins/ad_market.h"

namespace platform {
namespace {
constexpr const char* kPort = "interstitial";

std::string AdJson(const AdInfo& ad, int64_t cacheTime) {
  return json::Value(json::Object{{"adUnitId", ad.unitId},
                                  {"revenue", ad.revenue},
                                  {"networkName", ad.networkName},
                                  {"placement", ad.placement},
                                  {"adFormat", "INTER"},
                                  {"waterfall", ad.waterfallName},
                                  {"cacheTime", cacheTime}})
      .Dump();
}

std::string ErrorJson(int code, const std::string& message) {
  return json::Value(json::Object{{"code", code},
                                  {"message", message},
                                  {"mediatedNetworkErrorCode", 0},
                                  {"mediatedNetworkErrorMessage", ""},
                                  {"latencyMillis", int64_t{0}},
                                  {"waterfall", "local-waterfall"}})
      .Dump();
}
}  // namespace

// Runs the callback on a thread of its own while the calling thread waits for it. The callback
// must therefore not wait for work of the calling thread, or neither would go on.
void InterstitialManagerStandIn::Call(const std::string& function, const std::string& args,
                                      const std::string* args1) {
  if (!m_Callback) return;
  InterstitialCallback* cb = m_Callback;
  std::string second = args1 ? *args1 : std::string();
  // The pointer decides which OnEvent form is called: null means one argument, while an empty
  // string still counts as a second one.
  const bool two = args1 != nullptr;
  // Joined at once: the answer comes from another thread but at a moment
  // fixed by the main thread, so a seeded run stays the same run.
  std::thread([cb, function, args, second, two] {
    if (two)
      cb->OnEvent(function, args, second);
    else
      cb->OnEvent(function, args);
  }).join();
}

// Milliseconds of the UTC clock, pushed up where needed so that no two held ads share a key. Two
// loads answered at 1000 get 1000 and 1001; if the clock then falls back to 900, the next gets
// 1002.
int64_t InterstitialManagerStandIn::NextCacheTime() {
  int64_t now = static_cast<int64_t>(Clock::Get().UtcNow().ToUnixSeconds() * 1000.0);
  m_LastCacheTime = std::max(now, m_LastCacheTime + 1);
  return m_LastCacheTime;
}

void InterstitialManagerStandIn::Initialize(bool verbose, InterstitialCallback* callback) {
  Journal::Get().Write(kPort, "initialize", {}, json::Object{{"verbose", verbose}});
  m_Callback = callback;
}

void InterstitialManagerStandIn::LoadInterstitial(const std::string& unit) {
  Journal::Get().Write(kPort, "load", unit);
  // Returns before anything is drawn, so a silent load leaves the market's random sequence where
  // it was.
  if (ModeOf(kPort) == PortMode::Silent) return;
  AdMarket& market = AdMarket::Get();
  // Fill, network and load time are drawn at the request, so the draws follow the order of the
  // calls and not that of the answers. The network is asked for even when there is no fill.
  std::optional<double> revenue = market.Fill(unit);
  AdInfo ad{unit, market.Network(), "INTER", {}, revenue.value_or(0), "local-waterfall"};
  After(market.LoadSeconds(), [this, unit, revenue, ad] {
    if (!revenue) {
      std::string error = ErrorJson(204, "No Fill");
      return Call("OnDorvMaxInterstitialAdLoadFailedEvent", unit, &error);
    }
    // Stamped when the load is answered, so the time tells when the ad became held rather than
    // when it was asked for.
    Held held{ad, NextCacheTime()};
    m_Held.push_back(held);
    Call("OnDorvInterstitialMaxAdLoadedEvent", AdJson(held.ad, held.cacheTime));
  });
}

void InterstitialManagerStandIn::ShowInterstitial(const std::string& unit, int64_t cacheTime,
                                                  const std::string& placement,
                                                  const std::string& /*customData*/) {
  Journal::Get().Write(kPort, "show", unit, json::Object{{"cacheTime", cacheTime}, {"placement", placement}});
  auto it = std::find_if(m_Held.begin(), m_Held.end(),
                         [&](const Held& h) { return h.ad.unitId == unit && h.cacheTime == cacheTime; });
  // An ad already shown, destroyed or never loaded is answered by a display failure that repeats
  // the caller's unit, cache time and placement.
  if (it == m_Held.end()) {
    AdInfo none{unit, {}, "INTER", placement, 0, {}};
    std::string ad = AdJson(none, cacheTime), error = ErrorJson(-24, "no such ad held");
    return After(0, [this, ad, error] { Call("OnDorvMaxInterstitialAdDisplayFailedEvent", ad, &error); });
  }
  // Copied before the erase, which invalidates the iterator. The ad leaves the held list before it
  // is shown, so a display failure uses it up as well and a second show of the same pair finds
  // nothing.
  Held held = *it;
  held.ad.placement = placement;
  m_Held.erase(it);
  // Made once with the placement filled in, so the events of this show carry the same text.
  const std::string ad = AdJson(held.ad, held.cacheTime);
  // No rewardReceived is set, as an interstitial earns none.
  AdShowCallbacks cb;
  cb.displayed = [this, ad] { Call("OnDorvMaxInterstitialAdDisplayedEvent", ad); };
  cb.revenuePaid = [this, ad] { Call("OnDorvMaxAdRevenuePaidEvent", ad); };
  cb.hidden = [this, ad] { Call("OnDorvMaxInterstitialAdHiddenEvent", ad); };
  cb.displayFailed = [this, ad](AdError e) {
    std::string error = ErrorJson(e.code, e.message);
    Call("OnDorvMaxInterstitialAdDisplayFailedEvent", ad, &error);
  };
  ShowAdScreen(held.ad, false, std::move(cb));
}

// Raises no event, and a pair that is not held changes nothing. An ad already on screen has left
// the list and is not affected.
void InterstitialManagerStandIn::DestroyInterstitial(const std::string& unit, int64_t cacheTime) {
  Journal::Get().Write(kPort, "destroy", unit, json::Object{{"cacheTime", cacheTime}});
  std::erase_if(m_Held, [&](const Held& h) { return h.ad.unitId == unit && h.cacheTime == cacheTime; });
}

void InterstitialManagerStandIn::SetBannerSlotId(const std::string& /*slotId*/) {
  // The slot id itself is neither kept nor written to the journal.
  Journal::Get().Write(kPort, "setBannerSlotId");
}

}  // namespace platform
