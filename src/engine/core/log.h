#pragma once
// The engine's console: leveled lines to standard error, counted so that the
// driver and tests can tell when something went wrong. A sink can be added
// (the driver journals; tests collect).
#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Detail lines reach a sink (the driver's journal, tests) but not the
// console: what each attempt of a retried step did, when the step itself
// says once how it ended.
enum class LogLevel { Detail, Info, Warning, Error };

namespace logging {

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Detail(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Detail, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

struct Counters {
  int64_t errors = 0;      // error lines written
  int64_t exceptions = 0;  // exceptions caught at an engine callback boundary
};
Counters& GetCounters();

// Runs fn; an exception that escapes it is logged and counted, never passed
// on. Every engine callback (lifecycle, routine step, tween step, timer,
// listener) goes through here.
void Guard(std::string_view where, const std::function<void()>& fn);
void CountException(std::string_view where, const std::exception* e);

// The error lines written so far (the latest 200).
std::vector<std::string> RecentErrors();

void SetQuiet(bool quiet);  // suppresses info lines on the console
void SetSink(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace logging
