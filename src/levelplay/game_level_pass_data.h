#pragma once
// Per-level pass records, kept under "CurrentGameLevelPassDataDict". Each
// read parses the stored text anew, so a caller reads, changes and saves in
// one step.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/json.h"

struct GameLevelPassData {
  int32_t LevelID = 0;
  bool FirstPlay = false;
  std::optional<std::string> LevelDataJson;  // nothing writes it: null

  void Describe(json::Fields& f) {
    f("LevelID", LevelID);
    f("FirstPlay", FirstPlay);
    f("LevelDataJson", LevelDataJson);
  }
};

struct GameLevelPassDataDict {
  static constexpr const char* kKey = "CurrentGameLevelPassDataDict";

  std::map<int32_t, GameLevelPassData> CurGameLevelPassDataDict;

  void Describe(json::Fields& f) { f("CurGameLevelPassDataDict", CurGameLevelPassDataDict); }
};
