/*
 * Checks how award icons and their tip write amounts and times, and that the trail follows its
 * flag. Both widgets take a prop type and a number through SetData, and for unlimited lives that
 * number is in minutes and is shown as a time.
 */
#include "home/dormant/award_prop.h"

#include <gtest/gtest.h>

#include "home/dormant/award_prop_tip.h"
#include "home/dormant/dormant_fixture.h"

namespace {

using AwardIcons = DormantFixture;

TEST(AwardPropText, TimeLeftTakesTheLargestWholeUnit) {
  // Units are rounded down and never combined: 90 minutes reads 1h, 1439 is one minute short of a
  // day and reads 23h, and 4319 reads 2d.
  const std::pair<int, const char*> rows[] = {{0, "0m"},     {59, "59m"},  {60, "1h"},   {90, "1h"},
                                              {1439, "23h"}, {1440, "1d"}, {2880, "2d"}, {4319, "2d"}};
  for (auto [minutes, text] : rows) EXPECT_EQ(AwardProp::GetUnconsumeLifeTime(minutes), text) << minutes;
}

TEST_F(AwardIcons, TheTipPrefixesItsCountAndTimesUnlimitedLives) {
  AwardPropTip& tip = AwardPropTip::Build(*screen);
  tip.SetData(PropType::BombCard, 3);
  EXPECT_EQ(tip.TextCount->GetText(), "x3");
  EXPECT_EQ(tip.GetPropType(), PropType::BombCard);
  // 120 minutes become 2h, and the tip puts its x before a time as it does before a count.
  tip.SetData(PropType::LifePowerUnConsumeTime, 120);
  EXPECT_EQ(tip.TextCount->GetText(), "x2h");

  AwardProp& prop = AwardProp::Build(*screen);
  Frames(1);
  prop.SetData(PropType::LifePowerUnConsumeTime, 120);
  EXPECT_EQ(prop.TextCount->GetText(), "2h") << "the award icon has no prefix";
}

TEST_F(AwardIcons, TheTrailFollowsItsFlag) {
  AwardProp& prop = AwardProp::Build(*screen);
  Frames(1);
  prop.ShowParticleTrail(true);
  EXPECT_TRUE(prop.RectParticleTrail->ActiveSelf());
  prop.ShowParticleTrail(false);
  EXPECT_FALSE(prop.RectParticleTrail->ActiveSelf());
}

}  // namespace
