/*
 * Converts between a tick count and calendar fields, Unix seconds and ISO text, with no time zone
 * stored. The calendar getters and ToIso share helpers that rebase the ticks to 1970 and split
 * them into a whole day and the time within it. FromCivil goes the other way, and ParseIso checks
 * its text, builds on FromCivil and takes off any zone offset.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {
namespace chr = std::chrono;

// A duration of the stored ticks, 100 ns each.
using Ticks = chr::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

Ticks SinceUnixEpoch(const DateTime& t) { return Ticks{t.ticks - DateTime::kUnixEpochTicks}; }
chr::sys_days Days(const DateTime& t) {
  // Floor, not truncation, keeps times before 1970 right: one second before the epoch is 31
  // December 1969 at 23:59:59, where truncating would give day 0 and a negative time of day.
  return chr::floor<chr::days>(chr::sys_time<Ticks>{SinceUnixEpoch(t)});
}
chr::year_month_day Civil(const DateTime& t) { return chr::year_month_day{Days(t)}; }
chr::hh_mm_ss<Ticks> TimeOfDay(const DateTime& t) {
  return chr::hh_mm_ss{SinceUnixEpoch(t) - Days(t).time_since_epoch()};
}

DateTime FromTicks(Ticks sinceUnixEpoch) { return {DateTime::kUnixEpochTicks + sinceUnixEpoch.count()}; }

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
  return {kUnixEpochTicks + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond))};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  // A day past its month's end runs on into the next month.
  chr::sys_days first{chr::year{year} / chr::month{static_cast<unsigned>(month)} / 1};
  // Day 31 of April is 1 April plus 30 days, so 1 May. The time parts are added as durations, so
  // second 60 likewise carries into the next minute.
  chr::sys_days date = first + chr::days{day - 1};
  return FromTicks(date.time_since_epoch() + chr::hours{hour} + chr::minutes{minute} + chr::seconds{second});
}

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond;
}

int DateTime::Year() const { return static_cast<int>(Civil(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(*this).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(*this).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(*this).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(*this).seconds().count()); }
// Sunday is 0 and Saturday 6.
int DateTime::DayOfWeek() const { return static_cast<int>(chr::weekday{Days(*this)}.c_encoding()); }
int DateTime::DayOfYear() const {
  chr::sys_days newYear{Civil(*this).year() / chr::January / 1};
  // 1 February is 31 days after New Year, so it gives 32.
  return static_cast<int>((Days(*this) - newYear).count()) + 1;
}

std::string DateTime::ToIso() const {
  chr::year_month_day date = Civil(*this);
  chr::hh_mm_ss<Ticks> time = TimeOfDay(*this);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 time.hours().count(), time.minutes().count(), time.seconds().count());
  // Padded to seven digits, one per tick place: half a second is .5000000, and a whole second gets
  // no fraction.
  if (int64_t frac = time.subseconds().count()) text += fmt::format(".{:07}", frac);
  return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  std::string s(text);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
  // %n stores how many characters were read but is not counted in the result, hence 3.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &used) != 3) return std::nullopt;
  size_t pos = static_cast<size_t>(used);
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    int n = 0;
    if (std::sscanf(s.c_str() + pos + 1, "%2d:%2d:%2d%n", &h, &mi, &sec, &n) != 3) return std::nullopt;
    pos += 1 + static_cast<size_t>(n);
  }
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 60) return std::nullopt;
  int64_t frac = 0;
  if (pos < s.size() && s[pos] == '.') {
    // The first digit is worth a tenth of a second, 1,000,000 ticks, so .25 gives 2,000,000 +
    // 500,000. After seven digits the scale is 0 and further ones add nothing.
    int64_t scale = kTicksPerSecond / 10;
    for (++pos; pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])); ++pos) {
      frac += (s[pos] - '0') * scale;
      scale /= 10;
    }
  }
  int64_t offset = 0;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    int oh = 0, om = 0;
    if (std::sscanf(s.c_str() + pos + 1, "%2d:%2d", &oh, &om) < 1) return std::nullopt;
    offset = (s[pos] == '+' ? 1 : -1) * (oh * 3600 + om * 60);
    pos = s.size();
  } else if (pos < s.size() && s[pos] == 'Z') {
    ++pos;
  }
  if (pos != s.size()) return std::nullopt;
  DateTime t = FromCivil(y, mo, d, h, mi, sec);
  // A positive offset is ahead of UTC, so it is taken off: 12:00+02:00 has offset 7200 and becomes
  // 10:00.
  t.ticks += frac - offset * kTicksPerSecond;
  return t;
}
