/*
 * Reads the flag from the prefs for each message, so a change through SetVerboseLogging takes
 * effect from the next message. Normal and error messages pass the same check and differ in the
 * engine log call they reach.
 */
#include "services/dorv_logger.h"

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "services/service_settings.h"

namespace Dorvane {

std::string DorvLogger::VerboseKey() {
  return ServiceSettings::Get().packagePrefix + ".verbose_logging_enabled";
}

// An absent flag reads as 0, and a value other than 1 also keeps the log silent.
bool DorvLogger::IsVerboseLoggingEnabled() { return Prefs::Shared().GetInt(VerboseKey(), 0) == 1; }

void DorvLogger::SetVerboseLogging(bool enabled) { Prefs::Shared().SetInt(VerboseKey(), enabled ? 1 : 0); }

void DorvLogger::Log(std::string_view message) {
  if (IsVerboseLoggingEnabled()) logging::Info("Debug [DVLog] {}", message);
}

void DorvLogger::Log(std::string_view tag, std::string_view message) {
  if (IsVerboseLoggingEnabled()) logging::Info("Debug [{}] {}", tag, message);
}

void DorvLogger::LogError(std::string_view message) {
  if (IsVerboseLoggingEnabled()) logging::Error("Error [DVLog] {}", message);
}

// To the console's error channel, and only in verbose (test) builds.
void DorvLogger::LogError(std::string_view tag, std::string_view message) {
  if (IsVerboseLoggingEnabled()) logging::Error("Error [{}] {}", tag, message);
}

}  // namespace Dorvane
