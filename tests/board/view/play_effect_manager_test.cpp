/*
 * Follows pooled effects from being shown to being put back, by comparing the active count with
 * the idle count of each effect type as time runs. The pool tests first clear whatever is active,
 * so that their starting counts cover the whole pool. One test looks at random numbers instead,
 * and checks that bubbles leave the deal's stream where it was.
 */
#include "board/view/play_effect_manager.h"

#include "board/view/board_fixture.h"
#include "board/view/pair_card_collision.h"
#include "engine/core/random.h"
#include "engine/ui/particle_system.h"

namespace {

using EffectTest = BoardFixture;

TEST_F(EffectTest, BubblesGoBackToTheirPoolAfterTheirLifeOrAtOnceOnAClear) {
  Load(layouts::FromCards(layouts::Slab(2, 1)));
  PlayEffectManager& effects = PlayEffectManager::Instance();
  effects.RemoveAllActiveEffect();
  size_t idle = effects.IdleCount(PlayGameEffectType::CardBubble);
  ASSERT_EQ(idle, 10u);

  // One more than was made in advance: the pool makes another; all return.
  for (int i = 0; i < 11; ++i) effects.ShowCardBubble({i * 10.f, 0.f, 0.f});
  EXPECT_EQ(effects.ActiveCount(), 11u);
  EXPECT_EQ(effects.IdleCount(PlayGameEffectType::CardBubble), 0u);
  Seconds(2.1f);
  EXPECT_EQ(effects.ActiveCount(), 0u);
  // The eleventh bubble stays in the pool as well, which has now grown from 10 to 11.
  EXPECT_EQ(effects.IdleCount(PlayGameEffectType::CardBubble), 11u);

  // A clear takes every bubble back at once; their later returns do nothing.
  for (int i = 0; i < 3; ++i) effects.ShowCardBubble({0.f, 0.f, 0.f});
  effects.RemoveAllActiveEffect();
  EXPECT_EQ(effects.ActiveCount(), 0u);
  EXPECT_EQ(effects.IdleCount(PlayGameEffectType::CardBubble), 11u);
  // Shown while the returns of the three cleared bubbles may still be due. If an old return put a
  // bubble back a second time, the idle count would end above 11.
  effects.ShowCardBubble({0.f, 0.f, 0.f});
  Seconds(2.1f);
  EXPECT_EQ(effects.IdleCount(PlayGameEffectType::CardBubble), 11u);
}

// A burst draws its spread from the effects' stream: the deal's stream is
// where it was, so a match moves no later shuffle or revive.
TEST_F(EffectTest, ABubbleBurstLeavesTheDealsRandomStreamAlone) {
  Load(layouts::FromCards(layouts::Slab(2, 1)));
  PlayEffectManager& effects = PlayEffectManager::Instance();
  // A copy, not a reference: its next draw is what the shared stream would give if nobody had
  // touched it in between.
  Random before = Random::Shared();
  Random effectsBefore = Random::Effects();
  for (int i = 0; i < 3; ++i) effects.ShowCardBubble({0.f, 0.f, 0.f});
  EXPECT_EQ(Random::Shared().Next(), before.Next());
  EXPECT_NE(Random::Effects().Next(), effectsBefore.Next()) << "the burst drew from its own stream";
  effects.RemoveAllActiveEffect();
}

TEST_F(EffectTest, ThePairCollisionPuffsAndBurstsABubbleAtEachAnchor) {
  Load(layouts::FromCards(layouts::Slab(2, 1)));
  PlayEffectManager& effects = PlayEffectManager::Instance();
  effects.RemoveAllActiveEffect();
  size_t bubbles = effects.IdleCount(PlayGameEffectType::CardBubble);
  EXPECT_EQ(effects.IdleCount(PlayGameEffectType::PairCardCollision), 5u);

  effects.PlayMatchParticleSystem({30.f, -40.f, 0.f});
  ASSERT_EQ(effects.ActiveCount(), 3u);  // the collision and its two bubbles
  Node* found = nullptr;
  // Searching the card group's children also proves the parent: a collision attached elsewhere
  // would leave found null.
  for (size_t i = 0; i < effects.m_CardGroup->ChildCount(); ++i)
    if (effects.m_CardGroup->Child(i)->Get<PairCardCollision>()) found = effects.m_CardGroup->Child(i);
  ASSERT_NE(found, nullptr) << "the collision stands on the board";
  EXPECT_EQ(found->localPosition, glm::vec3(30.f, -40.f, 0.f));
  PairCardCollision& collision = *found->Get<PairCardCollision>();
  ASSERT_TRUE(collision.m_Particle);
  EXPECT_TRUE(collision.m_Particle->IsPlaying());
  // Each bubble hangs under its anchor at local zero, so it appears wherever the collision was
  // placed. Being active in the hierarchy requires every parent to be active too.
  for (Node* anchor : {collision.bubblePosLeft.Get(), collision.bubblePosRight.Get()}) {
    ASSERT_EQ(anchor->ChildCount(), 1u);
    EXPECT_EQ(anchor->Child(0)->localPosition, glm::vec3(0.f));
    EXPECT_TRUE(anchor->Child(0)->ActiveInHierarchy());
  }
  EXPECT_LT(collision.bubblePosLeft->localPosition.x, collision.bubblePosRight->localPosition.x);
  // Stops the particles only; the collision still counts as active until its own time is up.
  collision.StopCardPairAnim();
  EXPECT_FALSE(collision.m_Particle->IsPlaying());

  // The bubbles go back after 2 s, the collision after 2.5 s.
  Seconds(2.1f);
  EXPECT_EQ(effects.ActiveCount(), 1u);
  EXPECT_EQ(effects.IdleCount(PlayGameEffectType::CardBubble), bubbles);
  EXPECT_EQ(collision.bubblePosLeft->ChildCount(), 0u);
  // 2.1 s and 0.5 s make 2.6 s, just past the collision's 2.5 s.
  Seconds(0.5f);
  EXPECT_EQ(effects.ActiveCount(), 0u);
  EXPECT_EQ(effects.IdleCount(PlayGameEffectType::PairCardCollision), 5u);
  // The node is switched off, not destroyed, when it goes back, which is why found can still be
  // read here.
  EXPECT_FALSE(found->ActiveInHierarchy());
}

}  // namespace
