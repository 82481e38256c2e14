#include "engine/core/date_time.h"

#include <gtest/gtest.h>

namespace {

// The calendar fields of instants around the edges the game meets: year one,
// before and after 1970, leap days and the last second of a year.
TEST(DateTime, CalendarFieldsAcrossEdges) {
  struct Case {
    const char* iso;
    int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
  };
  const Case cases[] = {
      {"0001-01-01T00:00:00", 1, 1, 1, 0, 0, 0, 1, 1},
      {"1900-03-01T06:30:15", 1900, 3, 1, 6, 30, 15, 4, 60},
      {"1969-12-31T23:59:59.5000000", 1969, 12, 31, 23, 59, 59, 3, 365},
      {"1970-01-01T00:00:00", 1970, 1, 1, 0, 0, 0, 4, 1},
      {"2000-02-29T12:00:00", 2000, 2, 29, 12, 0, 0, 2, 60},
      {"2024-12-31T23:59:59", 2024, 12, 31, 23, 59, 59, 2, 366},
      {"2025-01-05T12:00:00", 2025, 1, 5, 12, 0, 0, 0, 5},
      {"9999-12-31T23:59:59.9999999", 9999, 12, 31, 23, 59, 59, 5, 365},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> t = DateTime::ParseIso(c.iso);
    ASSERT_TRUE(t) << c.iso;
    EXPECT_EQ(t->Year(), c.year) << c.iso;
    EXPECT_EQ(t->Month(), c.month) << c.iso;
    EXPECT_EQ(t->Day(), c.day) << c.iso;
    EXPECT_EQ(t->Hour(), c.hour) << c.iso;
    EXPECT_EQ(t->Minute(), c.minute) << c.iso;
    EXPECT_EQ(t->Second(), c.second) << c.iso;
    EXPECT_EQ(t->DayOfWeek(), c.dayOfWeek) << c.iso;
    EXPECT_EQ(t->DayOfYear(), c.dayOfYear) << c.iso;
    EXPECT_EQ(t->ToIso(), c.iso);
  }
}

// A day past its month's end runs on into the next month, as dates read
// from loose text and day sums rely on.
TEST(DateTime, DaysPastAMonthRunOn) {
  EXPECT_EQ(DateTime::FromCivil(2023, 2, 31).ToIso(), "2023-03-03T00:00:00");
  EXPECT_EQ(DateTime::FromCivil(2024, 12, 32, 1).ToIso(), "2025-01-01T01:00:00");
  EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ToUnixSeconds(), 0.0);
  EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ticks, 0);
}

}  // namespace
