// The streak dialog's trophy: a change bursts in the new trophy's metal and
// then shows its picture.
#include "home/winstreak/win_streak_parts.h"

#include <gtest/gtest.h>

#include "home/home_fixture.h"
#include "home/live_effects.h"

namespace {

struct WinStreakPartsTest : HomeFixture {};

TEST_F(WinStreakPartsTest, ATrophyChangeBurstsOnlyTheEffectOfItsStep) {
  Node& node = screen->AddChild("Trophy");
  auto& trophy = node.Add<WinStreakTrophyAnim>();
  trophy.ImgTorphy = Ref<Image>(node.AddChild("Img").Add<Image>());
  Ref<Node>* fields[3] = {&trophy.CopperParticleSystem, &trophy.SliderParticleSystem,
                          &trophy.GoldParticleSystem};
  for (Ref<Node>* field : fields)
    *field = Ref<Node>(LiveEffects::TrophyBurst(node, glm::vec4(1.f)).GetNode());
  trophy.SetDefaultUI(2);
  trophy.PlayChangeAnim(3);
  Run(0.1f);
  auto count = [](Ref<Node>& fx) {
    auto* particles = fx->Get<ParticleSystem>();
    return fx->ActiveSelf() && particles ? particles->ParticleCount() : 0u;
  };
  EXPECT_EQ(count(trophy.CopperParticleSystem), 0u);
  EXPECT_GT(count(trophy.SliderParticleSystem), 0u);
  EXPECT_EQ(count(trophy.GoldParticleSystem), 0u);
  EXPECT_EQ(trophy.Shown(), 2);
  Run(0.2f);
  EXPECT_EQ(trophy.Shown(), 3);
}

}  // namespace
