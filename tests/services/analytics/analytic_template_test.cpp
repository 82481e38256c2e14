/*
 * Feeds bar-separated lines to ReadData and checks the four fields it leaves: pieces go by
 * position, missing ones become empty and a fifth is dropped.
 */
#include "services/analytics/analytic_template.h"

#include <gtest/gtest.h>

#include <array>

#include "services/ads/ad_info.h"

namespace {

using Dorvane::AnalyticTemplate;

TEST(AnalyticTemplate, ReadDataSplitsAtBarsInFieldOrder) {
  struct Case {
    const char* line;
    std::array<const char*, 4> want;
  };
  const Case cases[] = {
      {"7|ios_win|android_win|level won", {"7", "ios_win", "android_win", "level won"}},
      {"7||android_win|", {"7", "", "android_win", ""}},
      {"7|ios_win", {"7", "ios_win", "", ""}},
      {"1|a|b|c|extra", {"1", "a", "b", "c"}},
      {"", {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    // Every field starts as "old", so one that ReadData skipped would show: "7|ios_win" has to
    // blank the last two.
    Dorvane::AdanalyticTemplate row{"old", "old", "old", "old"};
    row.ReadData(c.line);
    EXPECT_EQ(row.id, c.want[0]) << c.line;
    EXPECT_EQ(row.iOSWord, c.want[1]) << c.line;
    EXPECT_EQ(row.AndroidWord, c.want[2]) << c.line;
    EXPECT_EQ(row.note, c.want[3]) << c.line;
  }
}

}  // namespace
