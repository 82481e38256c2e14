/*
 * Looks up a TextType in a fixed colour table and applies the result to the label, at start and on
 * each SetType.
 */
#include "framework/ui/text_base.h"

#include <array>

#include "framework/core/util_numbers.h"

namespace {
struct Preset {
  const char* hex;  // null: a plain colour
  // Used with hex only; a plain colour carries its own alpha.
  float alpha;
  glm::vec4 plain;
};
// Indexed by TextType up to Gray.
constexpr std::array<Preset, 9> kPresets = {{
    {"A75A20", 1.f, {}},
    {"674A22", 0.4f, {}},
    {nullptr, 1.f, {1.f, 1.f, 1.f, 1.f}},
    {nullptr, 1.f, {0.f, 0.f, 0.f, 1.f}},
    {nullptr, 1.f, {1.f, 0.f, 0.f, 1.f}},
    {"58C4DF", 1.f, {}},
    {"8DC41C", 1.f, {}},
    {"FFD820", 1.f, {}},
    {"636363", 1.f, {}},
}};
}  // namespace

bool TextBase::PresetColor(TextType type, glm::vec4& out) {
  auto i = static_cast<size_t>(type);
  // Other is 9 and the table covers 0 to 8, so it stops here and `out` stays untouched.
  if (i >= kPresets.size()) return false;
  const Preset& p = kPresets[i];
  out = p.hex ? Dorvane::Util::ColorHtmlString(p.hex, p.alpha) : p.plain;
  return true;
}

void TextBase::RefreshTextType() {
  glm::vec4 color;
  if (PresetColor(_textType, color)) SetColor(color);
}
