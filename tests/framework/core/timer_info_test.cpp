/*
 * Drives TimerManager through countdowns on a virtual clock, so seconds pass by stepping a scene
 * rather than by waiting. Record builds a timer whose actions write into the fixture: the seconds
 * left go to a list, and endings add to a counter. The tests add records, run frames and read
 * both, then check that the manager's loop has stopped.
 */
#include "framework/core/timer_info.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "framework/core/time_center.h"

namespace {

const DateTime kStart = DateTime::FromCivil(2025, 1, 6, 12);

struct Countdown : ::testing::Test {
  Scene scene;
  std::vector<double> left;
  int ended = 0;

  void SetUp() override {
    TimeCenter::SetServers({});
    Clock::Get().SetVirtual(true, kStart);
  }
  void TearDown() override { Clock::Get().SetVirtual(false); }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame at 60 frames a second: 2.1 seconds make 126 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) scene.Step();
  }
  std::shared_ptr<TimerInfo> Record(double secondsFromNow) {
    auto info = std::make_shared<TimerInfo>();
    info->m_EndTime = TimeCenter::Instance().Now().AddSeconds(secondsFromNow);
    // The actions hold the fixture's address, so no record may still be counting when a test ends.
    info->m_SecondAction = [this](double s, const std::any&) { left.push_back(s); };
    info->m_EndAction = [this](const std::any& v, TimerInfo&) { ended += std::any_cast<int>(v); };
    info->m_Value = 1;
    return info;
  }
};

TEST_F(Countdown, CountsEachSecondThenEndsOnceAndStops) {
  auto info = Record(2.5);
  TimerManager::Instance().AddTimer(info);
  TimerManager::Instance().AddTimer(info);
  ASSERT_EQ(left.size(), 1u) << "called at once, and listed only once";
  EXPECT_NEAR(left[0], 2.5, 0.05);
  Run(2.1f);
  // Called at 0, 1 and 2 seconds, with about 2.5, 1.5 and 0.5 left; the end falls in the next run.
  EXPECT_EQ(left.size(), 3u);
  EXPECT_EQ(ended, 0);
  Run(1.f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(info->m_Enable);
  Run(3.f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(TimerManager::Instance().Running()) << "the loop ends when nothing is left";
  EXPECT_EQ(TimerManager::Instance().Count(), 0u);
}

TEST_F(Countdown, RecordsThatCannotCountArePassedOver) {
  auto unset = Record(5);
  unset->m_EndTime = DateTime{};
  auto over = Record(-1);
  TimerManager::Instance().AddTimer(nullptr);
  TimerManager::Instance().AddTimer(unset);
  TimerManager::Instance().AddTimer(over);
  EXPECT_TRUE(left.empty());
  EXPECT_FALSE(unset->m_Enable || over->m_Enable);
  EXPECT_FALSE(TimerManager::Instance().Running());
}

TEST_F(Countdown, StoppedRecordsNeitherCountNorEnd) {
  auto one = Record(1.5), two = Record(1.5);
  TimerManager::Instance().AddTimer(one);
  TimerManager::Instance().AddTimer(two);
  TimerManager::Instance().StopTimer(*one);
  Run(1.05f);
  EXPECT_EQ(left.size(), 3u) << "two at the start, then only the running one";
  // Comes at about 1.05 seconds, before either record's end at 1.5, so an ending counted later
  // would come from a stopped record.
  TimerManager::Instance().StopAll();
  Run(3.f);
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(TimerManager::Instance().Running());
}

}  // namespace
