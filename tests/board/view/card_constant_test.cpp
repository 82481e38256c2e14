#include "board/view/card_constant.h"

#include <gtest/gtest.h>

namespace {

using namespace CardConstant;

TEST(CardConstantTest, GridPositionsAndSizesBecomePixels) {
  struct Row {
    Vector3Int pos;
    glm::vec3 pixels;
  };
  for (auto [pos, pixels] : {Row{{0, 0, 0}, {29.3f, 0, 0}}, Row{{2, 2, 1}, {226.3f, 296, 0}},
                             Row{{-4, 1, 2}, {-434 - 40 + 29.3f, 138 + 40, 0}}}) {
    glm::vec3 got = GetCardPos(pos);
    EXPECT_NEAR(got.x, pixels.x, 1e-3);
    EXPECT_NEAR(got.y, pixels.y, 1e-3);
  }
  EXPECT_EQ(GetCardSize({1, 1, 1}), glm::vec2(311, 319));
  EXPECT_EQ(GetCardSize({2, 2, 1}), glm::vec2(528, 595));
  EXPECT_EQ(GetCardSize({3, 2, 1}), glm::vec2(745, 595));
  // The face, not the 311-wide rectangle, is what a tap hits.
  EXPECT_EQ(FaceSize({1, 1, 1}), glm::vec2(217, 276));
}

// The extent of seat positions of a flat row of tiles from grid x a to b.
Fit FlatRow(int a, int b, bool banner = false) {
  return FitBoard(GetCardPos({a, -1, 0}).x, GetCardPos({a, -1, 0}).y, GetCardPos({b, 1, 0}).x,
                  GetCardPos({b, 1, 0}).y, banner);
}

TEST(CardConstantTest, FitCapsSmallBoardsAndFitsWideAndTallOnes) {
  SetScreenAspect(1080.f / 1920.f);
  EXPECT_FLOAT_EQ(FlatRow(-4, 4).scale, 0.7f);
  EXPECT_NEAR(FlatRow(-7, 7).scale, 1020.f / 1831.f, 1e-6);
  // Centred: the row's middle lands at the origin; a banner lifts it by 53.
  EXPECT_NEAR(FlatRow(-7, 7).position.x, -29.3f * 1020.f / 1831.f, 1e-3);
  EXPECT_NEAR(FlatRow(-7, 7, true).position.y - FlatRow(-7, 7).position.y, 53.f, 1e-4);
  // A tall board is fitted to the height.
  Fit tall = FitBoard(0, -1500, 200, 1500, false);
  EXPECT_NEAR(tall.scale, 1320.f / (3000 + 319), 1e-6);
  SetScreenAspect(0.625f);
  EXPECT_NEAR(FitBoard(0, -1500, 200, 1500, false).scale, 1070.f / (3000 + 319), 1e-6);
  SetScreenAspect(1080.f / 1920.f);
}

}  // namespace
