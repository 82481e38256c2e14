/*
 * Cuts table text into records and fields and converts single fields to integers, leaving it to
 * the caller to reject a record.
 */
#include "aquarium/core/config_table.h"

#include <charconv>

namespace config_table {
namespace {
// Empty pieces are kept, so "5__1" gives three fields and later columns don't shift. The views
// point into the given text.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t end = text.find(sep, start);
    out.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

std::string_view Trim(std::string_view s) {
  const char* ws = " \t\r\n";
  size_t a = s.find_first_not_of(ws);
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(ws) - a + 1);
}
}  // namespace

// Fields are copied into strings, so the result may outlive the text.
std::vector<std::vector<std::string>> Records(std::string_view text) {
  std::vector<std::vector<std::string>> out;
  for (std::string_view record : Split(text, '#')) {
    if (Trim(record).empty()) continue;
    std::vector<std::string> fields;
    for (std::string_view f : Split(record, '_')) fields.emplace_back(f);
    out.push_back(std::move(fields));
  }
  return out;
}

std::optional<int> Int(std::string_view field) {
  std::string_view s = Trim(field);
  if (s.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The end test rejects trailing characters, as in "12a"; a number too large for int fails
  // through the error code.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace config_table
