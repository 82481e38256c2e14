/*
 * Turns typed values into the strings, ints and floats that the shared Prefs store holds, and back
 * again. Writers format a value and hand it to the plain setters; readers fetch the text and parse
 * it strictly. A single value that doesn't parse gives the caller's default, while a bad piece of
 * an integer list or map is skipped and the rest kept. The last two functions serve the record
 * template in the header, which repairs text before parsing it and puts it aside when parsing
 * fails.
 */
#include "framework/data/player_prefs_util.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace PlayerPrefsUtil {
namespace {
// How much of a stored text, and of a reader's complaint, reaches the log.
constexpr size_t kExcerpt = 40;
constexpr size_t kWhyExcerpt = 160;

Prefs& Store() { return Prefs::Shared(); }

// Succeeds only when the number fills the whole text: "12" passes, while "12x", " 12" and empty
// text fail. `out` may already hold 12 after "12x", so use it only on true.
template <class N>
bool ParseWhole(std::string_view text, N& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Each character of `separators` splits on its own, and empty pieces are dropped: "1||2|" gives
// "1" and "2". The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += separator;
    out += items[i];
  }
  return out;
}
}  // namespace

bool Exists(std::string_view key) { return Store().Has(key); }
void DeleteKey(std::string_view key) { Store().Delete(key); }
void Clear() { Store().DeleteAll(); }

std::string GetString(std::string_view key, std::string_view def) { return Store().GetString(key, def); }
void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
int32_t GetInt(std::string_view key, int32_t def) { return Store().GetInt(key, def); }
void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
float GetFloat(std::string_view key, float def) { return Store().GetFloat(key, def); }
void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

double GetDouble(std::string_view key, double def) {
  return Exists(key) ? static_cast<double>(GetFloat(key, 0.f)) : def;
}
void SetDouble(std::string_view key, double value) { SetFloat(key, static_cast<float>(value)); }

// The text form keeps the full double, where GetDouble would bring 0.1 back as the nearest float,
// about 0.1000000015.
double GetDecimal(std::string_view key, double def) {
  std::string text = Exists(key) ? GetString(key) : fmt::format("{}", def);
  double out = def;
  return ParseWhole(text, out) ? out : def;
}
void SetDecimal(std::string_view key, double value) { SetString(key, fmt::format("{}", value)); }

// Only "1" counts as true; other stored text gives false even when `def` is true.
bool GetBool(std::string_view key, bool def) { return Exists(key) ? GetString(key) == "1" : def; }
void SetBool(std::string_view key, bool value) { SetString(key, value ? "1" : "0"); }

DateTime Epoch1970() { return DateTime{DateTime::kUnixEpochTicks}; }

DateTime GetDateTime(std::string_view key, DateTime def) {
  if (!Exists(key)) return def;
  int64_t ticks = 0;
  return ParseWhole(GetString(key), ticks) ? DateTime{ticks} : def;
}
void SetDateTime(std::string_view key, DateTime value) { SetString(key, std::to_string(value.ticks)); }

std::vector<std::string> GetStringList(std::string_view key) {
  std::vector<std::string> out;
  std::string text = GetString(key);
  for (std::string_view piece : Split(text, s_listSeparator)) out.emplace_back(piece);
  return out;
}
// Split drops empty pieces and cuts at line feeds, so an empty item is gone on reading and an item
// with a line feed comes back as two.
void SetStringList(std::string_view key, const std::vector<std::string>& list) {
  SetString(key, Join(list, s_listSeparator));
}

std::vector<int32_t> GetIntList(std::string_view key, std::vector<int32_t> def) {
  std::string text = GetString(key);
  if (text.empty()) return def;
  std::vector<int32_t> out;
  // "3|x|7" gives 3 and 7. Text without one valid number gives an empty list, not `def`.
  for (std::string_view piece : Split(text, "|")) {
    int32_t n = 0;
    if (ParseWhole(piece, n)) out.push_back(n);
  }
  return out;
}
void SetIntList(std::string_view key, const std::vector<int32_t>& list) {
  std::vector<std::string> items;
  for (int32_t n : list) items.push_back(std::to_string(n));
  SetString(key, Join(items, "|"));
}

std::map<int32_t, int32_t> GetIntDic(std::string_view key) {
  std::map<int32_t, int32_t> out;
  for (const std::string& line : GetStringList(key)) {
    std::vector<std::string_view> pieces = Split(line, ",");
    int32_t k = 0, v = 0;
    // Fields after the second are ignored, and for a repeated key the last line wins.
    if (pieces.size() < 2 || !ParseWhole(pieces[0], k) || !ParseWhole(pieces[1], v)) continue;
    out[k] = v;
  }
  return out;
}
void SetIntDic(std::string_view key, const std::map<int32_t, int32_t>* map) {
  if (!map) return;
  std::vector<std::string> lines;
  for (const auto& [k, v] : *map) lines.push_back(fmt::format("{},{}", k, v));
  SetStringList(key, lines);
}

void RepairStored(std::string_view key, std::string& text) {
  // RepairUtf8 edits in place, so the log needs this copy to show the original bytes.
  std::string before = text;
  if (size_t replaced = JsonUtil::RepairUtf8(text))
    logging::Warn("stored record \"{}\" holds {} byte(s) that are not UTF-8, read as U+FFFD: \"{}\"", key,
                  replaced, JsonUtil::Excerpt(before, kExcerpt));
}

void KeepUnreadable(std::string_view key, const std::string& text, std::string_view why) {
  std::string side = std::string(key) + std::string(kUnreadableSuffix);
  logging::Error("stored record \"{}\" can't be read ({}); kept under \"{}\", going on with the default", key,
                 JsonUtil::Excerpt(why, kWhyExcerpt), side);
  // The copy is written before the key goes. With the key gone, the next read finds nothing stored
  // and takes the default without logging again.
  SetString(side, text);
  DeleteKey(key);
}

}  // namespace PlayerPrefsUtil
