#pragma once
// World positions inside a laid-out label: of one character, or of the
// centre of a piece of text (where a flying reward starts from a word).
#include <glm/glm.hpp>
#include <string_view>

class Text;

namespace TextCalPositionUtil {

// The centre of character charIndex - 1 (1-based); the label's own origin
// for an index it cannot place.
glm::vec3 GetPosAtText(Text& text, int charIndex);
// The midpoint of the piece's first and last characters; the label's
// origin when the piece is not in the text.
glm::vec3 GetPosAtText(Text& text, std::string_view strFragment);

}  // namespace TextCalPositionUtil
