#pragma once
// What drawing one frame cost and did, for the benchmarks and the driver.
#include <cstdint>
#include <optional>

#include "engine/gfx/frame_context.h"

namespace gfx {

struct FrameStats {
  int drawCalls = 0;
  int quads = 0;           // triangles drawn / 2
  double sourceMs = 0.0;   // time in the frame source (game side, not GL)
  bool drawn = false;      // GL drew a new picture (false: unchanged, or drawing off)
  int64_t redrawnPx = 0;   // screen pixels drawn afresh: all of them, or those of the changed places
  int64_t layerPx = 0;     // pixels of the kept interface layer drawn afresh
  int64_t composedPx = 0;  // screen pixels that layer was composed over
  // How far the frame built moved from the picture shown before it: its
  // largest corner move in screen pixels (not canvas units), colour change of
  // a channel and uv change, or none when that can't be told (other passes, a target
  // written, a texture changed, the screen's picture lost).
  std::optional<FrameContext::Change> change;
};

}  // namespace gfx
