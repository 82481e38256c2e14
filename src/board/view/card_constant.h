#pragma once
// The board's geometry: grid positions and cell sizes in canvas units, the
// tile's pivot insets, and the fit that scales and centres a board in the
// play area. Shared by the seats, the views and the board controller.
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/model/grid.h"

namespace CardConstant {

inline constexpr float CardWidth = 217.f;
inline constexpr float CardHeight = 276.f;
inline constexpr float CardGroupOffsetX = -20.f;
inline constexpr float CardGroupOffsetY = 20.f;
inline constexpr float CardGroupOffsetForShadowX = 29.3f;
inline constexpr float CardGroupOffsetForShadowY = 0.f;
inline constexpr float PrefabCardWidth = 311.f;
inline constexpr float PrefabCardHeight = 319.f;
inline constexpr float CardPivotInsetLeft = 109.2f;
inline constexpr float CardPivotInsetRight = 202.8f;
inline constexpr float CardPivotInsetTop = 138.7f;
inline constexpr float CardPivotInsetBottom = 180.3f;
inline constexpr float MarginWidth = 60.f;
inline constexpr float MarginHeight = 600.f;
inline constexpr float ScreenHeight = 1920.f;
inline constexpr int BaseCardCount = 34;
inline constexpr int AllCardCount = 36;
inline constexpr int FlowerCardCount = 4;
inline constexpr int SeasonCardCount = 4;
inline constexpr int CardTypeMax = -100;
inline constexpr float MaxWidth = 1020.f;
inline constexpr float GroupShadowHalfOffsetY = 0.f;

// 1070 on screens of exactly 0.625 width to height, else 1320.
float MaxHeight();
// Fixes the screen's proportion once (the first use reads the canvas).
void SetScreenAspect(float widthOverHeight);

glm::vec3 GetCardPos(Vector3Int pos);
glm::vec2 GetCardSize(Vector3Int size);
// The tile view's pivot inside its rectangle: the face centre.
glm::vec2 CardPivot(Vector3Int size);
// The tappable face of a cell, around the pivot.
glm::vec2 FaceSize(Vector3Int size);

struct Fit {
  float scale = 1.f;
  glm::vec2 position{0.f};
};
// Scale and centre for the shown extent of the seats' local positions.
Fit FitBoard(float minX, float minY, float maxX, float maxY, bool banner);

// A rectangle of the board or the screen, in canvas units.
struct Box {
  glm::vec2 min{0.f}, max{0.f};
  glm::vec2 Size() const { return max - min; }
  bool Contains(const Box& o) const {
    return o.min.x >= min.x && o.min.y >= min.y && o.max.x <= max.x && o.max.y <= max.y;
  }
  void Add(const Box& o) { min = glm::min(min, o.min), max = glm::max(max, o.max); }
};
// What a tile view of this size draws around its seat: its face, its sides
// and its shadow.
Box TileBox(Vector3Int size);
// The fit above, kept inside the play area (the screen between the level's
// bars): the board shrinks when its drawn extent `drawn` (seat space, the
// union of its tiles' boxes) would not fit, and moves the least that brings
// it inside.
Fit FitBoard(float minX, float minY, float maxX, float maxY, bool banner, const Box& drawn, const Box& area);
// Where a fitted board draws, in the play area's space.
Box Fitted(const Fit& fit, const Box& drawn);

}  // namespace CardConstant
