/*
 * Runs host::JoinNear over small lists of rectangles and checks two things: how many copies
 * remain, and that each original place still lies whole inside one of them.
 */
#include "engine/host/sub_buffer_present.h"

#include <gtest/gtest.h>

namespace {

// Both are x, y, width, height; shared edges count as inside.
bool Inside(const glm::ivec4& r, const glm::ivec4& in) {
  return r.x >= in.x && r.y >= in.y && r.x + r.z <= in.x + in.z && r.y + r.w <= in.y + in.w;
}

// Places near each other go to the window in one copy, far ones apart, and
// every pixel of every place is still copied.
TEST(JoinNear, JoinsPlacesThatAreNearAndKeepsFarOnesApart) {
  constexpr int64_t kSlack = 4096;
  struct Case {
    const char* what;
    std::vector<glm::ivec4> places;
    size_t copies;
  };
  // Bounds against summed areas decide what counts as near: a pixel apart gives 41x30 = 1230 for
  // 1200, while the L gives 200x220 = 44000 for 8000, far past the slack.
  const Case cases[] = {
      {"side by side", {{10, 10, 20, 30}, {30, 10, 20, 30}}, 1},
      {"a pixel apart", {{10, 10, 20, 30}, {31, 10, 20, 30}}, 1},
      {"across the screen", {{0, 0, 20, 20}, {400, 800, 20, 20}}, 2},
      {"an L whose bounds would add much", {{0, 0, 200, 20}, {0, 20, 20, 200}}, 2},
      {"a row of drops and one far off",
       {{100, 100, 21, 26}, {130, 100, 21, 26}, {160, 104, 21, 26}, {480, 900, 21, 26}},
       2},
      {"none", {}, 0},
  };
  for (const Case& c : cases) {
    // JoinNear changes its list in place, so c.places stays whole for the check below.
    std::vector<glm::ivec4> joined = c.places;
    host::JoinNear(joined, kSlack);
    EXPECT_EQ(joined.size(), c.copies) << c.what;
    for (const glm::ivec4& p : c.places)
      EXPECT_TRUE(std::ranges::any_of(joined, [&](const glm::ivec4& j) { return Inside(p, j); }))
          << c.what << ": a place is not copied whole";
  }
}

}  // namespace
