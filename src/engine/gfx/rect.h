#pragma once
// Upright rectangles by their low and high corners, and the few operations
// that the changed places of a frame are made of: bounds, intersection,
// whether two overlap (share area) or touch (share at least an edge), and
// what is left of one outside another. Canvas rectangles are in canvas units;
// pixel rectangles are whole screen pixels, rows counted from the bottom.
#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace gfx {

template <class V>
struct Box {
  V min{0};
  V max{0};

  bool Empty() const { return min.x >= max.x || min.y >= max.y; }
  // Zero for an empty or inside-out box.
  auto Area() const {
    using T = decltype(max.x - min.x);
    using A = std::conditional_t<std::is_integral_v<T>, int64_t, T>;
    return A(std::max<T>(max.x - min.x, 0)) * A(std::max<T>(max.y - min.y, 0));
  }
};

using CanvasRect = Box<glm::vec2>;
using PixelBox = Box<glm::ivec2>;

// The pixel rectangle of (x, y, width, height), and back.
inline PixelBox FromXywh(glm::ivec4 r) { return {{r.x, r.y}, {r.x + r.z, r.y + r.w}}; }
inline glm::ivec4 ToXywh(const PixelBox& r) { return {r.min, r.max - r.min}; }

// The smallest box that holds both.
template <class V>
Box<V> Bounds(const Box<V>& a, const Box<V>& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// What the two share; Empty() when they share no area.
template <class V>
Box<V> Intersection(const Box<V>& a, const Box<V>& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// Whether the two share some area: boxes that only touch don't.
template <class V>
bool Overlap(const Box<V>& a, const Box<V>& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Whether the two overlap or share a stretch of edge or a corner.
template <class V>
bool Touch(const Box<V>& a, const Box<V>& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

template <class V>
bool Contains(const Box<V>& outer, const Box<V>& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}

// Appends the parts of `r` outside `hole` to `out`: `r` itself when the two
// don't overlap, else none to four non-empty parts, in the order below, above,
// left and right of the hole (the side parts only as tall as the hole's
// stretch of `r`).
template <class V>
void Subtract(const Box<V>& r, const Box<V>& hole, std::vector<Box<V>>& out) {
  if (!Overlap(r, hole)) {
    out.push_back(r);
    return;
  }
  Box<V> mid = r;
  if (hole.min.y > r.min.y) out.push_back({r.min, {r.max.x, hole.min.y}}), mid.min.y = hole.min.y;
  if (hole.max.y < r.max.y) out.push_back({{r.min.x, hole.max.y}, r.max}), mid.max.y = hole.max.y;
  if (hole.min.x > r.min.x) out.push_back({mid.min, {hole.min.x, mid.max.y}});
  if (hole.max.x < r.max.x) out.push_back({{hole.max.x, mid.min.y}, mid.max});
}

}  // namespace gfx
