/*
 * Checks and edits text with regular expressions, and measures, clips and masks UTF-8 text by
 * character. Measuring and masking first split the bytes into views of single characters, then add
 * up widths or pick characters by index. Plain searches run on bytes, and a position is turned
 * into a character index before it is returned.
 */
#include "framework/core/string_util.h"

#include <regex>

namespace StringUtil {
namespace {
constexpr const char* kUnknown = "未知";
constexpr const char* kEllipsis = "...";

// Byte length of the UTF-8 character that starts with `lead` (1 for a stray
// continuation byte, so a broken text is still walked to its end).
size_t CharBytes(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::vector<std::string_view> Chars(std::string_view text) {
  std::vector<std::string_view> chars;
  for (size_t i = 0; i < text.size();) {
    // A character cut off at the end of the text is clamped to the bytes left. The views point
    // into the caller's text, which must outlive them.
    size_t n = std::min(CharBytes(static_cast<unsigned char>(text[i])), text.size() - i);
    chars.push_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

int Width(std::string_view ch) {
  bool plainAscii = ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x80 && ch[0] != '?';
  return plainAscii ? 1 : 2;
}

int CharIndexOfByte(std::string_view text, size_t byte) {
  return static_cast<int>(Chars(text.substr(0, byte)).size());
}
}  // namespace

bool QuickValidate(const std::string& pattern, const std::string& value) {
  if (value.empty()) return false;
  return std::regex_search(value, std::regex(pattern));
}

// The pattern alone would match an empty text; QuickValidate refuses that first. Leading zeros
// pass, as in "007".
bool IsNumberID(const std::string& text) { return QuickValidate("^[1-9]*[0-9]*$", text); }

std::string FiltrationString(const std::string& pattern, const std::string& value) {
  if (pattern.empty() || value.empty()) return kUnknown;
  std::regex re(pattern);
  std::string out;
  for (auto it = std::sregex_iterator(value.begin(), value.end(), re); it != std::sregex_iterator(); ++it)
    out += it->str();
  // A value without a match gives an empty text, not the placeholder.
  return out;
}

std::string ReplaceString(const std::string& source, const std::string& pattern,
                          const std::string& replacement) {
  // The replacement follows the library's default format rules, so "$1" or "$&" in it stands for
  // matched text.
  return std::regex_replace(source, std::regex(pattern), replacement);
}

std::string GetRepleseStr(const std::string& text, int start, int length, const std::string& mask) {
  std::vector<std::string_view> chars = Chars(text);
  int count = static_cast<int>(chars.size());
  // A part outside the text, or an empty one, masks nothing.
  if (start < 0 || length <= 0 || start + length > count) return text;
  std::string part;
  for (int i = start; i < start + length; ++i) part += chars[static_cast<size_t>(i)];
  std::string masked;
  for (int i = 0; i < length; ++i) masked += mask;
  std::string out;
  size_t from = 0;
  // The part holds at least one character, so each search moves forward. With start 1, length 2
  // and mask "*", "abcabc" becomes "a**a**".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, from)) {
    out.append(text, from, at - from);
    out += masked;
    from = at + part.size();
  }
  return out + text.substr(from);
}

int StringLength(std::string_view text) {
  int width = 0;
  for (std::string_view ch : Chars(text)) width += Width(ch);
  return width;
}

std::string ClipString(std::string_view text, int limit) {
  std::string out;
  int sum = 0;
  for (std::string_view ch : Chars(text)) {
    out += ch;
    sum += Width(ch);
    // The character that reaches the limit is already kept, so a wide one may overshoot: at limit
    // 3, two wide characters stay, 4 in width.
    if (sum >= limit) break;
  }
  if (StringLength(text) > limit) out += kEllipsis;
  return out;
}

int GetStrCount(std::string_view text, std::string_view symbol) {
  if (symbol.empty()) return 0;
  int count = 0;
  // Stepping one byte past each hit finds overlaps: "aa" occurs twice in "aaa".
  for (size_t at = text.find(symbol); at != std::string_view::npos; at = text.find(symbol, at + 1)) ++count;
  return count;
}

int GetLastIndexOf(std::string_view text, std::string_view symbol) {
  size_t at = text.rfind(symbol);
  // After one three-byte character, a hit at byte 3 has index 1.
  return at == std::string_view::npos ? -1 : CharIndexOfByte(text, at);
}

std::string ByteToString(const std::vector<unsigned char>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  constexpr const char* kBlank = " \t\r\n\v\f";
  size_t first = text.find_first_not_of(kBlank);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

}  // namespace StringUtil
