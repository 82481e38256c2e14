#pragma once
// Flags of the decoration tools, kept under "SceneDecorationToolData".
#include <cstdint>
#include <map>

#include "engine/core/json.h"

struct DecorationToolData {
  static constexpr const char* kKey = "SceneDecorationToolData";

  std::map<int32_t, bool> DecorationToolDic;

  void Describe(json::Fields& f) { f("DecorationToolDic", DecorationToolDic); }
  void UpdateSelf() const;
};
