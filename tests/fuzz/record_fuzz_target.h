#pragma once
// One fuzz input: a stored record's text read as the saved game reads it,
// and any text written back, which must always be valid JSON again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "framework/core/game_config.h"
#include "framework/data/json_util.h"
#include "framework/data/player_data.h"

inline void FuzzRecordText(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto player = JsonUtil::DeserializeJsonToObj<PlayerData>(text))
    if (!json::Read<PlayerData>(json::Write(*player))) std::abort();
  if (auto settings = json::Read<BuildSettings>(text))
    if (!json::Read<BuildSettings>(json::Write(*settings))) std::abort();
  if (auto value = json::Value::Parse(text))
    if (!json::Value::Parse(value->Dump())) std::abort();
  // Whatever bytes a stored text holds, it is written as valid JSON.
  if (!json::Value::Parse(json::Value(std::string(text)).Dump())) std::abort();
}
