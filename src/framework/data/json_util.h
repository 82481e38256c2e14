#pragma once
// JSON text of stored records and level files: compact, members in
// declaration order. A record that can't be read gives no record and a log
// line saying why.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace JsonUtil {

// Logs that a record can't be read from `text`, with a short excerpt of it.
void LogUnreadable(std::string_view text, std::string_view error);

// A piece of a text fit for the log: its first `most` bytes or so, with
// bytes that are not UTF-8 and control bytes written as \xNN, and the
// whole text's length when it was cut.
std::string Excerpt(std::string_view text, size_t most);

// Replaces each byte that is not part of a UTF-8 sequence with U+FFFD;
// gives how many were replaced.
size_t RepairUtf8(std::string& text);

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
    LogUnreadable(text, error);
    if (why) *why = error;
  }
  return record;
}

// Replaces the file with the text, UTF-8 without a byte-order mark.
void WriteJsonStrToFile(const std::string& path, std::string_view text);

}  // namespace JsonUtil
