/*
 * Measures labels by giving them a temporary large box, and raw strings by adding up glyph
 * advances without a label.
 */
#include "framework/ui/text_extend.h"

#include "engine/gfx/font.h"
#include "engine/ui/text.h"

namespace {
// The box the measures assume.
constexpr glm::vec2 kMeasureBox{1000.f, 1000.f};

glm::vec2 MeasureInBox(Text& text) {
  Node& node = text.GetNode();
  // Kept because the node holds the measuring box while PreferredSize is read.
  glm::vec2 kept = node.sizeDelta;
  node.SetSize(kMeasureBox);
  glm::vec2 size = text.PreferredSize();
  node.sizeDelta = kept;
  return size;
}
}  // namespace

namespace TextExtend {

float GetPreferredWidth(Text& text) { return MeasureInBox(text).x; }
float GetPreferredHeight(Text& text) { return MeasureInBox(text).y; }

float GetPreferredWidthForFontSize(std::string_view text, float fontSize) {
  gfx::Font& font = gfx::Font::Get();
  float sum = 0.f;
  // NextCodePoint moves i past the bytes it decodes, so the loop has no step of its own.
  for (size_t i = 0; i < text.size();) sum += font.Glyph(gfx::Font::NextCodePoint(text, i), fontSize).advance;
  return sum;
}

}  // namespace TextExtend
