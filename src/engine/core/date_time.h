#pragma once
// A calendar instant stored as 100 ns ticks from 0001-01-01T00:00:00, the
// form that stored dates use. Conversions to and from Unix time and ISO 8601
// text cover years 1 to 9999.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
  // Ticks from year 1 to 1970-01-01.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  int64_t ticks = 0;

  static DateTime FromUnixSeconds(double seconds);
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  double ToUnixSeconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // 0 Sunday to 6 Saturday
  int DayOfYear() const;  // 1 to 366
  DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }

  DateTime AddSeconds(double s) const { return {ticks + static_cast<int64_t>(s * kTicksPerSecond)}; }
  DateTime AddDays(double d) const { return AddSeconds(d * 86'400.0); }
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
  }

  // "2025-01-06T12:00:00" with fraction when there is one; a trailing "Z" or
  // offset is accepted on reading and applied.
  std::string ToIso() const;
  static std::optional<DateTime> ParseIso(std::string_view text);

  auto operator<=>(const DateTime&) const = default;
};
