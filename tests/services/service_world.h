/*
 * Gives service tests a common fixture that resets the process-wide singletons and drives time by
 * hand. The constructor sets the clock, starts a process and clears the save; a test then starts
 * services and calls Run so that delayed callbacks arrive. What the services sent out is read back
 * from the shared journal through Events and Calls. NewProcess can be called again in mid-test to
 * act out a restart.
 */
#pragma once
// A fresh process for the service layer: an empty save, new stand-ins in
// every port, a virtual clock and a scene that runs the delayed calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "platform/journal.h"
#include "platform/main_thread.h"
#include "platform/outcomes.h"
#include "platform/ports.h"
#include "platform/standin_files.h"
#include "platform/standin_presenter.h"
#include "platform/standins/ad_market.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/event_manager.h"
#include "services/attribution/attribution_manager.h"
#include "services/dorv_event_handler.h"
#include "services/privacy/privacy_manager.h"
#include "services/purchase/purchase_manager.h"
#include "services/status_manager.h"

namespace services_test {

// Floors 90 ... 1 for both formats, with ids "i90", "r6" and the like.
inline std::string FloorTable() {
  const int floors[] = {90, 80, 70, 60, 50, 40, 30, 20, 15, 10, 8, 6, 4, 2, 1};
  std::string inter, rewarded;
  for (int f : floors) {
    // The comma goes before every entry but the first, so the list starts as
    // {"ecpm":90,"aid":"i90"} and has no trailing comma.
    inter += (inter.empty() ? "" : ",") + std::string("{\"ecpm\":") + std::to_string(f) + ",\"aid\":\"i" +
             std::to_string(f) + "\"}";
    rewarded += (rewarded.empty() ? "" : ",") + std::string("{\"ecpm\":") + std::to_string(f) +
                ",\"aid\":\"r" + std::to_string(f) + "\"}";
  }
  return "{\"interstitial\":[" + inter + "],\"rewarded\":[" + rewarded + "]}";
}

class ServiceWorld : public ::testing::Test {
 protected:
  // The save is cleared here and not in NewProcess, so a restart within a test still finds what
  // was saved. A test that wants an empty save again must call DeleteAll itself.
  ServiceWorld() {
    Clock::Get().SetVirtual(true, DateTime::FromCivil(2025, 1, 6, 12));
    NewProcess(/*keepFiles=*/false);
    Prefs::Shared().DeleteAll();
  }
  ~ServiceWorld() override {
    platform::ResetMain();
    Clock::Get().SetVirtual(false);
  }

  // Everything a new start of the app forgets; the save and, when asked,
  // the stand-ins' files stay.
  void NewProcess(bool keepFiles) {
    platform::ResetMain();
    platform::ScreenSession::Reset();
    platform::SetPresenter(nullptr);
    if (!keepFiles) platform::StandInFiles::ResetMemory();
    platform::Ports::ResetToStandIns();
    // Calls and Events therefore count from the latest process start only.
    platform::Journal::Get().Clear();
    platform::Outcomes::Get().Reset();
    platform::AdMarket::Get().SetScript({});
    // The fixed seed and load time keep ad results the same from run to run; 0.1 seconds is six
    // steps of Run.
    platform::AdMarket::Get().Seed(7);
    platform::AdMarket::Get().fixedLoadSeconds = 0.1;
    Dorvane::DorvEventHandler::Reset();
    Dorvane::AnalyticsManager::ResetProcess();
    Dorvane::StatusManager::ResetProcess();
    Dorvane::AdManager::ResetProcess();
    Dorvane::PurchaseManager::ResetProcess();
    Dorvane::PrivacyManager::ResetProcess();
    Dorvane::EventManager::ResetRules();
    Dorvane::AttributionManager::ResetProcess();
    // Replacing the scene destroys the old one, so a test must not hold on to its nodes across a
    // restart.
    m_Scene = std::make_unique<Scene>();
  }

  void Run(double seconds) {
    // Counts 60 steps to a second. Adding 0.5 rounds to the nearest step, so 0.1 gives 6 and a
    // product just under a whole number loses none.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) m_Scene->Step();
  }

  void ReadyAnalytics() {
    Dorvane::AnalyticsManager::Initialize({});
    Run(0.1);
    // A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_TRUE(Dorvane::AnalyticsManager::IsInitialized());
  }

  // Analytics events that reached the analytics service, by name.
  std::vector<json::Object> Events(const std::string& name) const {
    std::vector<json::Object> out;
    for (const json::Value& e : platform::Journal::Get().All()) {
      const json::Value* port = e.Find("port");
      const json::Value* n = e.Find("name");
      // Every journal entry must have a "port", but "name" is optional and entries without one are
      // passed over.
      if (*port->AsString() != "analytics" || !n || *n->AsString() != name) continue;
      const json::Value* params = e.Find("params");
      // An event without parameters still gets an empty object, so the size of the result is the
      // number of events.
      out.push_back(params && params->IsObject() ? *params->AsObject() : json::Object{});
    }
    return out;
  }
  static std::string Param(const json::Object& params, const std::string& key) {
    for (const auto& [k, v] : params)
      if (k == key) return v.IsString() ? *v.AsString() : v.Dump();
    return "<none>";
  }
  int Calls(const std::string& port, const std::string& call) const {
    int n = 0;
    // Each comparison adds 0 or 1.
    for (const json::Value& e : platform::Journal::Get().All())
      n += *e.Find("port")->AsString() == port && *e.Find("call")->AsString() == call;
    return n;
  }

  std::unique_ptr<Scene> m_Scene;
};

}  // namespace services_test
