// The win panel's timing: the stars fill it at once, the rows grow in from
// 1.83 s, and only three stars start the finale, at 3 s.
#include "levelplay/game_success_anim.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "levelplay/level_dialogs.h"

namespace {

struct SuccessPanelTest : ::testing::Test {
  Scene scene;
  Node& canvas = scene.Create("Canvas");
  GameSuccessAnim* panel = nullptr;

  SuccessPanelTest() {
    canvas.Add<Canvas>();
    panel = &GameSuccessAnim::Build(canvas);
    scene.Step();
  }
  void Run(float seconds) {
    for (float t = 0.f; t < seconds; t += Scene::kFrameSeconds) scene.Step();
  }
  bool Finale() const {
    return panel->AllStarAnimators->IsPlaying() &&
           panel->AllStarAnimators->Current() == GameSuccessAnim::kAllStarsState;
  }
};

TEST_F(SuccessPanelTest, StarsShowAtOnceRowsGrowOnTimeAndThreeStarsEndInTheFinale) {
  panel->PlaySuccessAnim(150, 3, 0);
  Run(0.05f);
  EXPECT_TRUE(panel->StarAnimators[0]->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->TimeTrans->localScale.x, 0.f);
  Run(1.75f);
  EXPECT_TRUE(panel->StarAnimators[2]->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->TimeTrans->localScale.x, 0.f);
  // The time row grows from 1.83 s to 2.33 s; the coin row 0.3 s later.
  Run(0.1f);
  EXPECT_GT(panel->TimeTrans->localScale.x, 0.f);
  EXPECT_FLOAT_EQ(panel->CoinTrans->localScale.x, 0.f);
  Run(0.5f);
  EXPECT_NEAR(panel->TimeTrans->localScale.x, 1.f, 1e-3f);
  Run(0.3f);
  EXPECT_NEAR(panel->CoinTrans->localScale.x, 1.f, 1e-3f);
  EXPECT_FALSE(Finale());
  Run(0.35f);
  EXPECT_TRUE(Finale());
}

// The stars ride above the panel's ribbon, and the finale reaches them and
// the rays behind the frame by their paths from the panel.
TEST_F(SuccessPanelTest, TheFinaleTurnsTheRaysAndBeatsTheStarsAboveTheRibbon) {
  Node* rays = panel->m_Content->Find("Rays");
  Node* ribbon = panel->m_Content->Find("Ribbon");
  ASSERT_TRUE(rays && ribbon);
  EXPECT_EQ(rays->SiblingIndex(), 0);
  for (const auto& star : panel->StarAnimators) EXPECT_GT(star->WorldPosition().y, ribbon->WorldPosition().y);
  panel->PlaySuccessAnim(150, 3, 0);
  Run(3.f + 0.3f);
  ASSERT_TRUE(Finale());
  EXPECT_LT(glm::dot(rays->localRotation, glm::quat(1.f, 0.f, 0.f, 0.f)), 0.9999f);
  float largest = 0.f;
  for (float t = 0.f; t < 0.6f; t += Scene::kFrameSeconds) {
    scene.Step();
    largest = std::max(largest, panel->StarAnimators[0]->localScale.x);
  }
  EXPECT_GT(largest, 1.05f);
}

TEST_F(SuccessPanelTest, FewerStarsHaveNoFinale) {
  panel->PlaySuccessAnim(40, 2, 0);
  Run(4.f);
  EXPECT_FALSE(Finale());
  EXPECT_TRUE(panel->StarObjs[1]->ActiveSelf());
  EXPECT_FALSE(panel->StarObjs[2]->ActiveSelf());
  EXPECT_TRUE(panel->UnStarObjs[2]->ActiveSelf());
}

}  // namespace

namespace {

// Continue answers only once its tips have faded in, at the end of the rows.
TEST_F(SuccessPanelTest, ContinueShowsOnceItsTipsHaveFadedIn) {
  panel->PlaySuccessAnim(150, 1, 0);
  Run(2.6f);
  EXPECT_FALSE(panel->ContinueBtn->GetNode().ActiveSelf());
  Run(0.1f);
  float alpha = panel->ContinueTips->Alpha();
  EXPECT_GT(alpha, 0.f);
  EXPECT_LT(alpha, 1.f);
  EXPECT_FALSE(panel->ContinueBtn->GetNode().ActiveSelf()) << "at alpha " << alpha;
  Run(0.25f);
  EXPECT_FLOAT_EQ(panel->ContinueTips->Alpha(), 1.f);
  EXPECT_TRUE(panel->ContinueBtn->GetNode().ActiveSelf());
}

// The win's coins burst inside the panel's face, which holds their icon.
TEST_F(SuccessPanelTest, TheCoinsLeaveWithThePanelFaceToSpreadIn) {
  std::optional<Rect> within;
  glm::vec3 from(0.f);
  auto& open = LevelDialogs::Get().openRewardFly;
  auto kept = open;
  open = [&](int, glm::vec3 start, std::optional<Rect> face, std::function<void()> closed) {
    from = start, within = face;
    closed();
  };
  panel->PlaySuccessAnim(150, 3, 20);
  Run(3.f);
  open = kept;
  ASSERT_TRUE(within.has_value());
  EXPECT_TRUE(within->Contains(glm::vec2(from))) << "the coin icon lies on the face";
  Rect frame = panel->m_Content->LocalRect();
  glm::vec2 outer(panel->m_Content->LocalToWorld({frame.max, 0.f}) -
                  panel->m_Content->LocalToWorld({frame.min, 0.f}));
  EXPECT_GT(within->Size().x, 0.8f * outer.x);
  EXPECT_LT(within->Size().x, outer.x) << "the face, inside the frame's rim";
}

}  // namespace
