#pragma once
// The game's tagged console line: a fixed prefix, the tag and the caller's
// type in brackets, then the message with "{0}"-style placeholders filled.
// A message whose placeholders don't fit its arguments is written unformatted
// with its arguments, never lost.
#include <string>
#include <string_view>
#include <vector>

namespace MainLog {

inline constexpr std::string_view kPrefix = "[Dorvane-Engine] ";

// Replaces "{0}", "{1}" ... with the arguments; nothing when they don't fit.
bool FormatIndexed(std::string_view pattern, const std::vector<std::string>& args, std::string& out);

// The whole line, as written.
std::string BuildLine(std::string_view context, std::string_view tag, std::string_view message,
                      const std::vector<std::string>& args, bool error);

void Log(std::string_view context, std::string_view tag, std::string_view message,
         const std::vector<std::string>& args = {});
void LogError(std::string_view context, std::string_view tag, std::string_view message,
              const std::vector<std::string>& args = {});
void StaticLog(std::string_view tag, std::string_view message, const std::vector<std::string>& args = {});

// The console logger's switch (the preload manager's ShowLog).
void SetEnabled(bool enabled);
bool Enabled();

}  // namespace MainLog
