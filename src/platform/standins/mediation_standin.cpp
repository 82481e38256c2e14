/*
 * Turns mediation calls into journal entries and timed ad events. A load draws its fill from the
 * simulated market at once, but the ad enters m_Held only when the load delay ends; a show takes
 * it out again and leaves the rest to the ad screen through callbacks. Rewarded and app-open units
 * share this path and the map, told apart by a format string or a flag that picks the event set.
 * The banner runs beside them on its own fields.
 */
#include "platform/standins/mediation_standin.h"

#include "platform/journal.h"
#include "platform/port_mode.h"
#include "platform/standin_presenter.h"
#include "platform/standins/ad_market.h"

namespace platform {
namespace {
constexpr const char* kPort = "mediation";
constexpr int kNoFillCode = static_cast<int>(AdErrorCode::NoFill);

// Loops over a copy of the handler list, so a handler may add or remove handlers without upsetting
// the loop. Such a change counts from the next firing.
template <class L, class... A>
void Fire(const L& list, const A&... args) {
  auto copy = list;
  for (const auto& fn : copy) fn(args...);
}
}  // namespace

void MediationStandIn::SetUserConsent(bool consent) {
  Journal::Get().Write(kPort, "userConsent", {}, json::Object{{"consent", consent}});
}
// Only the fact that an id was set is recorded, not the id.
void MediationStandIn::SetUserId(const std::string& /*id*/) { Journal::Get().Write(kPort, "userId"); }
void MediationStandIn::SetExtraParameter(const std::string& key, const std::string& value) {
  Journal::Get().Write(kPort, "extraParameter", key, json::Object{{"value", value}});
}
// The key is a build setting and stays out of the journal.
void MediationStandIn::SetSdkKey(const std::string& key) {
  Journal::Get().Write(kPort, "sdkKey", {}, json::Object{{"set", !key.empty()}});
}

void MediationStandIn::ShowMediationDebugger() { Journal::Get().Write(kPort, "debugger"); }

void MediationStandIn::Initialize(std::function<void(std::string)> onStarted) {
  Journal::Get().Write(kPort, "initialize");
  Answer(kPort, [this, onStarted](bool failed) {
    if (failed) return;  // a service that cannot start never calls back
    // Set before the callback, so code run from onStarted already sees IsInitialized() return
    // true.
    m_Initialized = true;
    if (onStarted) onStarted("Unknown");
  });
}

void MediationStandIn::SetTargetingKeywords(const std::vector<std::string>& keywords) {
  json::Array list(keywords.begin(), keywords.end());
  Journal::Get().Write(kPort, "keywords", {}, json::Object{{"keywords", std::move(list)}});
}

void MediationStandIn::Load(const std::string& unit, const std::string& format) {
  Journal::Get().Write(kPort, "load", unit, json::Object{{"format", format}});
  // In Silent mode the journal entry is all that happens: the market is not asked and no event
  // follows.
  if (ModeOf(kPort) == PortMode::Silent) return;
  AdMarket& market = AdMarket::Get();
  // The fill is decided now, not when the delay ends. An empty result means no fill; the 0 put in
  // its place below is never reported, since the failure event carries only the unit and the
  // error.
  std::optional<double> revenue = market.Fill(unit);
  AdInfo ad{unit, market.Network(), format, {}, revenue.value_or(0), "local-waterfall"};
  After(market.LoadSeconds(), [this, unit, format, revenue, ad] {
    if (!revenue) return Fire(EventsOf(format).loadFailed, unit, AdError{kNoFillCode, "No Fill"});
    // Held before the event fires, so a "loaded" handler can show the unit at once. A second load
    // of the same unit replaces the ad held.
    m_Held[unit] = ad;
    Fire(EventsOf(format).loaded, unit, ad);
  });
}

std::optional<AdInfo> MediationStandIn::GetAdInfo(const std::string& unit) const {
  auto it = m_Held.find(unit);
  if (it == m_Held.end()) return std::nullopt;
  return it->second;
}

void MediationStandIn::Show(const std::string& unit, const std::string& placement, bool rewarded) {
  Journal::Get().Write(kPort, "show", unit, json::Object{{"placement", placement}});
  AdEvents& events = rewarded ? m_Rewarded : m_AppOpen;
  auto it = m_Held.find(unit);
  if (it == m_Held.end()) {
    // With no held ad to report, the failure event gets a blank one that still names the unit,
    // format and placement.
    AdInfo none{unit, {}, rewarded ? "REWARDED" : "APPOPEN", placement, 0, {}};
    After(0, [&events, unit, none] {
      Fire(events.displayFailed, unit, AdError{static_cast<int>(AdErrorCode::AdNotReady), "no ad loaded"},
           none);
    });
    return;
  }
  // Copied before the erase, which destroys the entry; each callback below then keeps its own
  // copy.
  AdInfo ad = it->second;
  ad.placement = placement;
  // From here the unit is no longer ready, even if the display fails later. Another Show before a
  // new load ends in displayFailed with AdNotReady.
  m_Held.erase(it);
  AdShowCallbacks cb;
  cb.displayed = [&events, ad] { Fire(events.displayed, ad.unitId, ad); };
  cb.revenuePaid = [&events, ad] { Fire(events.revenuePaid, ad.unitId, ad); };
  cb.rewardReceived = [&events, ad] { Fire(events.rewardReceived, ad.unitId, ad); };
  cb.hidden = [&events, ad] { Fire(events.hidden, ad.unitId, ad); };
  cb.displayFailed = [&events, ad](AdError e) { Fire(events.displayFailed, ad.unitId, e, ad); };
  ShowAdScreen(ad, rewarded, std::move(cb));
}

void MediationStandIn::CreateBanner(const std::string& unit, int position) {
  Journal::Get().Write(kPort, "createBanner", unit, json::Object{{"position", position}});
  m_BannerUnit = unit;
  m_BannerVisible = false;
  if (ModeOf(kPort) == PortMode::Silent) return;
  std::optional<double> revenue = AdMarket::Get().Fill(unit);
  AdInfo ad{unit, AdMarket::Get().Network(), "BANNER", {}, revenue.value_or(0), "local-waterfall"};
  After(AdMarket::Get().LoadSeconds(), [this, unit, revenue, ad] {
    // The banner may have been replaced or destroyed during the delay. Create "a", then "b": the
    // answer for "a" finds "b" here and is dropped.
    if (m_BannerUnit != unit) return;
    if (!revenue) return Fire(m_Banner.loadFailed, unit, AdError{kNoFillCode, "No Fill"});
    m_BannerLoaded = true;
    Fire(m_Banner.loaded, unit, ad);
    // A load that ends while the banner is hidden reports no revenue here.
    if (m_BannerVisible) Fire(m_Banner.revenuePaid, unit, ad);
  });
}

void MediationStandIn::SetBannerCustomData(const std::string& unit, const std::string& customData) {
  Journal::Get().Write(kPort, "bannerCustomData", unit, json::Object{{"customData", customData}});
}

void MediationStandIn::SetBannerLocalExtra(const std::string& unit, const std::string& key,
                                           const std::string&) {
  Journal::Get().Write(kPort, "bannerLocalExtra", unit, json::Object{{"key", key}});
}

void MediationStandIn::ShowBanner(const std::string& unit) {
  Journal::Get().Write(kPort, "showBanner", unit);
  // A repeated call or another unit is journalled but goes no further, so the presenter hears only
  // real changes.
  if (unit != m_BannerUnit || m_BannerVisible) return;
  m_BannerVisible = true;
  if (StandInPresenter* p = GetPresenter()) p->SetBannerVisible(true);
}

void MediationStandIn::HideBanner(const std::string& unit) {
  Journal::Get().Write(kPort, "hideBanner", unit);
  if (!m_BannerVisible) return;
  m_BannerVisible = false;
  if (StandInPresenter* p = GetPresenter()) p->SetBannerVisible(false);
}

void MediationStandIn::DestroyBanner(const std::string& unit) {
  Journal::Get().Write(kPort, "destroyBanner", unit);
  HideBanner(unit);
  // A load still under way compares its unit with this field, so clearing it drops that answer.
  m_BannerUnit.clear();
  m_BannerLoaded = false;
}

}  // namespace platform
