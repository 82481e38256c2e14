// A long life: a test player wins level after level by taps from a fresh
// install, in each player group, taking what the game offers on the way;
// then later levels, each entered as a returning player at that level. No
// error, no missing resource, and the home screen it comes back to between
// levels doesn't grow.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

using namespace journey;

// A tall phone: on 9:16 the level's bars hide a row of the tallest boards.
constexpr const char* kSize = "540x1200";
constexpr int kLevels = 100;
constexpr int kLastLevel = 2114;
constexpr int kSampleStep = 100;
// A level may be lost and played again; more than this is a player that
// can't win it.
constexpr int kTriesPerLevel = 3;
// Home counts may wander by a running animation or two, not by a level's worth.
constexpr int64_t kTweenSlack = 40;
constexpr int64_t kRoutineSlack = 4;

int64_t Count(const json::Value& stats, const char* key) { return *stats.Find(key)->AsInt(); }

int LevelOf(DriverClient& drive) { return static_cast<int>(*drive.Send("board").Find("level")->AsInt()); }

void ExpectClean(DriverClient& drive, int level) {
  json::Value stats = drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << "level " << level << ": " << stats.Dump();
  EXPECT_EQ(Count(stats, "missing"), 0) << "level " << level;
}

// New home entries and fish arrive with the levels, so the counts step up
// now and then; a leak grows them at every visit.
void ExpectAHomeThatDoesNotGrow(const std::vector<json::Value>& homeStats) {
  ASSERT_GE(homeStats.size(), 10u);
  size_t grew = 0;
  for (size_t i = 1; i < homeStats.size(); ++i)
    grew += Count(homeStats[i], "nodes") > Count(homeStats[i - 1], "nodes");
  EXPECT_LE(grew, homeStats.size() / 2);
  const json::Value& early = homeStats[homeStats.size() / 3];
  const json::Value& late = homeStats.back();
  EXPECT_LE(Count(late, "tweens"), Count(early, "tweens") + kTweenSlack) << early.Dump() << late.Dump();
  EXPECT_LE(Count(late, "routines"), Count(early, "routines") + kRoutineSlack) << early.Dump() << late.Dump();
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Plays the level on the board until it is won, trying again after a loss,
// and (when `goOn`) goes on to the next one. Gives the tries it took, or 0
// when it was never won.
int WinThisLevel(DriverClient& drive, int level, std::vector<json::Value>* homeStats, LevelTally& tally,
                 bool goOn = true) {
  for (int tries = 1; tries <= kTriesPerLevel; ++tries) {
    std::string end = PlayLevel(drive, &tally);
    bool won = end == "GameOver" && GoalsMet(drive.Send("board"));
    drive.Send("wait 8");
    if (won && !goOn) return tries;
    if (!NextLevel(drive, homeStats)) {
      ADD_FAILURE() << "no way on after level " << level << ": " << drive.Send("screen").Dump();
      return 0;
    }
    if (won || LevelOf(drive) == level + 1) return tries;
    EXPECT_EQ(LevelOf(drive), level) << "a lost level moved the player on";
  }
  return 0;
}

struct Group {
  const char* name;
  int remote;  // the remote value that puts a player in the group
};

class LongLifeJourney : public ::testing::TestWithParam<Group> {
 protected:
  void SetUp() override { setenv("TZ", "UTC", 1); }
};

TEST_P(LongLifeJourney, LevelAfterLevelWonByTapsWithNoErrorAndAHomeThatDoesNotGrow) {
  auto start = std::chrono::steady_clock::now();
  DriverClient drive({.size = kSize});
  drive.Send("remote lumbrel_player_have_fail_group " + std::to_string(GetParam().remote));
  drive.Send("outcome ad earn");
  drive.Send("outcome store cancel");
  drive.Send("wait 2");
  ASSERT_TRUE(FindTap(drive.Send("screen"), "Continue"));
  Tap(drive, *FindTap(drive.Send("screen"), "Continue"));
  drive.Send("wait 6");
  std::vector<json::Value> homeStats;
  int retried = 0;
  LevelTally tally;
  std::string helped;  // the levels that took a revive or a power-up
  for (int level = 1; level <= kLevels; ++level) {
    ASSERT_EQ(LevelOf(drive), level) << "a level was skipped or went back";
    int help = tally.revives + tally.powerUps;
    int tries = WinThisLevel(drive, level, &homeStats, tally);
    ASSERT_GT(tries, 0) << "level " << level << " was not won in " << kTriesPerLevel << " tries";
    retried += tries > 1;
    if (tally.revives + tally.powerUps > help) helped += " " + std::to_string(level);
    ExpectClean(drive, level);
  }
  ExpectAHomeThatDoesNotGrow(homeStats);
  std::printf(
      "group %s: levels 1 to %d in %.0f s; %d moves, %d revives, %d power-ups, %d played again\n"
      "  helped:%s\n  home first %s, last %s\n",
      GetParam().name, kLevels, SecondsSince(start), tally.moves, tally.revives, tally.powerUps, retried,
      helped.c_str(), homeStats.front().Dump().c_str(), homeStats.back().Dump().c_str());
}

// Later levels, each as a returning player who has reached it: every
// hundredth and the last one.
TEST_P(LongLifeJourney, EveryHundredthLevelUpToTheLastIsWonByTaps) {
  std::vector<int> sample;
  for (int level = kSampleStep; level < kLastLevel; level += kSampleStep) sample.push_back(level);
  sample.push_back(kLastLevel);
  auto start = std::chrono::steady_clock::now();
  LevelTally tally;
  std::string helped;
  for (int level : sample) {
    SCOPED_TRACE(level);
    int help = tally.revives + tally.powerUps;
    DriverClient drive({.size = kSize});
    drive.Send("remote lumbrel_player_have_fail_group " + std::to_string(GetParam().remote));
    drive.Send("outcome ad earn");
    drive.Send("outcome store cancel");
    journey::ReturningPlayerUpTo(drive, level);
    drive.Send("wait 4");
    ASSERT_TRUE(NextLevel(drive)) << drive.Send("screen").Dump();
    ASSERT_EQ(LevelOf(drive), level);
    EXPECT_GT(WinThisLevel(drive, level, nullptr, tally, false), 0) << "level " << level << " was not won";
    if (tally.revives + tally.powerUps > help) helped += " " + std::to_string(level);
    ExpectClean(drive, level);
  }
  std::printf("group %s: %zu later levels in %.0f s; %d moves, %d revives, %d power-ups\n  helped:%s\n",
              GetParam().name, sample.size(), SecondsSince(start), tally.moves, tally.revives, tally.powerUps,
              helped.c_str());
}

INSTANTIATE_TEST_SUITE_P(Groups, LongLifeJourney, ::testing::Values(Group{"A", 1}, Group{"B", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
