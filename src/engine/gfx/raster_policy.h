#pragma once
// What the renderer does for the kind of GL it draws with, chosen once when
// GL starts from the name the GL gives its renderer. A GPU needs nothing of
// it. A GL that rasterises on the CPU has two quirks the renderer works
// round, and only here is it told apart: it shades a frame's draws only once
// they are flushed, so the screen's clear and a pass over the whole screen
// (the water) are handed to it as soon as each is drawn, to work on while
// the rest of the frame is set up (a tiling GPU would pay for the frame split
// up instead); and it keeps what GL let go of until each of its scenes of
// work is next used, so that after a let-go every scene is used once.
#include <string_view>

namespace gfx {

struct RasterPolicy {
  // Flush the screen's clear and each pass over the whole screen as soon as drawn.
  bool flushEarly = false;
  // The scenes to use, one flushed depth clear each, after GL let go of
  // something: more than a frame and the next ever hand over. None on a GPU.
  int scenesToCycle = 0;

  // The policy for a GL whose renderer is so named (empty when GL gave none).
  static RasterPolicy For(std::string_view rendererName) {
    bool software = rendererName.find("llvmpipe") != std::string_view::npos ||
                    rendererName.find("softpipe") != std::string_view::npos;
    if (!software) return {};
    return {.flushEarly = true, .scenesToCycle = 8};
  }
};

}  // namespace gfx
