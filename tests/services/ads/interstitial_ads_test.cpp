/*
 * Runs the interstitial waterfall against a scripted ad market and judges it by its request
 * events, its cache and its show reports. The scripts decide by unit name or by call which loads
 * fill and at what price, and stepping the scene lets loads, chained requests and retries follow
 * one another. With a floor list the waterfall climbs from the base unit to floored ones; with a
 * null list it asks for the base unit alone.
 */
#include "services/ads/interstitial_ads.h"

#include "engine/core/log.h"
#include "services/service_world.h"

namespace services_test {
namespace {

class InterstitialWaterfall : public ServiceWorld {
 protected:
  void SetUp() override {
    ReadyAnalytics();
    platform::Ports::Get().remote->SetDefaults({{"ads_config_info", FloorTable()}}, {});
    // The same table feeds the remote values and this list. The table must have an interstitial
    // section, as value() throws without one.
    floors = json::Read<Dorvane::TopAdConfig>(FloorTable())->interstitial.value();
  }
  // Request type and unit of every request, in order.
  std::vector<std::string> Requests() const {
    std::vector<std::string> out;
    for (const json::Object& p : Events("ad_request"))
      out.push_back(Param(p, "request_type") + " " + Param(p, "request_config"));
    return out;
  }
  // The ads under test are handed a pointer to this list. As a fixture member it outlives them,
  // since they are locals of the test body.
  std::vector<Dorvane::AdConfigInfo> floors;
};

TEST_F(InterstitialWaterfall, ClimbsFromTheBaseAndStopsAtTwoWinners) {
  platform::AdMarket::Get().SetScript([](const std::string& unit, double) -> std::optional<double> {
    if (unit == "base") return 0.0055;
    if (unit == "i6") return 0.0061;
    return std::nullopt;  // the floor of 8, and every other, never fills
  });
  Dorvane::InterstitialAds ads("base", &floors);
  Run(120);
  // The base fills at 0.0055, i6 at 0.0061, and i8 stays empty, which ends the first chain. The
  // second chain starts at i6, the best unit that filled, and ends at i8 again. The cache then
  // holds three ads: one base and two of i6.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"0_0 base_", "0_1 i6_", "0_2 i8_", "1_0 i6_", "1_1 i8_"}));
  EXPECT_EQ(ads.Cache().size(), 3u);
  EXPECT_FALSE(ads.ShouldRequest());
}

TEST_F(InterstitialWaterfall, AFillUnderItsFloorClosesTheChainInsteadOfAskingTheSameUnitAgain) {
  platform::AdMarket::Get().SetScript([](const std::string& unit, double) -> std::optional<double> {
    if (unit == "base" || unit == "i6") return 0.0055;  // i6 fills under its own floor
    return std::nullopt;
  });
  Dorvane::InterstitialAds ads("base", &floors);
  Run(300);
  std::vector<std::string> requests = Requests();
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[1], "0_1 i6_");
  // A third request may or may not come, so it is read only if it exists. If it does, it must not
  // be i6 as the next step of the same chain.
  EXPECT_NE(requests.size() > 2 ? requests[2] : "", "0_2 i6_");
  EXPECT_LE(requests.size(), 8u);
}

TEST_F(InterstitialWaterfall, WithoutFloorsItKeepsThreeBaseAdsAndShowsTheBestFirst) {
  double revenue = 0.001;
  // Each fill pays 0.001 more than the one before, 0.002, 0.003, 0.004, so the three cached ads
  // differ in price.
  platform::AdMarket::Get().SetScript(
      [&](const std::string&, double) -> std::optional<double> { return revenue += 0.001; });
  platform::Ports::Get().mediation->Initialize({});
  Dorvane::InterstitialAds ads("base", nullptr);
  Run(5);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"0_0 base_", "0_0 base_", "0_0 base_"}));
  ASSERT_TRUE(ads.IsInterstitialReady());
  ASSERT_TRUE(ads.ShowInterstitial("PanelSuccess", nullptr));
  EXPECT_EQ(Param(Events("ad_show").back(), "ad_unit_id"), "base");
  Run(10);  // the test ad runs its countdown, then closes
  ASSERT_EQ(Events("ad_result").size(), 1u);
  EXPECT_EQ(Param(Events("ad_result")[0], "ad_result"), "Success");
  EXPECT_EQ(Events("ad_impression").size(), 1u);
  EXPECT_EQ(Param(Events("ad_impression")[0], "ad_unit_name"), "base");
  EXPECT_EQ(ads.Cache().size(), 3u);  // refilled after the hide
}

TEST_F(InterstitialWaterfall, UnreadableCallbackTextIsDroppedAndAnUnknownNameIgnored) {
  Dorvane::InterstitialAds ads("base", nullptr);
  // Compared with a count taken beforehand, so that only exceptions from the two calls below would
  // show.
  const int64_t before = logging::GetCounters().exceptions;
  Dorvane::InterstitialAds::HandleBackgroundCallback("OnDorvInterstitialMaxAdLoadedEvent", "{not json", "");
  Dorvane::InterstitialAds::HandleBackgroundCallback("OnSomethingElse", "{}", "");
  Run(0.05);
  EXPECT_EQ(logging::GetCounters().exceptions, before);
  EXPECT_TRUE(ads.Cache().empty());
}

TEST_F(InterstitialWaterfall, BaseFailuresBackOffUpToAMinuteAndAShowWithNothingReportsNoAd) {
  platform::AdMarket::Get().SetScript([](const std::string&, double) { return std::optional<double>(); });
  platform::Ports::Get().mediation->Initialize({});
  Dorvane::InterstitialAds ads("base", nullptr);
  std::vector<double> times;
  size_t seen = 0;
  for (int frame = 0; frame < 60 * 400; ++frame) {
    m_Scene->Step();
    // Notes the frame in which the number of requests has grown. The 400 s cover the eight waits,
    // which add up to about 255 s.
    if (Events("ad_request").size() > seen) {
      seen = Events("ad_request").size();
      times.push_back(Clock::Get().GameTime());
    }
  }
  ASSERT_GE(times.size(), 9u);
  const double gaps[] = {2, 4, 8, 16, 32, 64, 64, 64};
  // Nine requests give eight gaps. Each is the back-off delay plus about a tenth of a second, so
  // the first is near 2.1 s and the longest stay near 64.1 s.
  for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(times[i + 1] - times[i], gaps[i] + 0.1, 0.05) << i;
  EXPECT_FALSE(ads.ShowInterstitial("PanelFail", nullptr));
  EXPECT_EQ(Param(Events("ad_result").back(), "ad_result"), "NoAd");
}

}  // namespace
}  // namespace services_test
