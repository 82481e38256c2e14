/*
 * Checks how a canvas is scaled to the screen's shape and how a rectangle is cut from a captured
 * frame. MatchFor is tested as a plain function of sizes, then through a ScreenAdapter that sets
 * the UiScaler on its node. The adapter goes by the global screen size, so that test saves it
 * first and restores it at the end.
 */
#include "framework/core/screen_adapter.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/pointer_input.h"
#include "framework/core/platform_util.h"
#include "framework/core/util_screen.h"

TEST(ScreenFit, MatchesWidthOnNarrowScreensAndHeightOnWideOnes) {
  // The reference ratio is 0.5625: 1080 / 2340 = 0.46 is narrower and gives 0, while 1536 / 2048 =
  // 0.75 is wider and gives 1.
  const glm::vec2 reference{1080, 1920};
  struct Case {
    glm::ivec2 screen;
    float match;
    bool tall;
  } cases[] = {
      {{1080, 2340}, 0.f, true},   // a tall phone: narrower than 9:16
      {{1080, 1920}, 1.f, false},  // exactly the reference
      {{1536, 2048}, 1.f, false},  // a tablet
      {{1000, 2000}, 0.f, true},   // exactly 2:1 counts as tall
      {{1000, 1999}, 0.f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenAdapter::MatchFor(c.screen, reference), c.match) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(PlatformUtil::IsNeedScreenFit(c.screen), c.tall) << c.screen.x << "x" << c.screen.y;
  }
  // 1080 * 1920 / 2340 = 886.15, without its fraction.
  EXPECT_EQ(Dorvane::Util::GetScreenWidth({1080, 2340}), 886);
  EXPECT_EQ(Dorvane::Util::GetScreenHeight({1080, 2340}), 2340);
}

TEST(ScreenFit, TheAdapterFitsTheScalerOnItsNodeWhenItStarts) {
  glm::ivec2 saved = input::ScreenSize();
  input::SetScreenSize({1536, 2048});
  Node& canvas = Scene::Get().Create("Canvas");
  UiScaler& scaler = canvas.Add<UiScaler>();
  canvas.Add<ScreenAdapter>();
  Scene::Get().Step();
  EXPECT_EQ(scaler.matchWidthOrHeight, 1.f);
  input::SetScreenSize({1080, 2340});
  canvas.Get<ScreenAdapter>()->AutoSetAdapt();
  EXPECT_EQ(scaler.matchWidthOrHeight, 0.f);
  ScreenAdapter::AutoSetAdapt(nullptr);  // no scaler: ignored
  input::SetScreenSize(saved);
  canvas.Destroy();
}

TEST(ScreenCapture, CropsFromTheLowerLeftAndLeavesOutsideClear) {
  // A 2x2 frame, top row first: top-left 1, top-right 2, bottom-left 3, bottom-right 4.
  std::vector<uint8_t> frame;
  for (uint8_t v : {1, 2, 3, 4}) frame.insert(frame.end(), {v, v, v, 255});
  Dorvane::Util::CaptureImage one = Dorvane::Util::CropFrame(frame, {2, 2}, {1, 0, 1, 1});
  ASSERT_EQ(one.pixels.size(), 4u);
  EXPECT_EQ(one.pixels[0], 4) << "y counts from the bottom";
  // The rectangle starts at the top-right pixel and reaches one pixel past the right and top
  // edges, so just its first pixel is covered.
  Dorvane::Util::CaptureImage over = Dorvane::Util::CropFrame(frame, {2, 2}, {1, 1, 2, 2});
  ASSERT_EQ(over.pixels.size(), 16u);
  EXPECT_EQ(over.pixels[0], 2) << "first row is the bottom row of the rectangle";
  EXPECT_EQ(over.pixels[4 + 3], 0) << "outside the frame stays transparent";
}
