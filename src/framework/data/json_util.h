#pragma once
// JSON text of stored records and level files: compact, members in
// declaration order. A record that can't be read gives no record and a log
// line saying why.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace JsonUtil {

void LogUnreadable(std::string_view typeHint, std::string_view error);

template <class T>
std::string SerializeObjToJson(const T& record) {
  return json::Write(record);
}

// "null" reads as no record as well.
template <class T>
std::optional<T> DeserializeJsonToObj(std::string_view text, std::string* why = nullptr) {
  std::string error;
  std::optional<T> record;
  if (text != "null")
    record = json::Read<T>(text, &error);
  else
    error = "the text is null";
  if (!record) {
    LogUnreadable(text.substr(0, 40), error);
    if (why) *why = error;
  }
  return record;
}

// Replaces the file with the text, UTF-8 without a byte-order mark.
void WriteJsonStrToFile(const std::string& path, std::string_view text);

}  // namespace JsonUtil
