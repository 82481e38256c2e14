// The rectangle operations the changed places are made of.
#include "engine/gfx/rect.h"

#include <gtest/gtest.h>

#include <vector>

namespace gfx {
namespace {

// max is exclusive: a covers pixels 0 to 9, so a box starting at 10 shares none but touches, and
// one starting at 11 leaves column 10 between.
TEST(Rect, OverlapNeedsSharedAreaAndTouchAlsoTakesAnEdgeOrCorner) {
  const PixelBox a{{0, 0}, {10, 10}};
  struct Case {
    const char* what;
    PixelBox b;
    bool overlap, touch;
  };
  const Case cases[] = {
      {"inside", {{2, 2}, {4, 4}}, true, true},
      {"across an edge", {{8, 2}, {12, 4}}, true, true},
      {"sharing the right edge", {{10, 0}, {20, 10}}, false, true},
      {"sharing a corner", {{10, 10}, {12, 12}}, false, true},
      {"a pixel apart", {{11, 0}, {20, 10}}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlap(a, c.b), c.overlap) << c.what;
    EXPECT_EQ(Overlap(c.b, a), c.overlap) << c.what;
    EXPECT_EQ(Touch(a, c.b), c.touch) << c.what;
  }
}

TEST(Rect, BoundsIntersectionAreaAndContainment) {
  const CanvasRect a{{0, 0}, {4, 2}}, b{{3, 1}, {6, 5}};
  EXPECT_EQ(Bounds(a, b).min, glm::vec2(0, 0));
  EXPECT_EQ(Bounds(a, b).max, glm::vec2(6, 5));
  // The shared part runs from (3, 1) to (4, 2).
  EXPECT_FLOAT_EQ(Intersection(a, b).Area(), 1.f);
  // Apart: the intersection is inside out, empty, and of no area.
  const CanvasRect far{{10, 10}, {11, 11}};
  EXPECT_TRUE(Intersection(a, far).Empty());
  // The sides come out as -6 and -8, whose plain product would be 48, so Area has to treat an
  // inside-out rectangle apart.
  EXPECT_FLOAT_EQ(Intersection(a, far).Area(), 0.f);
  EXPECT_TRUE(Contains(a, CanvasRect{{1, 0}, {4, 1}}));
  EXPECT_FALSE(Contains(a, b));
  // Pixel areas don't overflow an int.
  EXPECT_EQ((PixelBox{{0, 0}, {70000, 70000}}.Area()), int64_t{70000} * 70000);
}

TEST(Rect, SubtractLeavesDisjointPartsThatCoverExactlyWhatIsOutsideTheHole) {
  const PixelBox r{{0, 0}, {10, 10}};
  struct Case {
    const char* what;
    PixelBox hole;
    size_t parts;
  };
  // A count of 1 is r left whole; a hole in the middle leaves a part on each of its four sides.
  const Case cases[] = {
      {"apart", {{20, 20}, {30, 30}}, 1},           {"touching", {{10, 0}, {20, 10}}, 1},
      {"in the middle", {{3, 3}, {6, 6}}, 4},       {"over a corner", {{5, 5}, {15, 15}}, 2},
      {"across the middle", {{-5, 4}, {15, 6}}, 2}, {"over all of it", {{-1, -1}, {11, 11}}, 0},
  };
  for (const Case& c : cases) {
    std::vector<PixelBox> out;
    Subtract(r, c.hole, out);
    EXPECT_EQ(out.size(), c.parts) << c.what;
    int64_t area = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_FALSE(out[i].Empty()) << c.what;
      EXPECT_TRUE(Contains(r, out[i])) << c.what;
      EXPECT_FALSE(Overlap(out[i], c.hole)) << c.what;
      for (size_t j = i + 1; j < out.size(); ++j) EXPECT_FALSE(Overlap(out[i], out[j])) << c.what;
      area += out[i].Area();
    }
    // With the parts inside r, clear of the hole and of each other, an equal total area leaves no
    // room for a gap: the middle hole must leave 100 - 9 = 91, the corner one 100 - 25 = 75.
    EXPECT_EQ(area, r.Area() - Intersection(r, c.hole).Area()) << c.what;
  }
}

TEST(Rect, PixelRectanglesGoToAndFromTheirSizedForm) {
  const glm::ivec4 xywh{3, 4, 5, 6};
  // Position plus size gives the far corner: 3 + 5 = 8 and 4 + 6 = 10.
  EXPECT_EQ(FromXywh(xywh).max, glm::ivec2(8, 10));
  EXPECT_EQ(ToXywh(FromXywh(xywh)), xywh);
}

}  // namespace
}  // namespace gfx
