#pragma once
// Time stamps over the server-corrected clock, countdown texts and a small
// calendar toolkit. Unix stamps here are whole seconds since 1970-01-01
// taken from a date without any zone conversion.
#include <cstdint>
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

}  // namespace TimeUtil
