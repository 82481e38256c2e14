#pragma once
// The game's tagged console line: a fixed prefix, the tag and the short type
// name of the caller's context object in brackets, then the message with
// "{0}"-style placeholders filled. A message whose placeholders don't fit its
// arguments is written unformatted with its arguments, never lost. Every line
// goes out at the information level; LogError's is only coloured red.
//
//   MainLog::LogError(std::string("PanelHome"), "OnProductPurchase", "Null Error");
//   // <color=#ff0000>[Dorvane-Engine] [OnProductPurchase] [String] Null Error</color>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace MainLog {

inline constexpr std::string_view kPrefix = "[Dorvane-Engine] ";

// Replaces "{0}", "{1}" ... with the arguments; nothing when they don't fit.
bool FormatIndexed(std::string_view pattern, const std::vector<std::string>& args, std::string& out);

// A type's name without its namespaces or template arguments.
std::string ShortTypeName(const std::type_info& type);

// What a context object's bracket says: its type's short name; any text
// (the callers pass texts) is a "String".
template <class T>
std::string ContextName(const T& context) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>)
    return "String";
  else
    return ShortTypeName(typeid(context));
}

// The whole line, as written; `contextName` empty leaves out its bracket.
std::string BuildLine(std::string_view contextName, std::string_view tag, std::string_view message,
                      const std::vector<std::string>& args, bool error);

void WriteLine(std::string_view contextName, std::string_view tag, std::string_view message,
               const std::vector<std::string>& args, bool error);

template <class T>
void Log(const T& context, std::string_view tag, std::string_view message,
         const std::vector<std::string>& args = {}) {
  WriteLine(ContextName(context), tag, message, args, false);
}
template <class T>
void LogError(const T& context, std::string_view tag, std::string_view message,
              const std::vector<std::string>& args = {}) {
  WriteLine(ContextName(context), tag, message, args, true);
}
void StaticLog(std::string_view tag, std::string_view message, const std::vector<std::string>& args = {});

// The console logger's switch (the preload manager's ShowLog).
void SetEnabled(bool enabled);
bool Enabled();

}  // namespace MainLog
