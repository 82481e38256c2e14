#include "framework/core/main_log.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace MainLog {
namespace {
constexpr std::string_view kRed = "<color=#ff0000>";
constexpr std::string_view kEnd = "</color>";
bool g_Enabled = true;

std::string Bracket(std::string_view text) { return "[" + std::string(text) + "] "; }

std::string Joined(const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + args[i];
  return out;
}
}  // namespace

bool FormatIndexed(std::string_view pattern, const std::vector<std::string>& args, std::string& out) {
  out.clear();
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out += '}', ++i;
        continue;
      }
      return false;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{', ++i;
      continue;
    }
    size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) return false;
    std::string_view inside = pattern.substr(i + 1, close - i - 1);
    inside = inside.substr(0, inside.find_first_of(",:"));
    size_t index = 0;
    auto [end, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
    if (ec != std::errc() || end != inside.data() + inside.size() || index >= args.size()) return false;
    out += args[index];
    i = close;
  }
  return true;
}

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  name = name.substr(0, name.find('<'));
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string BuildLine(std::string_view contextName, std::string_view tag, std::string_view message,
                      const std::vector<std::string>& args, bool error) {
  std::string line = error ? std::string(kRed) : std::string();
  line += kPrefix;
  if (!tag.empty()) line += Bracket(tag);
  if (!contextName.empty()) line += Bracket(contextName);
  line += message;
  if (error) line += kEnd;
  std::string formatted;
  if (FormatIndexed(line, args, formatted)) return formatted;
  if (error)
    return "<color=#ff0000>Format exception while logging message { " + line +
           " } with arguments </color> { " + Joined(args) + " }";
  return "Format exception while logging message { " + line + " } with arguments { " + Joined(args) + " }";
}

void WriteLine(std::string_view contextName, std::string_view tag, std::string_view message,
               const std::vector<std::string>& args, bool error) {
  if (g_Enabled) logging::Write(LogLevel::Info, BuildLine(contextName, tag, message, args, error));
}

void StaticLog(std::string_view tag, std::string_view message, const std::vector<std::string>& args) {
  if (g_Enabled) logging::Write(LogLevel::Info, BuildLine({}, tag, message, args, false));
}

void SetEnabled(bool enabled) { g_Enabled = enabled; }
bool Enabled() { return g_Enabled; }

}  // namespace MainLog
