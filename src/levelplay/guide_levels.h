#pragma once
// The levels of the tutorial: which level teaches pairs, flowers and
// seasons, and where each power-up is introduced (guided, free) and below
// which it is locked. Nothing of it is stored; the dialogs, the power-up
// buttons and the tutorial all ask here.
#include "framework/data/prop_type.h"

namespace guide_levels {

inline constexpr int kCardPairGuideLevel = 1;
inline constexpr int kNewTargetGuideLevel = 6;
inline constexpr int kSeasonFlowerGuideLevel = 10;
// Switches off the special-tile guides, the tools-panel and home egg guides.
inline constexpr bool kCloseGuide = true;
// Would switch off every guide, the prop locks and the free guided prop.
inline constexpr bool kNewGuideClose = false;

// The level a power-up is introduced on; 0: never guided, never locked.
constexpr int PropsCardGuideLevel(PropType prop) {
  switch (prop) {
    case PropType::HighLight:
      return 2;
    case PropType::Hint:
      return 3;
    case PropType::Frozen:
      return 5;
    case PropType::Shuffle:
      return 7;
    case PropType::BombCard:
      return 12;
    case PropType::AddTime:
      return 15;
    case PropType::LightningCard:
      return 18;
    default:
      return 0;
  }
}

constexpr bool IsCardPairGuideLevel(int level) { return !kNewGuideClose && level == kCardPairGuideLevel; }
constexpr bool IsSeasonFlowerGuideLevel(int level) {
  return !kNewGuideClose && level == kSeasonFlowerGuideLevel;
}
constexpr bool IsPlayBtnClickGuideLevel(int level) { return !kNewGuideClose && level == kCardPairGuideLevel; }
constexpr bool IsEnterPopTargetGuideLevel(int level) {
  return !kNewGuideClose && level == kNewTargetGuideLevel;
}
constexpr bool IsPropsCardGuideLevel(PropType prop, int level) {
  return !kNewGuideClose && PropsCardGuideLevel(prop) != 0 && level == PropsCardGuideLevel(prop);
}
constexpr bool IsLockPropsCard(PropType prop, int level) {
  return !kNewGuideClose && level < PropsCardGuideLevel(prop);
}
constexpr int GetPropsCardUnlockLevel(PropType prop) { return PropsCardGuideLevel(prop); }
// The tools panel always shows and no guide keeps a level out of the streak.
constexpr bool IsGoneToolsUILevel(int level) { return !kCloseGuide && level == 1; }
constexpr bool IsHighLightLevel(int level) { return !kCloseGuide && level == 1; }
constexpr bool HasGuide(int level) {
  return !kCloseGuide && (IsCardPairGuideLevel(level) || IsSeasonFlowerGuideLevel(level));
}

}  // namespace guide_levels
