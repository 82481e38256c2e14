#pragma once
// Typed access to the saved game and the text forms of richer values: a
// flag as "1"/"0", a date as its tick count, lists joined by line feeds or
// "|", integer maps as one "key,value" line per entry, records as JSON,
// enumerations by name. These forms are a stored format: what one version
// wrote must read back in the next.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/data/json_util.h"

namespace PlayerPrefsUtil {

inline constexpr std::string_view s_listSeparator = "\n";
// Where an unreadable record's text is kept: the key plus this suffix.
inline constexpr std::string_view kUnreadableSuffix = ".unreadable";

bool Exists(std::string_view key);
void DeleteKey(std::string_view key);
void Clear();

std::string GetString(std::string_view key, std::string_view def = {});
void SetString(std::string_view key, std::string_view value);
int32_t GetInt(std::string_view key, int32_t def = 0);
void SetInt(std::string_view key, int32_t value);
float GetFloat(std::string_view key, float def = 0.f);
void SetFloat(std::string_view key, float value);
// Stored single precision.
double GetDouble(std::string_view key, double def = 0);
void SetDouble(std::string_view key, double value);
// Stored as the number's text.
double GetDecimal(std::string_view key, double def = 0);
void SetDecimal(std::string_view key, double value);
bool GetBool(std::string_view key, bool def = false);
void SetBool(std::string_view key, bool value);
DateTime Epoch1970();
DateTime GetDateTime(std::string_view key, DateTime def = Epoch1970());
void SetDateTime(std::string_view key, DateTime value);
std::vector<std::string> GetStringList(std::string_view key);
void SetStringList(std::string_view key, const std::vector<std::string>& list);
// Missing or empty text gives `def`.
std::vector<int32_t> GetIntList(std::string_view key, std::vector<int32_t> def = {});
void SetIntList(std::string_view key, const std::vector<int32_t>& list);
std::map<int32_t, int32_t> GetIntDic(std::string_view key);
// No map (null) leaves the stored one as it is.
void SetIntDic(std::string_view key, const std::map<int32_t, int32_t>* map);

// Bytes of a stored record that are not UTF-8 spoil only the text that
// holds them: they read as U+FFFD and every other member is kept. Logs a
// short excerpt.
void RepairStored(std::string_view key, std::string& text);
// Logs an unreadable stored record and moves its text under the side key,
// so that the owner goes on with its default and nothing is lost.
void KeepUnreadable(std::string_view key, const std::string& text, std::string_view why);

// A stored record. Missing or empty text gives `def` itself; text that
// can't be read (or "null") is kept aside and gives `def` too, so a reader
// always has a record.
template <class T>
std::shared_ptr<T> Get(std::string_view key, std::shared_ptr<T> def) {
  std::string stored = GetString(key);
  if (stored.empty()) return def;
  std::string text = stored;
  RepairStored(key, text);
  std::string error;
  std::optional<T> record = JsonUtil::DeserializeJsonToObj<T>(text, &error);
  if (!record) {
    KeepUnreadable(key, stored, error);
    return def;
  }
  return std::make_shared<T>(std::move(*record));
}
template <class T>
void Set(std::string_view key, const T& record) {
  SetString(key, JsonUtil::SerializeObjToJson(record));
}

// Enumerations are stored by name; ToName/FromName are found by lookup.
template <class E>
E GetEnum(std::string_view key, E def) {
  if (!Exists(key)) return def;
  E out = def;
  return FromName(GetString(key), out) ? out : def;
}
template <class E>
void SetEnum(std::string_view key, E value) {
  SetString(key, ToName(value));
}

}  // namespace PlayerPrefsUtil
