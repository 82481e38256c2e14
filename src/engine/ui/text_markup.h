#pragma once
// Splits a label's text into visible items (code points and inline
// sprites), each with its colour and size scale, reading the markup that
// labels allow: <color=#rrggbb[aa]> or a plain colour name (black, white,
// red, green, blue, yellow), <size=N>, their closing tags, and
// <sprite=key>. Unknown or broken tags stay as plain text.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct TextItem {
  char32_t code = 0;     // 0 for a sprite
  std::string sprite;    // key of an inline sprite
  glm::vec4 color{1.f};  // multiplies the label's colour
  float size = 0.f;      // 0: the label's size
};

void ParseMarkup(std::string_view text, bool rich, std::vector<TextItem>& out);
// Parses "#rgb", "#rrggbb" or "#rrggbbaa"; false when it is none of these.
bool ParseHexColor(std::string_view hex, glm::vec4& out);
bool ParseColorName(std::string_view name, glm::vec4& out);

}  // namespace ui
