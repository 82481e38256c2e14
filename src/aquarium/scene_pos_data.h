#pragma once
// The aquarium camera's saved horizontal position, kept under "ScenePosData".
#include "engine/core/json.h"

struct ScenePosData {
  static constexpr const char* kKey = "ScenePosData";

  float ScenePosX = 0.f;

  void Describe(json::Fields& f) { f("ScenePosX", ScenePosX); }
  void UpdateSelf() const;
};
