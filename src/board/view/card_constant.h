#pragma once
// The board's geometry: grid positions and cell sizes in canvas units, the
// tile's pivot insets, and the fit that scales and centres a board in the
// play area. Shared by the seats, the views and the board controller.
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

}  // namespace CardConstant
