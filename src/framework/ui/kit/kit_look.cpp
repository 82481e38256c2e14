/*
 * Maps a theme or a button style to sprite keys and outline colours. Nothing is stored here, so a
 * caller that changes its theme or style has to ask again. The keys are string literals, so the
 * returned views stay valid for the whole run.
 */
#include "framework/ui/kit/kit_look.h"

namespace kit::look {

// SetTheme finds counterparts by comparing these same keys as text, so a key renamed here must be
// renamed in its pair table too.
std::string_view FrameSprite(Theme t) { return t == Theme::Hard ? "kit/frame_hard" : "kit/frame"; }
std::string_view RibbonSprite(Theme t) { return t == Theme::Hard ? "kit/ribbon_hard" : "kit/ribbon"; }
std::string_view CloseSprite(Theme t) { return t == Theme::Hard ? "kit/close_hard" : "kit/close"; }
std::string_view InsetSprite(Theme t) { return t == Theme::Hard ? "kit/inset_hard" : "kit/inset"; }
glm::vec4 RibbonOutline(Theme t) { return t == Theme::Hard ? kRibbonHardOutline : kRibbonOutline; }

std::string_view ButtonSprite(Style s) {
  switch (s) {
    case Style::Green:
      return "kit/button_green";
    case Style::Orange:
      return "kit/button_orange";
    case Style::Blue:
      return "kit/button_blue";
    case Style::Red:
      return "kit/button_red";
    case Style::Grey:
      return "kit/button_grey";
    case Style::Violet:
      return "kit/button_violet";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "kit/button_blue";
}

std::string_view ButtonSprite(Style s, glm::vec2 size) {
  // Wider than this share of its height, a button takes the long art.
  constexpr float kSquareAspect = 1.4f;
  // At a height of 178 the limit is 249.2, so the standard 464 wide button keeps the long art.
  if (size.x < size.y * kSquareAspect) {
    if (s == Style::Blue) return "kit/button_square_blue";
    if (s == Style::Violet) return "kit/button_square_violet";
  }
  return ButtonSprite(s);
}

glm::vec4 ButtonOutline(Style s) {
  switch (s) {
    case Style::Green:
      return Rgb(0x1F6B14);
    case Style::Orange:
      return Rgb(0xA1520C);
    case Style::Blue:
      return Rgb(0x0E4E94);
    case Style::Red:
      return Rgb(0x8E2326);
    case Style::Grey:
      return Rgb(0x5A6470);
    case Style::Violet:
      return Rgb(0x3E1784);
  }
  return kInk;
}

}  // namespace kit::look
