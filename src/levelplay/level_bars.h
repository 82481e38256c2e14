#pragma once
// The level screen's two bars, in canvas units: the top bar (pause button,
// goals, clock) and the bottom bar with the power-up tray, which stands
// higher while a banner shows. The board is fitted in the space between.
#include "board/view/card_constant.h"

namespace level_bars {
inline constexpr float kTopHeight = 330.f;
inline constexpr float kBottomHeight = 300.f;
// How far the bottom bar rises over a banner.
inline constexpr float kBottomWithBanner = 150.f;
// The tray's centre and height, from the bottom bar's lower edge.
inline constexpr float kTrayCentre = 130.f;
inline constexpr float kTrayHeight = 250.f;
// Space kept between the board and either bar or the screen's sides.
inline constexpr float kBoardGap = 16.f;

// The space between the bars on a canvas of this size, origin at its centre.
inline CardConstant::Box PlayArea(glm::vec2 canvas, bool banner) {
  float top = canvas.y / 2.f - kTopHeight - kBoardGap;
  float bottom =
      -canvas.y / 2.f + (banner ? kBottomWithBanner : 0.f) + kTrayCentre + kTrayHeight / 2.f + kBoardGap;
  float side = canvas.x / 2.f - kBoardGap;
  return {{-side, bottom}, {side, top}};
}
}  // namespace level_bars
