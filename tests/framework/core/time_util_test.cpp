/*
 * Checks TimeUtil's texts and calendar arithmetic against fixed inputs, so no clock has to be set.
 * The first test sends a table of lengths through the countdown formatter; the second compares
 * month, quarter and week results with civil dates. Input out of range or unreadable has to give a
 * limit date or a fallback text.
 */
#include "framework/core/time_util.h"

#include <gtest/gtest.h>

// With endOne set, zero and negative lengths show one second instead of 00:00. From a day on the
// seconds are dropped: 90061 is 86400 + 3600 + 60 + 1 and gives 1d 1h 1m.
TEST(TimeUtil, CountdownTexts) {
  struct Case {
    int seconds;
    bool endOne;
    const char* text;
  } cases[] = {{0, false, "00:00"},       {0, true, "00:01"},         {-5, true, "00:01"},
               {5, false, "00:05"},       {59, false, "00:59"},       {60, false, "01:00"},
               {3600, false, "01:00:00"}, {86399, false, "23:59:59"}, {86400, false, "1d 0h 0m"},
               {90061, false, "1d 1h 1m"}};
  for (const Case& c : cases) EXPECT_EQ(TimeUtil::SecondsToString(c.seconds, c.endOne), c.text) << c.seconds;
}

TEST(TimeUtil, CalendarBoundsAndTexts) {
  using TimeUtil::ParseDate;
  EXPECT_EQ(TimeUtil::MonthOfLastDay(2024, 2), DateTime::FromCivil(2024, 2, 29));
  EXPECT_EQ(TimeUtil::MonthOfFirstDay(2023, 13), TimeUtil::kMaxDate);
  EXPECT_EQ(TimeUtil::YearOfLastDay(2023), DateTime::FromCivil(2023, 12, 31));
  EXPECT_EQ(TimeUtil::YearOfFirstDay(9999), TimeUtil::kMaxDate);

  TimeUtil::QuarterBounds q4 = TimeUtil::QuarterOfDate(2023, 4);
  EXPECT_EQ(q4.begin, DateTime::FromCivil(2023, 10, 1));
  // A quarter ends one millisecond before the next one begins.
  EXPECT_EQ(q4.end.ticks, DateTime::FromCivil(2024, 1, 1).ticks - DateTime::kTicksPerSecond / 1000);
  TimeUtil::QuarterBounds bad = TimeUtil::QuarterOfDate(2023, 5);
  EXPECT_EQ(bad.begin, TimeUtil::kMinDate);
  EXPECT_EQ(bad.end, TimeUtil::kMaxDate);
  EXPECT_EQ(TimeUtil::QuarterOfDate(DateTime::FromCivil(2023, 5, 20)).begin, DateTime::FromCivil(2023, 4, 1));

  // 2024-01-01 is a Monday: the first ten days hold two Mondays and one Sunday.
  DateTime monday = DateTime::FromCivil(2024, 1, 1);
  EXPECT_EQ(TimeUtil::WeekOfTotalWeeks(monday, monday.AddDays(9), 1), 2);
  EXPECT_EQ(TimeUtil::WeekOfTotalWeeks(monday, monday.AddDays(9), 0), 1);
  EXPECT_EQ(TimeUtil::WeekOfTotalWeeks(monday, monday, 1), 1);

  EXPECT_EQ(TimeUtil::GetStandardDateTime("0000-0-0 0:00:00", "yyyy"), "0000-0-0 0:00:00");
  EXPECT_EQ(TimeUtil::GetStandardDateTime("2023-7-4 9:05:00", "dd/MM/yyyy HH:mm"), "04/07/2023 09:05");
  EXPECT_EQ(TimeUtil::GetStandardDateTime("2023-02-30", "yyyy"), "N/A");
  EXPECT_EQ(TimeUtil::GetDate("1900-01-01", "-"), "-");
  EXPECT_EQ(TimeUtil::GetDate("", "-"), "-");
  EXPECT_EQ(TimeUtil::GetDate("2023-7-4 10:00", "-"), "2023-07-04");
  // The two times are 47 hours apart, which holds one whole day, although the dates differ by two.
  EXPECT_EQ(TimeUtil::DateDiff("2023-01-01 12:00", "2023-01-03 11:00"), 1)
      << "whole days of the time between";
  EXPECT_FALSE(ParseDate("2023-1-1 24:00"));
}
