/*
 * Checks the open count, the active days and the hours since the first open. These live in the
 * save, while the once-per-process guard does not, so a restart that keeps the save is what tells
 * them apart. Time moves only through the virtual clock.
 */
#include "services/status_manager.h"

#include "services/service_world.h"

namespace services_test {
namespace {

class ServiceStatus : public ServiceWorld {};

TEST_F(ServiceStatus, OpensAndActiveDaysCountOncePerProcessAndPerDay) {
  Dorvane::StatusManager::SessionStart();
  Dorvane::StatusManager::SessionStart();
  EXPECT_EQ(Prefs::Shared().GetInt(Dorvane::StatusConst::AppOpenCount), 1);
  EXPECT_TRUE(Dorvane::StatusManager::IsFirstOpen());
  const std::string first = Prefs::Shared().GetString(Dorvane::StatusConst::AppFirstOpen);
  NewProcess(true);
  Dorvane::StatusManager::SessionStart();
  EXPECT_EQ(Prefs::Shared().GetInt(Dorvane::StatusConst::AppOpenCount), 2);
  EXPECT_FALSE(Dorvane::StatusManager::IsFirstOpen());
  EXPECT_EQ(Prefs::Shared().GetString(Dorvane::StatusConst::AppFirstOpen), first);
  EXPECT_EQ(Dorvane::StatusManager::ActiveDays(), 1);
  // The clock starts at noon, so a day's skip lands on the next date.
  Clock::Get().Skip(86400);
  Dorvane::StatusManager::UpdateActiveDays();
  EXPECT_EQ(Dorvane::StatusManager::ActiveDays(), 2);
}

TEST_F(ServiceStatus, TimeTestsCountFromTheFirstOpen) {
  // With no first open saved, the hours are the largest int, which keeps every ordinary range
  // false.
  EXPECT_EQ(Dorvane::StatusManager::Hours(), 2147483647);
  EXPECT_FALSE(Dorvane::StatusManager::InHoursRange(0, 24));
  Dorvane::StatusManager::SessionStart();
  struct Case {
    double hours;
    bool inSecondDay;
  };
  double now = 0;
  for (Case c : {Case{23, false}, Case{24, true}, Case{47 + 59 / 60.0, true}, Case{48, false}}) {
    // Skips only the difference from the last case: 23 h, 1 h, 23 h 59 min, then 1 min. The range
    // includes 24 and excludes 48.
    Clock::Get().Skip((c.hours - now) * 3600);
    now = c.hours;
    EXPECT_EQ(Dorvane::StatusManager::InHoursRange(24, 48), c.inSecondDay) << c.hours;
  }
  EXPECT_EQ(Dorvane::StatusManager::Hours(), 48);
}

}  // namespace
}  // namespace services_test
