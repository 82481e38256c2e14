#pragma once
// Text measuring: the size a label's content takes in a 1000 x 1000 box, and
// the sum of advances at a given size.
#include <string_view>

class Text;

namespace TextExtend {

float GetPreferredWidth(Text& text);
float GetPreferredHeight(Text& text);
float GetPreferredWidthForFontSize(std::string_view text, float fontSize);
inline void LocalizationText(Text&, std::string_view) {}

}  // namespace TextExtend
