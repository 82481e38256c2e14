#pragma once
// Regular-expression checks and text measured and clipped by display width:
// an ASCII character other than "?" is one wide, anything else two. Stateless;
// texts are UTF-8 and are walked by character, not by byte.
#include <string>
#include <string_view>
#include <vector>

namespace StringUtil {

// False for an empty value; else whether the pattern matches somewhere in it.
bool QuickValidate(const std::string& pattern, const std::string& value);
// A non-empty text of decimal digits only.
bool IsNumberID(const std::string& text);
// Every match of the pattern, joined; "未知" for an empty pattern or value.
std::string FiltrationString(const std::string& pattern, const std::string& value);
std::string ReplaceString(const std::string& source, const std::string& pattern,
                          const std::string& replacement);
// Masks every occurrence of the part at [start, start + length) characters,
// one mask per character of the part.
std::string GetRepleseStr(const std::string& text, int start, int length, const std::string& mask);
int StringLength(std::string_view text);
// Keeps characters up to the one with which the width reaches the limit, and
// adds "..." when the whole text is wider than the limit.
std::string ClipString(std::string_view text, int limit);
// Occurrences of the symbol, overlapping ones counted.
int GetStrCount(std::string_view text, std::string_view symbol);
// Character index of the symbol's last occurrence, -1 when absent.
int GetLastIndexOf(std::string_view text, std::string_view symbol);
std::string ByteToString(const std::vector<unsigned char>& bytes);

}  // namespace StringUtil
