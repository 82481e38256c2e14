#pragma once
// The three kinds of points of the level screen kept apart: screen pixels
// (origin top left, y down), canvas units (1080 wide, origin at the centre,
// y up) and world units (192 canvas units each, same origin). The canvas is
// matched by width, so a pixel's canvas size depends on the screen width.
#include <glm/glm.hpp>

struct ScreenPoint {
  glm::vec2 px;
};
struct WorldPoint {
  glm::vec3 v;
};

struct ScreenUnits {
  static constexpr float kCanvasWidth = 1080.f;
  static constexpr float kCanvasPerWorld = 192.f;

  glm::vec2 screenSize{540.f, 960.f};

  float PixelsPerCanvas() const { return screenSize.x / kCanvasWidth; }
  float PixelsPerWorld() const { return PixelsPerCanvas() * kCanvasPerWorld; }
  ScreenPoint ToScreen(WorldPoint w) const {
    glm::vec2 fromCentre = glm::vec2(w.v) * PixelsPerWorld();
    return {screenSize * 0.5f + glm::vec2(fromCentre.x, -fromCentre.y)};
  }
  WorldPoint ToWorld(ScreenPoint s, float z = 0.f) const {
    glm::vec2 fromCentre = s.px - screenSize * 0.5f;
    return {glm::vec3(fromCentre.x, -fromCentre.y, 0.f) / PixelsPerWorld() + glm::vec3(0.f, 0.f, z)};
  }
  // A canvas length in pixels.
  float CanvasToPixels(float canvas) const { return canvas * PixelsPerCanvas(); }
};

// The tutorial mask's hole: a tap within half the hole's size of its centre,
// on both axes, passes through. The hole's size is in canvas units and its
// place a world point; both are turned into pixels of this screen first.
inline bool HoleLetsThrough(ScreenPoint tap, WorldPoint hole, glm::vec2 holeCanvasSize,
                            const ScreenUnits& units) {
  glm::vec2 centre = units.ToScreen(hole).px;
  glm::vec2 half =
      glm::vec2(units.CanvasToPixels(holeCanvasSize.x), units.CanvasToPixels(holeCanvasSize.y)) * 0.5f;
  glm::vec2 d = glm::abs(tap.px - centre);
  return d.x <= half.x && d.y <= half.y;
}
