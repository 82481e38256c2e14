#include "engine/core/log.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace logging {
namespace {
bool g_Quiet = false;
std::function<void(LogLevel, std::string_view)> g_Sink;
std::vector<std::string> g_RecentErrors;
constexpr size_t kRecentErrorLimit = 200;
}  // namespace

Counters& GetCounters() {
  static Counters counters;
  return counters;
}

void Write(LogLevel level, std::string_view text) {
  if (level == LogLevel::Error) {
    ++GetCounters().errors;
    if (g_RecentErrors.size() >= kRecentErrorLimit) g_RecentErrors.erase(g_RecentErrors.begin());
    g_RecentErrors.emplace_back(text);
  }
  if (g_Sink) g_Sink(level, text);
  if (level == LogLevel::Detail || (level == LogLevel::Info && g_Quiet)) return;
  const char* tag = level == LogLevel::Error ? "E" : level == LogLevel::Warning ? "W" : "I";
  std::fprintf(stderr, "%s %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

void CountException(std::string_view where, const std::exception* e) {
  ++GetCounters().exceptions;
  Write(LogLevel::Error, fmt::format("exception in {}: {}", where, e ? e->what() : "unknown"));
}

void Guard(std::string_view where, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    CountException(where, &e);
  } catch (...) {
    CountException(where, nullptr);
  }
}

std::vector<std::string> RecentErrors() { return g_RecentErrors; }

void SetQuiet(bool quiet) { g_Quiet = quiet; }
void SetSink(std::function<void(LogLevel, std::string_view)> sink) { g_Sink = std::move(sink); }

}  // namespace logging
