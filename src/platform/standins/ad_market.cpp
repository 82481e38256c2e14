/*
 * Decides whether a unit fills and for how much, then plays an ad as a timed test screen. FloorOf
 * prices the unit, Fill draws a bid against that floor, and ShowAdScreen takes the ad from opening
 * to its hidden callback. One AdRun, shared by the timers and the close button, carries the
 * countdown and the flag that lets only the first ending count.
 */
#include "platform/standins/ad_market.h"

#include <array>
#include <cmath>
#include <memory>

#include "platform/journal.h"
#include "platform/outcomes.h"
#include "platform/port_mode.h"
#include "platform/ports.h"
#include "platform/standin_presenter.h"

namespace platform {
namespace {
constexpr int kAdSeconds = 5;
constexpr double kEarlyCloseSeconds = 1.0;
constexpr float kBaseFillChance = 0.9f;
// Bids spread as minBid + u^kBidSkew * kBidSpread dollars per thousand.
constexpr float kMinBid = 0.5f, kBidSpread = 40.f, kBidSkew = 2.5f;
constexpr float kMinLoad = 0.3f, kMaxLoad = 1.5f;
constexpr std::array<const char*, 3> kNetworks = {"LocalNetA", "LocalNetB", "LocalNetC"};

// Gives -1 for a unit that is not listed, so that a listed floor of 0 still ends the caller's
// search. The first entry with a matching aid and an ecpm wins; an ecpm that is no number counts
// as 0.
double FloorIn(const json::Value* list, const std::string& unit) {
  if (!list || !list->IsArray()) return -1;
  for (const json::Value& f : *list->AsArray()) {
    const json::Value* aid = f.Find("aid");
    const json::Value* ecpm = f.Find("ecpm");
    if (aid && aid->IsString() && *aid->AsString() == unit && ecpm) return ecpm->AsDouble().value_or(0);
  }
  return -1;
}
}  // namespace

AdMarket& AdMarket::Get() {
  static AdMarket market;
  return market;
}

// The table is a JSON text inside a remote string, parsed anew at each call, so a changed remote
// value counts from the next fill. A missing, empty or unparsable table gives 0, which Fill takes
// as no floor.
double AdMarket::FloorOf(const std::string& unit) const {
  RemoteValuesService* remote = Ports::Get().remote.get();
  std::optional<json::Value> table = remote ? remote->Value("ads_config_info") : std::nullopt;
  if (!table || !table->IsString() || table->AsString()->empty()) return 0;
  std::optional<json::Value> parsed = json::Value::Parse(*table->AsString());
  if (!parsed || !parsed->IsObject()) return 0;
  for (const char* format : {"interstitial", "rewarded"})
    if (double floor = FloorIn(parsed->Find(format), unit); floor >= 0) return floor;
  return 0;
}

std::optional<double> AdMarket::Fill(const std::string& unit) {
  // Checked before the script, so a test's script cannot fill a unit while the outcome or the port
  // mode forbids it.
  if (Outcomes::Get().Is("ad", "nofill") || ModeOf("market") == PortMode::Fail) return std::nullopt;
  const double floor = FloorOf(unit);
  if (m_Script) return m_Script(unit, floor);
  // Dollars per thousand impressions, hence the division by 1000 below. A draw of 0.5 bids 0.5 +
  // 0.177 * 40, about 7.57: a floor of 10 refuses it, a floor of 5 returns about 0.00757 for the
  // one impression.
  const double bid = kMinBid + std::pow(m_Random.Value(), kBidSkew) * kBidSpread;
  if (floor <= 0) {
    // This second draw happens only without a floor, so a floor change also shifts the later draws
    // of a seeded run.
    if (m_Random.Value() > kBaseFillChance) return std::nullopt;
    return bid / 1000.0;
  }
  if (bid < floor) return std::nullopt;
  return bid / 1000.0;
}

double AdMarket::LoadSeconds() {
  if (fixedLoadSeconds >= 0) return fixedLoadSeconds;
  return m_Random.Range(kMinLoad, kMaxLoad);
}

std::string AdMarket::Network() {
  if (!fixedNetwork.empty()) return fixedNetwork;
  return kNetworks[static_cast<size_t>(m_Random.Range(0, 3))];
}

namespace {

struct AdRun {
  AdShowCallbacks cb;
  bool rewarded = false;
  bool finished = false;
  int secondsLeft = kAdSeconds;
};

// Ends the ad once, whether the countdown or the button came first. The screen closes before the
// callbacks run, so a callback can open another screen, and the reward comes before hidden.
void Finish(const std::shared_ptr<AdRun>& run, bool earned) {
  if (run->finished) return;
  run->finished = true;
  ScreenSession::Close();
  if (earned && run->rewarded && run->cb.rewardReceived) run->cb.rewardReceived();
  if (run->cb.hidden) run->cb.hidden();
}

// With 5 seconds to run, the first four ticks show 4, 3, 2 and 1 and the fifth finishes with the
// reward. A tick still pending after an early close finds the run finished and stops the chain.
void Tick(std::shared_ptr<AdRun> run) {
  if (run->finished) return;
  if (--run->secondsLeft <= 0) return Finish(run, true);
  ScreenSession::SetCountdown(run->secondsLeft);
  After(1.0, [run] { Tick(run); });
}

}  // namespace

void ShowAdScreen(const AdInfo& ad, bool rewarded, AdShowCallbacks callbacks) {
  Journal::Get().Write("market", "show", ad.unitId, json::Object{{"format", ad.format}});
  auto run = std::make_shared<AdRun>();
  run->cb = std::move(callbacks);
  run->rewarded = rewarded;
  const std::string how = Outcomes::Get().Of("ad");
  StandInScreen screen{.kind = "ad",
                       .title = rewarded ? "Test video" : "Test ad",
                       .body = "An ad from " + ad.networkName + " would play here.",
                       .buttons = {"Close"},
                       .countdownSeconds = kAdSeconds};
  // A "fail" outcome never touches the session. When another screen is up, Finish must not run
  // either, as its Close would take down that other screen.
  const bool opened = how != "fail" && ScreenSession::Open(screen, [run](int) { Finish(run, false); });
  if (!opened) {
    After(0, [run] {
      if (run->cb.displayFailed) run->cb.displayFailed({-23, "the ad could not be shown"});
    });
    return;
  }
  // Put off so that the caller returns before its first callback. The timers work without a
  // presenter too, so the ad still reaches its end.
  After(0, [run, how] {
    if (run->cb.displayed) run->cb.displayed();
    if (run->cb.revenuePaid) run->cb.revenuePaid();
    if (how == "close") return After(kEarlyCloseSeconds, [run] { Finish(run, false); });
    After(1.0, [run] { Tick(run); });
  });
}

}  // namespace platform
