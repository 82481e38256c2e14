// The streak dialog's trophy: a change bursts in the new trophy's metal and
// then shows its picture; its reward rows grey their rewards while locked.
#include "home/winstreak/win_streak_parts.h"

#include <gtest/gtest.h>

#include "framework/ui/ui_manager.h"
#include "home/home_fixture.h"
#include "home/live_effects.h"
#include "home/winstreak/panel_pop_win_streak.h"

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
  // The burst is the particles' own: the effect keeps its size, and its
  // particles fly their whole lives.
  EXPECT_EQ(trophy.SliderParticleSystem->localScale, glm::vec3(1.f));
  Run(0.35f);
  EXPECT_GT(count(trophy.SliderParticleSystem), 0u) << "longer-lived particles are still out";
  Run(0.5f);
  EXPECT_EQ(count(trophy.SliderParticleSystem), 0u);
  trophy.PlayChangeAnim(4);
  Run(0.1f);
  EXPECT_FALSE(trophy.SliderParticleSystem->ActiveSelf());
  EXPECT_GT(count(trophy.GoldParticleSystem), 0u);
}

// With no streak yet every row is ahead: its rewards are greyed, while its
// card stays in colour, plain, so the ladder does not read as switched off.
TEST_F(WinStreakPartsTest, ALockedRowGreysItsRewardsNotItsCard) {
  auto& panel = UIManager::Instance().ShowUI<PanelPopWinStreak>();
  Run(0.5f);
  for (auto& row : panel.WinStreakProps) {
    ASSERT_TRUE(row);
    SCOPED_TRACE(row->GetNode().Name());
    EXPECT_TRUE(row->Locked());
    Image* card = row->GetNode().Get<Image>();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->Grey()) << "the locked row's card is greyed like a disabled control";
    EXPECT_EQ(card->SpriteKey(), "kit/list_item");
    int icons = 0;
    for (Image* icon : row->GetNode().Find("Icons")->GetAllInChildren<Image>()) {
      EXPECT_TRUE(icon->Grey());
      ++icons;
    }
    EXPECT_GT(icons, 0);
  }
  // A row reached turns gold with its rewards in colour.
  panel.WinStreakProps[0]->SetLock(false);
  EXPECT_EQ(panel.WinStreakProps[0]->GetNode().Get<Image>()->SpriteKey(), "kit/list_item_gold");
  EXPECT_FALSE(panel.WinStreakProps[0]->GetNode().Find("Icons")->GetInChildren<Image>()->Grey());
  UIManager::Instance().CloseUI(&panel);
  Run(1.f);
}

}  // namespace
