#pragma once
// Decides which tiles glow as a hint: the prop hint (a group now and one
// after the next match), the auto-hint after 12 s of idle play, and the fork
// marks of the selected tile's partners. It stands beside the board
// controller and tells the tile views which look to show.
#include <functional>
#include <vector>

#include "board/model/level_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Card;
struct EventInfo;

class HintController : public Component {
 public:
  enum class HintState { None = 0, Hint = 1, AutoHint = 2 };
  static constexpr float kAutoHintSeconds = 12.f;

  void LoadLevel(LevelData* levelData);
  void ResetData(bool pairMulti);
  void SetSelectCard(CardData* cardData);
  void UseHintProp();
  bool UseHint(bool isAutoHint);
  void CheckHintRemain();
  void SetIsPause(bool pause);
  void TryStartAutoHintWait();
  void StopAutoHintWait();
  void RefreshHintState(bool hint, bool pairMulti);
  void CheckSameCard(CardData* cardData, bool isSelect);
  void AutoHintStateChange();
  void AutoForkStateChange();

  HintState State() const { return m_HintState; }
  bool Paused() const { return m_IsPause; }
  bool Waiting() const { return m_AutoHintWait.Running(); }
  std::vector<Card*> HintList() const;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Routine AutoHintWait();
  void SetLeaf(Card& card, bool open);

  LevelData* m_LevelData = nullptr;
  CardData* m_CardData = nullptr;
  HintState m_HintState = HintState::None;
  std::vector<Ref<Card>> m_HintList;
  int m_HintPairNum = 0;
  RoutineHandle m_AutoHintWait;
  bool m_IsPause = false;
  bool m_IsForkHint = false;
};
