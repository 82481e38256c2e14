// Which GLs the renderer works round, told apart by the name of their renderer.
#include "engine/gfx/raster_policy.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

TEST(RasterPolicy, OnlyAGlThatRasterisesOnTheCpuIsFlushedEarlyAndHasItsScenesCycled) {
  struct Case {
    const char* renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mali-G78 MC24", false},
      {"Adreno (TM) 650", false},
      {"", false},  // GL gave no name
  };
  for (const Case& c : cases) {
    RasterPolicy p = RasterPolicy::For(c.renderer);
    EXPECT_EQ(p.flushEarly, c.software) << c.renderer;
    EXPECT_EQ(p.scenesToCycle > 0, c.software) << c.renderer;
  }
}

}  // namespace
}  // namespace gfx
