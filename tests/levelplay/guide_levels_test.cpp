/*
 * Checks the rules that tie guides and power-up locks to level numbers, as plain function calls
 * with no scene. One test runs a table of prop and level pairs through the lock and guide
 * predicates; the other expects the predicates of the switched-off guides to refuse even the
 * levels named for them.
 */
#include <gtest/gtest.h>

#include "levelplay/guide_levels.h"

TEST(GuideLevels, LocksAndFreeLevels) {
  struct Case {
    PropType prop;
    int level;
    bool locked, guided;
  };
  // The guide falls on the unlocking level alone: BombCard is locked at 11, guided at 12 and
  // neither at 13.
  for (Case c : {Case{PropType::BombCard, 11, true, false},
                 {PropType::BombCard, 12, false, true},
                 {PropType::BombCard, 13, false, false},
                 {PropType::Hint, 2, true, false},
                 {PropType::Hint, 3, false, true},
                 {PropType::LightningCard, 18, false, true},
                 {PropType::GoldFishCard, 1, false, false}}) {
    EXPECT_EQ(guide_levels::IsLockPropsCard(c.prop, c.level), c.locked)
        << static_cast<int>(c.prop) << " " << c.level;
    EXPECT_EQ(guide_levels::IsPropsCardGuideLevel(c.prop, c.level), c.guided);
  }
  EXPECT_EQ(guide_levels::GetPropsCardUnlockLevel(PropType::AddTime), 15);
}

// The special-tile and home guides are switched off: no level has them.
TEST(GuideLevels, SwitchedOffGuidesBelongToNoLevel) {
  using namespace guide_levels;
  for (int level : {TurnCardGuideLevel, MultilayerCardGuideLevel, MoveTargetCardGuideLevel,
                    AutoClearTargetCardGuideLevel, AmberCardGuideLevel, CardPairGuideLevel}) {
    // Each level goes through all six predicates, not just its own.
    EXPECT_FALSE(IsTurnCardInGameGuideLevel(level) || IsAutoClearTargetCardInGameGuideLevel(level) ||
                 IsAmberCardInGameGuideLevel(level) || IsMoveTargetCardGuide(level) ||
                 IsMultilayerCardGuide(level) || HasGuide(level))
        << level;
  }
  EXPECT_FALSE(IsHomeObtainEggGuide());
  EXPECT_FALSE(IsHomePlayBtnGuide());
}
