#include "levelplay/screen_units.h"

#include <gtest/gtest.h>

// A 250 x 250 hole: 100 canvas units right of its centre is inside, 130 is
// not, at every screen width (the canvas is matched by width).
TEST(ScreenUnits, MaskHoleHoldsAtEveryScreenSize) {
  for (glm::vec2 size :
       {glm::vec2(540, 960), glm::vec2(540, 1200), glm::vec2(600, 960), glm::vec2(1080, 1920)}) {
    ScreenUnits units{size};
    WorldPoint hole{{1.5f, -2.f, 0.f}};
    glm::vec2 centre = units.ToScreen(hole).px;
    float k = units.PixelsPerCanvas();
    EXPECT_TRUE(HoleLetsThrough({centre + glm::vec2(100 * k, 0)}, hole, {250, 250}, units)) << size.x;
    EXPECT_FALSE(HoleLetsThrough({centre + glm::vec2(130 * k, 0)}, hole, {250, 250}, units)) << size.x;
    EXPECT_FALSE(HoleLetsThrough({centre + glm::vec2(0, 130 * k)}, hole, {250, 250}, units)) << size.x;
  }
}

TEST(ScreenUnits, ScreenAndWorldRoundTrip) {
  ScreenUnits units{{600, 960}};
  EXPECT_EQ(units.ToScreen({{0, 0, 0}}).px, glm::vec2(300, 480));
  // One world unit up is 192 canvas units, fewer pixels on a narrow screen.
  EXPECT_FLOAT_EQ(units.ToScreen({{0, 1, 0}}).px.y, 480.f - 192.f * 600.f / 1080.f);
  glm::vec3 back = units.ToWorld(units.ToScreen({{-2.5f, 3.f, 0}})).v;
  EXPECT_NEAR(back.x, -2.5f, 1e-5f);
  EXPECT_NEAR(back.y, 3.f, 1e-5f);
}
