/*
 * Checks two parts of purchase handling: the stored list of granted transactions, and the answer
 * to a purchase result for an unknown product. The first uses static functions and the shared
 * preferences alone. The second needs a scene, because the result is sent as an event and frames
 * are stepped afterwards. The log sink and the message callback are shared by the whole process,
 * so the test clears them.
 */
#include "framework/startup/event_listener_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "framework/core/event_manager.h"

namespace {

TEST(GrantedSales, TheListKeepsTheLatestSalesAndGrowsNoFurther) {
  Prefs::Shared().DeleteAll();
  const size_t kept = EventListenerManager::kKeptGrants;
  for (size_t i = 1; i <= kept + 10; ++i) EventListenerManager::RecordGranted("T" + std::to_string(i));
  std::string list = Prefs::Shared().GetString(EventListenerManager::kGrantedKey);
  // Entries are joined by '|', so there is one more entry than separators: "T1|T2|T3" has two
  // separators and three entries.
  EXPECT_EQ(static_cast<size_t>(std::count(list.begin(), list.end(), '|')) + 1, kept);
  for (size_t i = 1; i <= 10; ++i)
    EXPECT_FALSE(EventListenerManager::WasGranted("T" + std::to_string(i))) << "the oldest are let go";
  for (size_t i = 11; i <= kept + 10; ++i)
    EXPECT_TRUE(EventListenerManager::WasGranted("T" + std::to_string(i))) << i;
  Prefs::Shared().DeleteAll();
}

// A result for a product that the catalogue lacks writes the game's red line,
// at the information level, and grants nothing.
TEST(PurchaseGrant, AProductOutsideTheCatalogueWritesOnlyTheRedLine) {
  Scene scene;
  // Asked for only so that the listener exists, and has had a frame, before the event is sent.
  EventListenerManager::Instance();
  scene.Step();
  std::vector<std::pair<LogLevel, std::string>> lines;
  logging::SetSink([&](LogLevel level, std::string_view text) {
    if (text.find("Null Error") != std::string_view::npos) lines.emplace_back(level, text);
  });
  int shown = 0;
  EventListenerManager::showPurchaseMessage = [&](bool, const std::string&) { ++shown; };
  GEvent_IAP_Product answer;
  // The sale itself succeeded, so the missing catalogue entry is the only reason to refuse it.
  answer.Success = true;
  answer.ProductId = "com.example.lumbrel.nothing";
  EventManager::Instance().TriggerEvent("IAP_Product", answer);
  for (int i = 0; i < 60; ++i) scene.Step();
  // The sink and the callback hold references to locals of this test and must not outlive them.
  logging::SetSink(nullptr);
  EventListenerManager::showPurchaseMessage = nullptr;
  EXPECT_EQ(lines, (std::vector<std::pair<LogLevel, std::string>>{
                       {LogLevel::Info,
                        "<color=#ff0000>[Dorvane-Engine] [OnProductPurchase] [String] Null Error</color>"}}));
  EXPECT_EQ(shown, 0);
}

}  // namespace
