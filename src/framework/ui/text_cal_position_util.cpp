/*
 * Turns a character index or a text fragment into a world position by asking the label for a
 * laid-out character's centre and transforming it by the node. The fragment form reduces to two
 * index lookups, and both forms count code points, not bytes.
 */
#include "framework/ui/text_cal_position_util.h"

#include <string>

#include "engine/gfx/font.h"
#include "engine/ui/text.h"

namespace {
std::u32string CodePoints(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) out += gfx::Font::NextCodePoint(s, i);
  return out;
}
}  // namespace

namespace TextCalPositionUtil {

glm::vec3 GetPosAtText(Text& text, int charIndex) {
  Node& node = text.GetNode();
  std::u32string content = CodePoints(text.PlainText());
  if (charIndex < 1 || static_cast<size_t>(charIndex) > content.size())
    return node.LocalToWorld(glm::vec3(0.f));
  // Line breaks have no place of their own among the laid-out characters.
  int breaks = 0;
  // In "ab\ncd" index 4 is 'c'; one break precedes it, so the laid-out index is 4 - 1 - 1 = 2.
  for (int i = 0; i < charIndex - 1; ++i) breaks += content[static_cast<size_t>(i)] == U'\n';
  glm::vec2 local = text.CharacterCenter(charIndex - 1 - breaks);
  return node.LocalToWorld(glm::vec3(local, 0.f));
}

glm::vec3 GetPosAtText(Text& text, std::string_view strFragment) {
  std::u32string content = CodePoints(text.PlainText());
  std::u32string piece = CodePoints(std::string(strFragment));
  size_t at = piece.empty() ? std::u32string::npos : content.find(piece);
  // Index -1 fails the range check above, which yields the label's origin.
  if (at == std::u32string::npos) return GetPosAtText(text, -1);
  int first = static_cast<int>(at) + 1;
  int last = static_cast<int>(at + piece.size());
  return (GetPosAtText(text, first) + GetPosAtText(text, last)) * 0.5f;
}

}  // namespace TextCalPositionUtil
