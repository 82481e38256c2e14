#pragma once
// The levels of the tutorial: which level teaches pairs, flowers and
// seasons, and where each power-up is introduced (guided, free) and below
// which it is locked. Nothing of it is stored; the dialogs, the power-up
// buttons and the tutorial all ask here.
#include "framework/data/prop_type.h"

namespace guide_levels {

inline constexpr int CardPairGuideLevel = 1;
inline constexpr int NewTargetGuideLevel = 6;
inline constexpr int SeasonFlowerGuideLevel = 10;
// The special-tile guides; all switched off by _closeGuide.
inline constexpr int MultilayerCardGuideLevel = 3;
inline constexpr int MoveTargetCardGuideLevel = 8;
inline constexpr int AutoClearTargetCardGuideLevel = 31;
inline constexpr int AmberCardGuideLevel = 61;
inline constexpr int TurnCardGuideLevel = 0;
// Switches off the special-tile guides, the tools-panel and home egg guides.
inline constexpr bool _closeGuide = true;
// Would switch off every guide, the prop locks and the free guided prop.
inline constexpr bool newGuideClose = false;

// The level a power-up is introduced on; 0: never guided, never locked.
constexpr int PropsCardGuideLevelMap(PropType prop) {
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

constexpr bool IsCardPairGuideLevel(int level) { return !newGuideClose && level == CardPairGuideLevel; }
constexpr bool IsSeasonFlowerGuideLevel(int level) {
  return !newGuideClose && level == SeasonFlowerGuideLevel;
}
constexpr bool IsPlayBtnClickGuideLevel(int level) { return !newGuideClose && level == CardPairGuideLevel; }
constexpr bool IsEnterPopTargetGuideLevel(int level) {
  return !newGuideClose && level == NewTargetGuideLevel;
}
constexpr bool IsPropsCardGuideLevel(PropType prop, int level) {
  return !newGuideClose && PropsCardGuideLevelMap(prop) != 0 && level == PropsCardGuideLevelMap(prop);
}
constexpr bool IsLockPropsCard(PropType prop, int level) {
  return !newGuideClose && level < PropsCardGuideLevelMap(prop);
}
constexpr int GetPropsCardUnlockLevel(PropType prop) { return PropsCardGuideLevelMap(prop); }
// The tools panel always shows and no guide keeps a level out of the streak.
constexpr bool IsGoneToolsUILevel(int level) { return !_closeGuide && level == 1; }
constexpr bool IsHighLightLevel(int level) { return !_closeGuide && level == 1; }
constexpr bool IsTurnCardInGameGuideLevel(int level) { return !_closeGuide && level == TurnCardGuideLevel; }
constexpr bool IsAutoClearTargetCardInGameGuideLevel(int level) {
  return !_closeGuide && level == AutoClearTargetCardGuideLevel;
}
constexpr bool IsAmberCardInGameGuideLevel(int level) { return !_closeGuide && level == AmberCardGuideLevel; }
constexpr bool IsMoveTargetCardGuide(int level) { return !_closeGuide && level == MoveTargetCardGuideLevel; }
constexpr bool IsMultilayerCardGuide(int level) { return !_closeGuide && level == MultilayerCardGuideLevel; }
constexpr bool HasGuide(int level) {
  return !_closeGuide &&
         (IsCardPairGuideLevel(level) || IsSeasonFlowerGuideLevel(level) ||
          IsTurnCardInGameGuideLevel(level) || IsAutoClearTargetCardInGameGuideLevel(level) ||
          IsAmberCardInGameGuideLevel(level) || IsMoveTargetCardGuide(level) || IsMultilayerCardGuide(level));
}
// The home screen's egg guide waits on its stored flag; switched off here.
bool IsHomeObtainEggGuide();
// The home play-button guide is never started.
constexpr bool IsHomePlayBtnGuide() { return false; }

}  // namespace guide_levels
