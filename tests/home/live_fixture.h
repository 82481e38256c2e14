#pragma once
// The live features' tests: a fresh saved game on a virtual clock, the
// shipped tables unless a test writes its own, analytics recorded, and
// managers made afresh for each test.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/resources.h"
#include "framework/core/time_center.h"
#include "home/home_fixture.h"

struct LiveFixture : HomeFixture {
  std::filesystem::path overlay;
  std::vector<std::pair<std::string, AnalyticsParams>> events;

  void SetUp() override {
    TimeCenter::SetServers({});
    Clock::Get().SetVirtual(true, DateTime::FromCivil(2025, 1, 6, 12));
    HomeFixture::SetUp();
    // A clock left by another test may hold a server answer: start afresh.
    Restart<TimeCenter>();
    overlay = std::filesystem::temp_directory_path() / ("live_tables_" + std::to_string(::getpid()));
    std::filesystem::remove_all(overlay);
    std::filesystem::create_directories(overlay / "Config");
    Resources::SetOverlay(overlay);
    Resources::SetAssetsRoot(LUMBREL_SOURCE_ASSETS);
    AnalyticsHook::Get().sendEvent = [this](std::string_view e, const AnalyticsParams& p) {
      events.emplace_back(std::string(e), p);
    };
  }
  void TearDown() override {
    AnalyticsHook::Get().sendEvent = nullptr;
    Resources::SetOverlay({});
    std::filesystem::remove_all(overlay);
    HomeFixture::TearDown();
  }
  void Table(const std::string& name, const std::string& text) {
    std::ofstream(overlay / "Config" / (name + ".txt")) << text;
  }
  // Sets the device clock (and with it the server-corrected one).
  void At(int y, int mo, int d, int h, int mi = 0) {
    DateTime target = DateTime::FromCivil(y, mo, d, h, mi);
    Clock::Get().Skip(target.SecondsSince(Clock::Get().UtcNow()));
  }
  // The parameters of the last event of that name.
  AnalyticsParams Last(std::string_view name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->first == name) return it->second;
    return {};
  }
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& e : events) n += e.first == name;
    return n;
  }
  // Drops a manager so the next Instance() starts it as a new run would.
  template <class T>
  void Restart() {
    if (!T::CheckInstance()) return;
    T::Instance().Destroy();
    Frames(1);
  }
};
