/*
 * Turns a packed table's text into typed values in stages: Load fetches the text, Records cuts it
 * into rows of trimmed strings, and Int, IntList and Rewards convert single fields. The converters
 * report failure as an empty optional and log nothing, so the caller chooses whether to drop the
 * row through Skip. No state is kept between calls.
 */
#include "home/config_table.h"

#include <charconv>

#include "engine/core/log.h"
#include "framework/core/resources.h"

namespace ConfigTable {
namespace {

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t begin = s.find_first_not_of(kSpace);
  if (begin == std::string_view::npos) return {};
  size_t end = s.find_last_not_of(kSpace);
  return s.substr(begin, end - begin + 1);
}

// The parts are views into `s`, so its text must outlive them. Empty parts are kept: "a,,b" gives
// "a", "" and "b", and an empty string gives one empty part.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::string Join(const Record& record) {
  std::string text;
  for (const std::string& field : record) {
    if (!text.empty()) text += '_';
    text += field;
  }
  return text;
}

}  // namespace

std::optional<std::string> Load(std::string_view table, bool logMissing) {
  std::string name = "Config/" + std::string(table);
  std::optional<std::string> text = Resources::LoadText(name);
  if (!text && logMissing) logging::Error("{} == null!", name);
  return text;
}

std::vector<Record> Records(std::string_view text) {
  std::vector<Record> records;
  for (std::string_view raw : Split(text, '#')) {
    std::string_view record = Trim(raw);
    if (record.empty()) continue;
    Record fields;
    // Copies each view into a string, so the records don't depend on `text` afterwards. Empty
    // fields stay, which keeps positions fixed: "5__3" gives "5", "" and "3".
    for (std::string_view field : Split(record, '_')) fields.emplace_back(Trim(field));
    records.push_back(std::move(fields));
  }
  return records;
}

std::optional<int> Int(std::string_view field) {
  field = Trim(field);
  int value = 0;
  const char* end = field.data() + field.size();
  auto [ptr, ec] = std::from_chars(field.data(), end, value);
  // from_chars stops at the first character it can't use, so the `ptr` test is what rejects "12x";
  // a number too big for an int fails through `ec`.
  if (field.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> IntList(std::string_view field) {
  std::vector<int> values;
  // A blank field is an empty list, not an error. Without this test Split would return one empty
  // item and Int would reject it, as it does the middle of "1,,2".
  if (Trim(field).empty()) return values;
  for (std::string_view item : Split(field, ',')) {
    std::optional<int> value = Int(item);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::optional<std::vector<RewardData>> Rewards(std::string_view kinds, std::string_view counts) {
  std::optional<std::vector<int>> k = IntList(kinds);
  std::optional<std::vector<int>> n = IntList(counts);
  // "1,2" with "10,20" gives {1, 10} and {2, 20}; two blank fields pair up as an empty list.
  if (!k || !n || k->size() != n->size()) return std::nullopt;
  std::vector<RewardData> rows;
  for (size_t i = 0; i < k->size(); ++i) rows.push_back({(*k)[i], (*n)[i]});
  return rows;
}

void Skip(std::string_view table, const Record& record, std::string_view why) {
  logging::Error("Config/{}: record \"{}\" skipped: {}", table, Join(record), why);
}

}  // namespace ConfigTable
