#pragma once
// How a fish's meshes spend their triangles. Software GL pays for every
// triangle and for every pixel it shades, even one it then throws away as
// clear: a sheet laid over a grid of cells on a drawing keeps only the cells
// whose texels can show, and draws a run of cells that lie in one plane, lit
// alike, as one quad. Both leave the picture as it is.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/renderer.h"

namespace fish_sheet {

// The mesh pass throws away a pixel whose alpha is under 0.06 (15.3 in 255ths).
inline constexpr uint8_t kSeenAlpha = 16;

// Whether a page's coverage (its alpha, `size` texels, top row first) holds a
// texel of kSeenAlpha or more within `reach` texels of page uv `from` to `to`:
// the texels a bilinear read between them may blend.
bool AnySeen(std::span<const uint8_t> coverage, glm::ivec2 size, glm::vec2 from, glm::vec2 to, int reach);

// The triangles over a grid of (nx + 1) x (ny + 1) points laid row after row:
// two for each cell that `drawn(i, j)` keeps, and one quad for a run of kept
// cells side by side whose points stand at one height with one normal along
// its top edge and along its bottom edge.
std::vector<uint32_t> Triangles(std::span<const gfx::MeshVertex> points, int nx, int ny,
                                const std::function<bool(int, int)>& drawn);

}  // namespace fish_sheet
