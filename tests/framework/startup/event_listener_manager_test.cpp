#include "framework/startup/event_listener_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/store/prefs.h"

namespace {

TEST(GrantedSales, TheListKeepsTheLatestSalesAndGrowsNoFurther) {
  Prefs::Shared().DeleteAll();
  const size_t kept = EventListenerManager::kKeptGrants;
  for (size_t i = 1; i <= kept + 10; ++i) EventListenerManager::RecordGranted("T" + std::to_string(i));
  std::string list = Prefs::Shared().GetString(EventListenerManager::kGrantedKey);
  EXPECT_EQ(static_cast<size_t>(std::count(list.begin(), list.end(), '|')) + 1, kept);
  for (size_t i = 1; i <= 10; ++i)
    EXPECT_FALSE(EventListenerManager::WasGranted("T" + std::to_string(i))) << "the oldest are let go";
  for (size_t i = 11; i <= kept + 10; ++i)
    EXPECT_TRUE(EventListenerManager::WasGranted("T" + std::to_string(i))) << i;
  Prefs::Shared().DeleteAll();
}

}  // namespace
