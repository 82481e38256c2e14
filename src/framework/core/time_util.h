#pragma once
// Time stamps over the server-corrected clock, countdown texts and a small
// calendar toolkit. Unix stamps here are whole seconds since 1970-01-01
// taken from a date without any zone conversion.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace TimeUtil {

// Seconds of TimeCenter's Now, rounded half to even.
int GetNowTimeStamp();
int GetNowTimeStamp(DateTime t);
int GetTimeRemaining(int finishTimeStamp);
// The local date and time of a Unix stamp.
DateTime GetDateTime(int64_t timestampSec);
std::string SecondsToString(int seconds, bool endOneSeconds);

// The calendar toolkit ("now" is the device's local time).
int GetTimePassBy(int startTimeStamp);
int GetTimeStamp();
int GetTimeStamp(DateTime t);
double ConvertToUnixTimestamp(DateTime t);
DateTime TimeStamp2DateTime(int stamp);
std::string Format(DateTime t, const std::string& pattern);  // yyyy MM dd HH mm ss
std::string GetDate();
std::string GetDateTimeOfDay(int days);
std::string GetDateTimeOfMinutes(int minutes);
std::string FormatDate(int date, bool chnType = false);
bool IsTime(const std::string& text);
bool YearIsLeap(int year);
int YearOfTotalDay(int year);
int MonthOfTotalDay(int year, int month);
int QuarterOfCurrent(int month);
// Same calendar day of UTC+8.
bool IsMoreThanOneDay(int seconds1, int seconds2);
int DateDiff(DateTime start, DateTime end);
std::vector<DateTime> GetWeekDate(DateTime start);
std::vector<DateTime> AllDatesInAMonth(DateTime date, int months);

// The smallest and largest date values, which the bounds below give for a
// year outside 2 to 9998.
inline constexpr DateTime kMinDate{0};
inline constexpr DateTime kMaxDate{3'155'378'975'999'999'999};
// "yyyy-M-d", with " H:mm" or " H:mm:ss" after it; nothing when it isn't a date.
std::optional<DateTime> ParseDate(const std::string& text);
std::string GetTime(const std::string& format);
// The replacement for an empty or unreadable date, and in place of "1900-01-01".
std::string GetDate(const std::string& date, const std::string& replacement);
// "0000-0-0 0:00:00" as it stands; an unreadable date gives "N/A".
std::string GetStandardDateTime(const std::string& date, const std::string& format);
DateTime YearOfFirstDay(int year);
DateTime YearOfLastDay(int year);
int MonthOfTotalDay();
DateTime MonthOfFirstDay();
DateTime MonthOfFirstDay(int year, int month);
DateTime MonthOfLastDay();
DateTime MonthOfLastDay(int year, int month);
// How often the weekday (0 Sunday to 6 Saturday) falls from begin through end.
int WeekOfTotalWeeks(DateTime begin, DateTime end, int weekday);
int QuarterOfCurrent();
// A quarter's first day and one millisecond before the next quarter's.
struct QuarterBounds {
  DateTime begin = kMinDate;
  DateTime end = kMaxDate;
};
QuarterBounds QuarterOfDate();
QuarterBounds QuarterOfDate(int year, int quarter);
QuarterBounds QuarterOfDate(DateTime date);
// Whole days between two readable dates; 0 when either isn't one.
int DateDiff(const std::string& start, const std::string& end);

}  // namespace TimeUtil
