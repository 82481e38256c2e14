#pragma once
// The named inputs that a water pass's shader reads: vectors, numbers and
// textures, set by the effect components of the same object. Stands in for
// a renderer's shared material; an object without one has no renderer.
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

class EffectMaterial : public Component {
 public:
  std::map<std::string, glm::vec4> vectors;
  std::map<std::string, float> floats;
  std::map<std::string, gfx::TextureId> textures;

  glm::vec4 GetVector(const std::string& name) const {
    auto it = vectors.find(name);
    return it == vectors.end() ? glm::vec4(0.f) : it->second;
  }
  float GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.f : it->second;
  }
};
