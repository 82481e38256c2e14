#pragma once
// The service layer's console log: silent, errors included, unless the
// stored verbose flag is 1. The boot writes the flag at every start.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Dorvane {

struct DorvLogger {
  static void Log(std::string_view message);
  static void Log(std::string_view tag, std::string_view message);
  static void LogError(std::string_view message);
  static void LogError(std::string_view tag, std::string_view message);
  static bool IsVerboseLoggingEnabled();
  static void SetVerboseLogging(bool enabled);
  static std::string VerboseKey();

  // Formats only when verbose, so a silent log costs nothing.
  template <class... A>
  static void Logf(std::string_view tag, fmt::format_string<A...> f, A&&... args) {
    if (IsVerboseLoggingEnabled()) Log(tag, fmt::format(f, std::forward<A>(args)...));
  }
};

}  // namespace Dorvane
using Dorvane::DorvLogger;
