#include "engine/core/date_time.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdio>

namespace {

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int64_t year;
  unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {y + (m <= 2), m, d};
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t UnixDays(const DateTime& t) {
  return FloorDiv(t.ticks - DateTime::kUnixEpochTicks, DateTime::kTicksPerDay);
}
int64_t TickOfDay(const DateTime& t) {
  return t.ticks - (UnixDays(t) * DateTime::kTicksPerDay + DateTime::kUnixEpochTicks);
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
  return {kUnixEpochTicks + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond))};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  int64_t secs = days * 86'400 + hour * 3600 + minute * 60 + second;
  return {kUnixEpochTicks + secs * kTicksPerSecond};
}

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond;
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(UnixDays(*this)).year); }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(UnixDays(*this)).month); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(UnixDays(*this)).day); }
int DateTime::Hour() const { return static_cast<int>(TickOfDay(*this) / (kTicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>(TickOfDay(*this) / (kTicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(TickOfDay(*this) / kTicksPerSecond % 60); }
int DateTime::DayOfWeek() const {
  int64_t d = UnixDays(*this);
  return static_cast<int>(d >= -4 ? (d + 4) % 7 : (d + 5) % 7 + 6);
}
int DateTime::DayOfYear() const {
  Civil c = CivilFromDays(UnixDays(*this));
  return static_cast<int>(UnixDays(*this) - DaysFromCivil(c.year, 1, 1) + 1);
}

std::string DateTime::ToIso() const {
  Civil c = CivilFromDays(UnixDays(*this));
  int64_t frac = TickOfDay(*this) % kTicksPerSecond;
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(), Second());
  if (frac) text += fmt::format(".{:07}", frac);
  return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  std::string s(text);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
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
  t.ticks += frac - offset * kTicksPerSecond;
  return t;
}
