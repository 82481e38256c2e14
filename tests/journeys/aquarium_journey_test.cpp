// The aquarium as a player meets it: feeding, hunger, reward bubbles and the
// pick-ups that they throw, played by taps through the driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/date_time.h"
#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

constexpr int kFiveHours = 5 * 3600;
constexpr int kThirteenHours = 13 * 3600;

class AquariumJourney : public ::testing::Test {
 protected:
  DriverClient drive{{}};

  // A returning player: the first-start level is behind, the home opens.
  void BootHome() {
    drive.Send("set AppFirstOpen2 \"638712000000000000\"");
    drive.Send("wait 1");
    if (auto tap = FindTap(drive.Send("screen"), "Continue")) Tap(*tap);
    drive.Send("wait 5");
    json::Value screen = drive.Send("screen");
    ASSERT_EQ(*screen.Find("scene")->AsString(), "MainScene");
  }
  void Tap(std::pair<int, int> p) {
    drive.Send("tap " + std::to_string(p.first) + " " + std::to_string(p.second));
  }
  void TapOn(const std::string& what) {
    auto tap = FindTap(drive.Send("screen"), what);
    ASSERT_TRUE(tap) << what;
    Tap(*tap);
  }
  json::Value Pref(const std::string& key) {
    json::Value answer = drive.Send("prefs");
    const json::Value* v = answer.Find("prefs")->Find(key);
    if (!v || !v->AsString()) return json::Value();
    return json::Value::Parse(*v->AsString()).value_or(json::Value());
  }
  std::vector<double> FeedValues() {
    std::vector<double> out;
    json::Value list = Pref("NewUserFishInfoListData");
    if (!list.Find("m_List")) return out;
    for (const json::Value& fish : *list.Find("m_List")->AsArray())
      out.push_back(*fish.Find("m_FeedValue")->AsDouble());
    return out;
  }
  size_t StoredPickUps() {
    json::Value list = Pref("NewUserCacheFishRewardListData");
    const json::Value* items = list.Find("m_List");
    return items && items->AsArray() ? items->AsArray()->size() : 0;
  }
  // Items on screen whose path holds `part` and that a tap would reach.
  std::vector<std::pair<int, int>> Tappable(const std::string& part) {
    std::vector<std::pair<int, int>> out;
    json::Value screen = drive.Send("screen");
    for (const json::Value& item : *screen.Find("items")->AsArray()) {
      const json::Value* tap = item.Find("tap");
      if (!tap || item.Find("path")->AsString()->find(part) == std::string::npos) continue;
      out.emplace_back(*(*tap->AsArray())[0].AsInt(), *(*tap->AsArray())[1].AsInt());
    }
    return out;
  }
  std::string Text(const std::string& pathEnd) {
    json::Value screen = drive.Send("screen");
    for (const json::Value& item : *screen.Find("items")->AsArray())
      if (item.Find("path")->AsString()->ends_with(pathEnd) && item.Find("text"))
        return *item.Find("text")->AsString();
    return {};
  }
  // Free feeds used today, as stored (a fresh day has no record yet).
  int FreeFeedsUsed() {
    json::Value record = Pref("NewFishFreeFeedData");
    const json::Value* count = record.Find("m_FreeCount");
    return count ? static_cast<int>(*count->AsInt()) : 0;
  }
  int Coins() { return static_cast<int>(journey::CountShown(Text("BtnDiamond/Label"))); }
  void ExpectClean() {
    json::Value stats = drive.Send("stats");
    EXPECT_TRUE(stats.Find("errors")->AsArray()->empty());
    EXPECT_EQ(*stats.Find("missing")->AsInt(), 0);
  }
  // A long absence, then a feed: every fish carries packages.
  void FeedAfterThirteenHours() {
    drive.Send("skip " + std::to_string(kThirteenHours));
    drive.Send("wait 2");
    TapOn("BtnFeed");
    drive.Send("wait 6");
  }
};

TEST_F(AquariumJourney, FreshFishAreFullAndFiveHoursLaterTwoFeedsFillThem) {
  BootHome();
  std::vector<double> values = FeedValues();
  ASSERT_EQ(values.size(), 6u);
  for (double v : values) EXPECT_EQ(v, 100.0);
  EXPECT_EQ(FreeFeedsUsed(), 0);
  TapOn("BtnFeed");
  EXPECT_EQ(Text("MessageToast/Label"), "All the fishes are fed");
  EXPECT_EQ(FreeFeedsUsed(), 0);

  drive.Send("skip " + std::to_string(kFiveHours));
  drive.Send("wait 3");
  for (double v : FeedValues()) EXPECT_EQ(v, 0.0);
  TapOn("BtnFeed");
  drive.Send("wait 4.5");
  for (double v : FeedValues()) EXPECT_EQ(v, 50.0);
  TapOn("BtnFeed");
  drive.Send("wait 4.5");
  for (double v : FeedValues()) EXPECT_EQ(v, 100.0);
  EXPECT_EQ(FreeFeedsUsed(), 2);
  ExpectClean();
}

// A new player goes from the boot straight into level 1: the default fish
// are bought when the home screen first shows the tank, not at the boot.
TEST_F(AquariumJourney, TheDefaultFishAreBoughtWhenTheTankIsFirstSeen) {
  drive.Send("wait 2");
  if (auto tap = FindTap(drive.Send("screen"), "Continue")) Tap(*tap);
  drive.Send("wait 4");
  ASSERT_EQ(*drive.Send("screen").Find("scene")->AsString(), "GameScene");
  EXPECT_FALSE(Pref("NewUserFishInfoListData").Find("m_List")) << "no fish before the tank is seen";
  drive.Send("wait 60");
  ASSERT_EQ(journey::PlayLevel(drive), "GameOver");
  for (int step = 0; step < 20 && *drive.Send("screen").Find("scene")->AsString() != "MainScene"; ++step) {
    auto tap = FindTap(drive.Send("screen"), "Continue");
    if (tap) Tap(*tap);
    drive.Send("wait 1.5");
  }
  ASSERT_EQ(*drive.Send("screen").Find("scene")->AsString(), "MainScene");
  json::Value list = Pref("NewUserFishInfoListData");
  ASSERT_TRUE(list.Find("m_List"));
  ASSERT_EQ(list.Find("m_List")->AsArray()->size(), 6u);
  DateTime boot = *DateTime::ParseIso("2025-01-06T12:00:00Z");
  for (const json::Value& fish : *list.Find("m_List")->AsArray()) {
    DateTime bought = *DateTime::ParseIso(*fish.Find("m_BuyTime")->AsString());
    EXPECT_GT(bought.SecondsSince(boot), 60.0) << "bought after level 1, not at the boot";
    EXPECT_EQ(*fish.Find("m_LastRewardTime")->AsString(), *fish.Find("m_BuyTime")->AsString());
    EXPECT_EQ(*fish.Find("m_LastUpdateFeedValueTime")->AsString(), *fish.Find("m_BuyTime")->AsString());
  }
  ExpectClean();
}

// The feeding bars of the tank's overlay, as drawn now: fish id and fill.
std::vector<std::pair<int, double>> Bars(DriverClient& drive) {
  std::vector<std::pair<int, double>> out;
  json::Value tank = drive.Send("tank");
  for (const json::Value& b : *tank.Find("bubbles")->AsArray())
    if (b.Find("bar")) out.emplace_back(*b.Find("fish")->AsInt(), *b.Find("fill")->AsDouble());
  return out;
}

TEST_F(AquariumJourney, AFeedShowsEachHungryFishItsBarFillingOverThreeSeconds) {
  BootHome();
  drive.Send("skip " + std::to_string(kFiveHours));
  drive.Send("wait 3");
  EXPECT_TRUE(Bars(drive).empty()) << "hungry fish show no bar before a feed";
  // Hungry bubbles keep under the water-drop bar at the top.
  int top = 0;
  json::Value screen = drive.Send("screen");
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("path")->AsString()->find("WaterDropSlot") != std::string::npos) {
      const json::Array& r = *item.Find("rect")->AsArray();
      top = std::max(top, static_cast<int>(*r[1].AsInt() + *r[3].AsInt()));
    }
  ASSERT_GT(top, 0);
  for (int look = 0; look < 8; ++look, drive.Send("wait 0.5")) {
    json::Value tank = drive.Send("tank");
    for (const json::Value& b : *tank.Find("bubbles")->AsArray())
      if (const json::Value* r = b.Find("rect"))
        EXPECT_GE(*(*r->AsArray())[1].AsInt(), top)
            << "a " << *b.Find("type")->AsString() << " bubble over the bar";
  }
  TapOn("BtnFeed");
  std::vector<std::pair<int, double>> first;
  for (int i = 0; i < 20 && first.empty(); ++i) {
    drive.Send("wait 0.1");
    first = Bars(drive);
  }
  ASSERT_EQ(first.size(), FeedValues().size()) << drive.Send("tank").Dump();
  for (auto [fish, fill] : first) EXPECT_LT(fill, 0.25) << "fish " << fish << " starts from its old value";
  drive.Send("shot " + drive.DataDir() + "/feeding.png");
  drive.Send("wait 1.5");
  std::vector<std::pair<int, double>> later = Bars(drive);
  ASSERT_EQ(later.size(), first.size());
  for (size_t i = 0; i < later.size(); ++i) {
    EXPECT_GT(later[i].second, first[i].second) << "the bar fills";
    EXPECT_LT(later[i].second, 0.5) << "and is not yet at the new value";
  }
  drive.Send("wait 2");
  EXPECT_TRUE(Bars(drive).empty()) << "three seconds on, the bars have gone";
  for (double v : FeedValues()) EXPECT_EQ(v, 50.0);
  ExpectClean();
}

TEST_F(AquariumJourney, RewardBubblesThrowOnOneTapAndOnePickUpPaysThemAllOnce) {
  BootHome();
  FeedAfterThirteenHours();
  std::vector<std::pair<int, int>> bubbles = Tappable("FishTrackItem/Content/RewardUI");
  // Six bubbles, side by side: a tap reaches each.
  ASSERT_EQ(bubbles.size(), 6u);
  int before = Coins();
  Tap(bubbles.front());
  drive.Send("wait 2");
  EXPECT_TRUE(Tappable("FishTrackItem/Content/RewardUI").empty());
  std::vector<std::pair<int, int>> pickUps = Tappable("FishCacheRewardItem");
  ASSERT_FALSE(pickUps.empty());
  EXPECT_EQ(StoredPickUps(), 6u);
  drive.Send("shot " + drive.DataDir() + "/thrown.png");

  Tap(pickUps.front());
  drive.Send("wait 3");
  EXPECT_EQ(StoredPickUps(), 0u);
  EXPECT_TRUE(Tappable("FishCacheRewardItem").empty());
  int after = Coins();
  EXPECT_GT(after, before);
  Tap(pickUps.back());
  drive.Send("wait 2");
  EXPECT_EQ(Coins(), after);
  ExpectClean();
}

TEST_F(AquariumJourney, PickUpsLeftLyingArePaidOnceAtTheNextStart) {
  BootHome();
  FeedAfterThirteenHours();
  std::vector<std::pair<int, int>> bubbles = Tappable("FishTrackItem/Content/RewardUI");
  ASSERT_FALSE(bubbles.empty());
  Tap(bubbles.front());
  drive.Send("wait 2");
  ASSERT_GT(StoredPickUps(), 0u);
  int before = Coins();
  drive.Kill();
  drive.Restart();
  BootHome();
  EXPECT_EQ(StoredPickUps(), 0u);
  EXPECT_TRUE(Tappable("FishCacheRewardItem").empty());
  int paid = Coins();
  EXPECT_GT(paid, before);
  drive.Kill();
  drive.Restart();
  BootHome();
  EXPECT_EQ(Coins(), paid);
  ExpectClean();
}

// A point inside a convex outline of screen points (either winding).
bool Inside(const json::Value& point, const json::Value& outline) {
  auto at = [](const json::Value& p, size_t i) { return static_cast<double>(*(*p.AsArray())[i].AsInt()); };
  const json::Array& poly = *outline.AsArray();
  int side = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const json::Value &a = poly[i], &b = poly[(i + 1) % poly.size()];
    double c =
        (at(b, 0) - at(a, 0)) * (at(point, 1) - at(a, 1)) - (at(b, 1) - at(a, 1)) * (at(point, 0) - at(a, 0));
    if (c == 0) continue;
    if (side == 0) side = c > 0 ? 1 : -1;
    if ((c > 0 ? 1 : -1) != side) return false;
  }
  return true;
}

// The tank's first ten seconds as a player sees them, at two screen shapes
// and a few seeds: faces on screen keep clear of the fish in front of them
// (a fish passing may cover one for a moment: at most one look in twenty),
// and no fish is drawn steeper than 30 degrees.
TEST(TankJourney, FishKeepClearOfEachOthersFacesAndNoneTiltsSteeply) {
  constexpr int kLooks = 20, kCoveredLooksAllowed = 1;
  for (const char* size : {"540x960", "600x960"})
    for (uint64_t seed : {1, 2, 3}) {
      DriverClient drive{{.seed = seed, .size = size}};
      drive.Send("set AppFirstOpen2 \"638712000000000000\"");
      drive.Send("wait 1");
      if (auto tap = FindTap(drive.Send("screen"), "Continue"))
        drive.Send("tap " + std::to_string(tap->first) + " " + std::to_string(tap->second));
      drive.Send("wait 2");
      int width = std::stoi(size), height = std::stoi(std::string(size).substr(4));
      std::vector<std::string> covered;
      for (int look = 0; look < kLooks; ++look, drive.Send("wait 0.5")) {
        json::Value tank = drive.Send("tank");
        const json::Array& fish = *tank.Find("fish")->AsArray();
        ASSERT_EQ(fish.size(), 6u);
        std::string seen;
        for (const json::Value& a : fish) {
          EXPECT_LE(*a.Find("tilt")->AsDouble(), 30.5) << size << " seed " << seed;
          const json::Array& face = *a.Find("face")->AsArray();
          int64_t x = *face[0].AsInt(), y = *face[1].AsInt();
          if (x < 0 || y < 0 || x >= width || y >= height) continue;
          for (const json::Value& b : fish) {
            bool nearer =
                *(*b.Find("pos")->AsArray())[2].AsDouble() < *(*a.Find("pos")->AsArray())[2].AsDouble();
            if (&a != &b && nearer && Inside(*a.Find("face"), *b.Find("outline")))
              seen += " fish " + std::to_string(*a.Find("id")->AsInt()) + " behind " +
                      std::to_string(*b.Find("id")->AsInt());
          }
        }
        if (!seen.empty()) covered.push_back(std::to_string(look * 0.5) + " s:" + seen);
      }
      EXPECT_LE(covered.size(), static_cast<size_t>(kCoveredLooksAllowed))
          << size << " seed " << seed << ::testing::PrintToString(covered);
    }
}

// A screen rectangle [x, y, w, h] of a `screen` item or a `tank` bubble.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  explicit Box(const json::Value& r) {
    const json::Array& a = *r.AsArray();
    x = int(*a[0].AsInt()), y = int(*a[1].AsInt()), w = int(*a[2].AsInt()), h = int(*a[3].AsInt());
  }
  bool Meets(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  double Gap(double px, double py) const {
    double dx = std::max({double(x) - px, 0.0, px - (x + w)}),
           dy = std::max({double(y) - py, 0.0, py - (y + h)});
    return std::hypot(dx, dy);
  }
  std::string Str() const {
    return "[" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," +
           std::to_string(h) + "]";
  }
};

// A returning player's tank, thirteen hours on: every fish hungry, then fed,
// its bar filling and its rewards waiting, while the fed fish crowd round
// the feeding point. Over the minute after the feed, at each screen shape,
// no bubble or bar lies on a button or label of the home screen or on
// another bubble or bar, each stays near its fish, and a tap on a reward
// bubble throws that bubble's rewards first.
TEST(TankJourney, AReturningPlayersBubblesAndBarsKeepOffTheButtonsAndEachOther) {
  constexpr int kLooks = 40;
  for (const char* size : {"540x960", "540x1200", "600x960"}) {
    SCOPED_TRACE(size);
    DriverClient drive{{.size = size}};
    // Near its fish: within two and a half full bubbles of its face.
    const double kNear = 2.5 * 95.0 * std::stoi(size) / 540;
    journey::ReturningPlayerAt(drive, 33);
    drive.Send("wait 6");
    drive.Send("skip " + std::to_string(kThirteenHours));
    drive.Send("wait 2");
    ASSERT_TRUE(journey::TapItem(drive, "BtnFeed"));
    std::vector<std::string> faults;
    size_t bars = 0, rewards = 0;
    for (int look = 0; look < kLooks; ++look, drive.Send("wait 1.5")) {
      std::vector<std::pair<std::string, Box>> parts;
      json::Value screen = drive.Send("screen");
      for (const json::Value& item : *screen.Find("items")->AsArray())
        if (item.Find("path")->AsString()->starts_with("HomeCanvas/PanelHome/Rect"))
          parts.emplace_back(*item.Find("path")->AsString(), Box(*item.Find("rect")));
      ASSERT_GE(parts.size(), 15u) << "the side columns, the top bar and the bottom row";
      json::Value tank = drive.Send("tank");
      std::map<int64_t, std::pair<double, double>> faces;
      for (const json::Value& f : *tank.Find("fish")->AsArray())
        faces[*f.Find("id")->AsInt()] = {double(*(*f.Find("face")->AsArray())[0].AsInt()),
                                         double(*(*f.Find("face")->AsArray())[1].AsInt())};
      std::vector<std::pair<std::string, Box>> shown;
      for (const json::Value& b : *tank.Find("bubbles")->AsArray()) {
        const json::Value* rect = b.Find("bar") ? b.Find("bar") : b.Find("rect");
        if (!rect) continue;
        std::string name =
            *b.Find("type")->AsString() + " of fish " + std::to_string(*b.Find("fish")->AsInt());
        (b.Find("bar") ? bars : rewards) += 1;
        Box box(*rect);
        auto [fx, fy] = faces[*b.Find("fish")->AsInt()];
        if (box.Gap(fx, fy) > kNear)
          faults.push_back(std::to_string(look) + ": " + name + " far from its fish");
        for (const auto& [path, part] : parts)
          if (box.Meets(part))
            faults.push_back(std::to_string(look) + ": " + name + " " + box.Str() + " on " + path);
        for (const auto& [other, at] : shown)
          if (box.Meets(at)) faults.push_back(std::to_string(look) + ": " + name + " on " + other);
        shown.emplace_back(name, box);
      }
      if (look == 10) drive.Send("shot " + drive.DataDir() + "/after-feed.png");
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_GE(bars, 6u) << "each fed fish showed its bar";
    EXPECT_GE(rewards, 6u * 30) << "the reward bubbles stayed on screen";

    // A tap on a reward bubble throws its rewards first: the first pick-up
    // stored carries that bubble's count.
    json::Value screen = drive.Send("screen");
    std::vector<journey::ScreenItem> counts = journey::ScreenItems(screen, "RewardUI/Label");
    ASSERT_EQ(counts.size(), 6u);
    // The bubble whose count no other shows, when there is one.
    size_t pick = 0;
    for (size_t i = 0; i < counts.size(); ++i)
      if (std::count_if(counts.begin(), counts.end(),
                        [&](const auto& o) { return o.text == counts[i].text; }) == 1)
        pick = i;
    const journey::ScreenItem& count = counts[pick];
    std::optional<journey::Point> tap;
    for (const journey::ScreenItem& face : journey::ScreenItems(screen, "FishTrackItem/Content/RewardUI"))
      if (face.tap && face.x <= count.cx() && count.cx() <= face.x + face.w && face.y <= count.cy() &&
          count.cy() <= face.y + face.h)
        tap = face.tap;
    ASSERT_TRUE(tap) << "the bubble under " << count.text << " takes a tap";
    journey::Tap(drive, *tap);
    drive.Send("wait 1");
    json::Value prefs = drive.Send("prefs");
    const json::Value* pickUps = prefs.Find("prefs")->Find("NewUserCacheFishRewardListData");
    ASSERT_TRUE(pickUps && pickUps->AsString());
    json::Value stored = json::Value::Parse(*pickUps->AsString()).value_or(json::Value());
    ASSERT_TRUE(stored.Find("m_List"));
    const json::Array& list = *stored.Find("m_List")->AsArray();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(std::to_string(*list[0].Find("m_Count")->AsInt()), count.text)
        << "the tapped bubble comes first";
  }
}

// A fish added to the tank drops in at the surface with its splash and
// sound, follows its entry path to the middle of the tank, and wanders on.
TEST_F(AquariumJourney, ANewFishDropsInAlongItsEntryPathAndThenWanders) {
  BootHome();
  drive.Send("journal");
  drive.Send("tank add 14 999");
  auto added = [&] {
    json::Value tank = drive.Send("tank");
    for (const json::Value& f : *tank.Find("fish")->AsArray())
      if (*f.Find("id")->AsInt() == 999) return f;
    return json::Value();
  };
  drive.Send("wait 0.5");
  json::Value early = added();
  ASSERT_TRUE(early.Find("state")) << "the tank holds the new fish";
  EXPECT_EQ(*early.Find("state")->AsString(), "None") << "on its path, not yet wandering";
  json::Value journal = drive.Send("journal");
  bool splashSound = false;
  for (const json::Value& e : *journal.Find("entries")->AsArray())
    if (const json::Value* name = e.Find("name"))
      splashSound |= *e.Find("port")->AsString() == "audio" && *name->AsString() == "fish_dropping_in_water";
  EXPECT_TRUE(splashSound);
  drive.Send("wait 1.4");
  json::Value done = added();
  EXPECT_EQ(*done.Find("state")->AsString(), "Wandering");
  const json::Array& at = *done.Find("pos")->AsArray();
  EXPECT_LT(std::abs(*at[0].AsDouble()) + std::abs(*at[1].AsDouble()) + std::abs(*at[2].AsDouble()), 0.5)
      << "the path ends in the middle of the tank";
  EXPECT_FALSE(drive.Send("tank add 9999 1000", true).Find("ok")->AsBool().value_or(true));
  ExpectClean();
}

}  // namespace
