#pragma once
// Grid positions of the board: x and y count half-tiles, z is the layer.
#include <glm/vec3.hpp>

#include <cstddef>
#include <functional>

using Vector3Int = glm::ivec3;

// Stands for "no position" in removal orders and for the free pond slot.
inline const Vector3Int NullV3Int{100, 100, 100};

struct Vector3IntHash {
  size_t operator()(const Vector3Int& v) const noexcept {
    size_t h = static_cast<uint32_t>(v.x) * 73856093u;
    h ^= static_cast<uint32_t>(v.y) * 19349663u;
    h ^= static_cast<uint32_t>(v.z) * 83492791u;
    return h;
  }
};

// One entry of a removal order: two tiles leave together, or one alone when
// the second is NullV3Int.
struct PosPair {
  Vector3Int first{};
  Vector3Int second{};
  friend bool operator==(const PosPair&, const PosPair&) = default;
};
