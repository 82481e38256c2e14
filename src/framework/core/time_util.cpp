/*
 * Turns dates into stamps and texts and back, and answers calendar questions. Dates are handled as
 * plain ticks without a zone, so what a stamp means depends on the clock its date came from:
 * GetNowTimeStamp and the functions built on it read TimeCenter, the other "now" functions the
 * device's local clock. Lookups by year accept 2 to 9998 and otherwise return a marker such as -1
 * or the largest date.
 */
#include "framework/core/time_util.h"

#include <cmath>
#include <ctime>
#include <regex>

#include "engine/core/clock.h"
#include "framework/core/time_center.h"

namespace TimeUtil {
namespace {
constexpr int kDay = 86'400;
constexpr int kHour = 3'600;
constexpr int kChinaOffset = 28'800;
const DateTime kEpoch{DateTime::kUnixEpochTicks};

double SecondsFromEpoch(DateTime t) {
  return static_cast<double>(t.ticks - kEpoch.ticks) / DateTime::kTicksPerSecond;
}

int64_t OffsetAt(double unixSeconds) {
  std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

std::string Two(int n) { return fmt::format("{:02}", n); }
}  // namespace

int GetNowTimeStamp() { return GetNowTimeStamp(TimeCenter::Instance().Now()); }
int GetNowTimeStamp(DateTime t) { return static_cast<int>(std::nearbyint(SecondsFromEpoch(t))); }
int GetTimeRemaining(int finishTimeStamp) { return finishTimeStamp - GetNowTimeStamp(); }

DateTime GetDateTime(int64_t timestampSec) {
  // The offset is the one the device's zone had at stamp 0, used for every stamp: in a zone eight
  // hours ahead then, stamp 0 gives 08:00 on 1970-01-01.
  return kEpoch.AddSeconds(static_cast<double>(OffsetAt(0) + timestampSec));
}

std::string SecondsToString(int seconds, bool endOneSeconds) {
  // From a day up the seconds are dropped: 93,784 gives "1d 2h 3m", while 3,725 gives "01:02:05"
  // and 65 gives "01:05".
  if (seconds >= kDay)
    return fmt::format("{}d {}h {}m", seconds / kDay, seconds % kDay / kHour, seconds % kHour / 60);
  int h = seconds / kHour, m = seconds % kHour / 60, s = seconds % 60;
  if (h >= 1) return Two(h) + ":" + Two(m) + ":" + Two(s);
  if (m >= 1) return Two(m) + ":" + Two(s);
  if (s >= 1) return "00:" + Two(s);
  return endOneSeconds ? "00:01" : "00:00";
}

int GetTimePassBy(int startTimeStamp) { return GetNowTimeStamp() - startTimeStamp; }
int GetTimeStamp() { return GetTimeStamp(Clock::Get().LocalNow()); }
// Cuts toward zero: 1.5 seconds before 1970 gives -1, where ConvertToUnixTimestamp rounds down to
// -2.
int GetTimeStamp(DateTime t) { return static_cast<int>(SecondsFromEpoch(t)); }
double ConvertToUnixTimestamp(DateTime t) { return std::floor(SecondsFromEpoch(t)); }
DateTime TimeStamp2DateTime(int stamp) { return GetDateTime(stamp); }

std::string Format(DateTime t, const std::string& pattern) {
  std::string out = pattern;
  auto put = [&](const std::string& token, const std::string& value) {
    // The search goes on after the inserted digits. Tokens are case-sensitive: MM is the month, mm
    // the minute.
    for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at + value.size()))
      out.replace(at, token.size(), value);
  };
  put("yyyy", fmt::format("{:04}", t.Year()));
  put("MM", Two(t.Month()));
  put("dd", Two(t.Day()));
  put("HH", Two(t.Hour()));
  put("mm", Two(t.Minute()));
  put("ss", Two(t.Second()));
  return out;
}

std::string GetDate() { return Format(Clock::Get().LocalNow(), "yyyy-MM-dd"); }
std::string GetDateTimeOfDay(int days) {
  return Format(Clock::Get().LocalNow().AddDays(days), "yyyy-MM-dd HH:mm:ss");
}
std::string GetDateTimeOfMinutes(int minutes) {
  return Format(Clock::Get().LocalNow().AddSeconds(minutes * 60.0), "yyyy-MM-dd HH:mm:ss");
}

std::string FormatDate(int date, bool chnType) {
  std::string text = std::to_string(date);
  // Only the digit count is checked, not the calendar: 20240305 gives "2024-03-05", other lengths
  // come back as plain digits.
  if (date <= 0 || text.size() != 8) return text;
  std::string y = text.substr(0, 4), m = text.substr(4, 2), d = text.substr(6, 2);
  return chnType ? y + "年" + m + "月" + d + "日" : y + "-" + m + "-" + d;
}

bool IsTime(const std::string& text) {
  static const std::regex pattern("^((([0-1]?[0-9])|(2[0-3])):([0-5]?[0-9])(:[0-5]?[0-9])?)$");
  return std::regex_match(text, pattern);
}

bool YearIsLeap(int year) {
  if (year < 2 || year > 9998) return false;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int YearOfTotalDay(int year) {
  if (year < 2 || year > 9998) return -1;
  return YearIsLeap(year) ? 366 : 365;
}

int MonthOfTotalDay(int year, int month) {
  if (year < 2 || year > 9998 || month < 1 || month > 12) return -1;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && YearIsLeap(year) ? 29 : kDays[month - 1];
}

int QuarterOfCurrent(int month) { return month < 1 || month > 12 ? -1 : (month - 1) / 3 + 1; }

bool IsMoreThanOneDay(int seconds1, int seconds2) {
  // Adding eight hours puts the day's edge at midnight of UTC+8: stamps 57,599 and 57,600 become
  // 86,399 and 86,400, days 0 and 1. The wider type keeps the sum from overflowing.
  return (static_cast<int64_t>(seconds1) + kChinaOffset) / kDay ==
         (static_cast<int64_t>(seconds2) + kChinaOffset) / kDay;
}

int DateDiff(DateTime start, DateTime end) {
  // Times of day are dropped first, so 23:59 to 00:01 the next day counts as 1; an end on an
  // earlier day gives a negative count.
  return static_cast<int>((end.Date().ticks - start.Date().ticks) / DateTime::kTicksPerDay);
}

std::vector<DateTime> GetWeekDate(DateTime start) {
  // Sunday counts as 7, so the list runs from Monday through the given day: one date for a Monday,
  // seven for a Sunday.
  int weekday = start.DayOfWeek() == 0 ? 7 : start.DayOfWeek();
  std::vector<DateTime> out;
  for (int d = weekday - 1; d >= 0; --d) out.push_back(start.Date().AddDays(-d));
  return out;
}

std::vector<DateTime> AllDatesInAMonth(DateTime date, int months) {
  DateTime first = DateTime::FromCivil(date.Year(), date.Month(), 1);
  // Counting in months carries over a year's end: November 2024 plus 3 gives 24,301, or February
  // 2025, and the list holds November through January. Zero gives an empty list; a negative count
  // lists the months before the date's own.
  int total = date.Year() * 12 + (date.Month() - 1) + months;
  DateTime other = DateTime::FromCivil(total / 12, total % 12 + 1, 1);
  DateTime from = months < 0 ? other : first, to = months < 0 ? first : other;
  std::vector<DateTime> out;
  for (DateTime d = from; d < to; d = d.AddDays(1)) out.push_back(d);
  return out;
}

std::optional<DateTime> ParseDate(const std::string& text) {
  static const std::regex pattern(
      R"(^\s*(\d{1,4})[-/](\d{1,2})[-/](\d{1,2})(?:[ T](\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) return std::nullopt;
  // A missing hour, minute or second counts as 0. The pattern allows at most four digits a field,
  // so stoi can't overflow.
  auto field = [&](size_t i) { return m[i].matched ? std::stoi(m[i].str()) : 0; };
  int year = field(1), month = field(2), day = field(3), hour = field(4), minute = field(5),
      second = field(6);
  if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  // MonthOfTotalDay would answer -1 for years 1 and 9999 and so refuse each of their days; 31 is
  // the bound there.
  int days = year >= 2 && year <= 9998 ? MonthOfTotalDay(year, month) : 31;
  if (day > days) return std::nullopt;
  return DateTime::FromCivil(year, month, day, hour, minute, second);
}

std::string GetTime(const std::string& format) { return Format(Clock::Get().LocalNow(), format); }

std::string GetDate(const std::string& date, const std::string& replacement) {
  std::optional<DateTime> parsed = date.empty() ? std::nullopt : ParseDate(date);
  if (!parsed) return replacement;
  std::string text = Format(*parsed, "yyyy-MM-dd");
  // Compared after formatting, so "1900/1/1 12:00" is replaced as well.
  return text == "1900-01-01" ? replacement : text;
}

std::string GetStandardDateTime(const std::string& date, const std::string& format) {
  if (date == "0000-0-0 0:00:00") return date;
  std::optional<DateTime> parsed = ParseDate(date);
  return parsed ? Format(*parsed, format) : "N/A";
}

DateTime YearOfFirstDay(int year) {
  return year < 2 || year > 9998 ? kMaxDate : *ParseDate(fmt::format("{0}-01-01", year));
}
DateTime YearOfLastDay(int year) {
  return year < 2 || year > 9998 ? kMaxDate : *ParseDate(fmt::format("{0}-12-31", year));
}

int MonthOfTotalDay() {
  DateTime now = Clock::Get().LocalNow();
  return MonthOfTotalDay(now.Year(), now.Month());
}

DateTime MonthOfFirstDay() {
  DateTime now = Clock::Get().LocalNow();
  return MonthOfFirstDay(now.Year(), now.Month());
}
DateTime MonthOfFirstDay(int year, int month) {
  // A negative length marks a year or month out of range; past this check ParseDate finds a date,
  // so its result may be dereferenced.
  if (MonthOfTotalDay(year, month) < 0) return kMaxDate;
  return *ParseDate(fmt::format("{0}-{1}-01", year, month));
}

DateTime MonthOfLastDay() {
  DateTime now = Clock::Get().LocalNow();
  return MonthOfLastDay(now.Year(), now.Month());
}
DateTime MonthOfLastDay(int year, int month) {
  int days = MonthOfTotalDay(year, month);
  if (days < 0) return kMaxDate;
  return *ParseDate(fmt::format("{0}-{1}-{2}", year, month, days));
}

int WeekOfTotalWeeks(DateTime begin, DateTime end, int weekday) {
  int total = DateDiff(begin, end) + 1;
  if (total <= 0) return 0;
  // Each full week holds every weekday once; the days left over repeat the first ones. Ten days
  // from a Monday hold two Tuesdays but one Friday.
  int count = total / 7;
  for (int i = 0; i < total % 7; ++i)
    if (begin.AddDays(i).DayOfWeek() == weekday) ++count;
  return count;
}

int QuarterOfCurrent() { return QuarterOfCurrent(Clock::Get().LocalNow().Month()); }

QuarterBounds QuarterOfDate() { return QuarterOfDate(Clock::Get().LocalNow()); }

QuarterBounds QuarterOfDate(int year, int quarter) {
  if (quarter < 1 || quarter > 4 || year < 2 || year > 9998) return {};
  DateTime begin = DateTime::FromCivil(year, (quarter - 1) * 3 + 1, 1);
  // The fourth quarter ends in the next year, as there is no month 13. Quarter 2 runs from April 1
  // to June 30, 23:59:59.999.
  DateTime next =
      quarter == 4 ? DateTime::FromCivil(year + 1, 1, 1) : DateTime::FromCivil(year, quarter * 3 + 1, 1);
  return {begin, next.AddSeconds(-0.001)};
}

QuarterBounds QuarterOfDate(DateTime date) {
  return QuarterOfDate(date.Year(), QuarterOfCurrent(date.Month()));
}

int DateDiff(const std::string& start, const std::string& end) {
  std::optional<DateTime> from = ParseDate(start), to = ParseDate(end);
  if (!from || !to) return 0;
  // Counts full spans of 24 hours, unlike the other overload: 23:59 to 00:01 the next day gives 0.
  return static_cast<int>((to->ticks - from->ticks) / DateTime::kTicksPerDay);
}

}  // namespace TimeUtil
