#pragma once
// The fixed-face tiles: the six prop tiles (bomb, hint, gold fish, lightning,
// add-time, swap), the goal tile and the turn-over tile with its leaf. Their
// face and background are drawn by their template; the registry pools them.
#include <utility>

#include "board/view/common_card.h"
#include "engine/anim/clip_player.h"

class PropCard : public CommonCard {
 public:
  Ref<Node> m_ChangeParticle;
  void UpdateBG() override {}
  void RefreshAutoHintState(bool isHint) override { RefreshHintState(isHint, false); }
  // A plain tile has just turned into this prop.
  void PlayChangePropAni();
};

class BombCard : public PropCard {
 public:
  BombCard() { m_SpecialType = SpecialType::Bomb; }
};
class HintCard : public PropCard {
 public:
  HintCard() { m_SpecialType = SpecialType::Hint; }
};
class GoldFishCard : public PropCard {
 public:
  GoldFishCard() { m_SpecialType = SpecialType::GoldFish; }
};
class LightningCard : public PropCard {
 public:
  LightningCard() { m_SpecialType = SpecialType::Lightning; }
};
class AddTimeCard : public PropCard {
 public:
  AddTimeCard() { m_SpecialType = SpecialType::AddTime; }
};

class SwapCard : public PropCard {
 public:
  Ref<Node> VortexObj;
  SwapCard() { m_SpecialType = SpecialType::Swap; }
  void Init(CardData& cardData) override;
  void UpdateUI(bool isInit) override;
  void RefreshSelectState(bool isSelect) override;
  void ActiveVortex();
  void CloseVortex();
  void SwitchCardState(Card& finalCard, Card& card) { std::swap(finalCard.m_CardState, card.m_CardState); }

 private:
  tween::Tween m_Spin;
};

class TargetCard : public CommonCard {
 public:
  TargetCard() { m_SpecialType = SpecialType::Target; }
  void UpdateBG() override {}
};

class TurnOverCard : public CommonCard {
 public:
  static constexpr float kLeafTimeScale = 4.f;  // every leaf clip plays four times faster
  Ref<Node> m_Leaf;
  Ref<ClipPlayer> m_LeafAni;
  TurnOverCard() { m_SpecialType = SpecialType::TurnOverTarget; }
  void ShowCardSuccess() override;
  void FindCard() override;
  void Recycle() override;
  void UpdateLeafUI();
  void ShowCardSuccessForSwap();
  void InitLeaf(bool isShow);
};
