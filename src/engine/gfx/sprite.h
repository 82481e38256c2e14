#pragma once
// A sprite: a region of a baked atlas texture with its native size in canvas
// units, nine-slice borders and pivot. Sprites are looked up by key
// ("kit/button_green"); a missing key is logged once, counted, and gives
// null, never a crash.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace gfx {

using TextureId = uint32_t;  // 0: none (draws as plain colour)

struct Sprite {
  std::string key;
  TextureId texture = 0;
  glm::vec2 uvMin{0.f};  // uv of the bottom-left corner
  glm::vec2 uvMax{1.f};
  glm::vec2 size{0.f};    // native size, canvas units
  glm::vec4 border{0.f};  // nine-slice: left, bottom, right, top, canvas units
  glm::vec2 pivot{0.5f};
  bool HasBorder() const { return border != glm::vec4(0.f); }
};

// Finds a sprite by key. Null when absent (logged once and counted).
const Sprite* FindSprite(std::string_view key);
// Whether a sprite exists, without counting a miss.
bool HasSprite(std::string_view key);
// Distinct keys asked for and absent, for the driver's stats.
int64_t MissingCount();

}  // namespace gfx
