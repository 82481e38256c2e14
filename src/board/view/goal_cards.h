#pragma once
// The goal tiles with a character of their own: the moving goal (a fish that
// swims to the next pair), the multilayer tile (a stack of faces under ice,
// peeled one match at a time) and the puffer (collects itself once nothing
// covers it). They tell the board controller through the bus when a goal is
// ready; the registry pools them.
#include "board/model/target_data.h"
#include "board/view/common_card.h"
#include "engine/anim/clip_player.h"

struct EventInfo;

class MoveTargetCard : public CommonCard {
 public:
  static constexpr glm::vec3 StartPos{33.2f, -8.67f, 0.f};
  static constexpr float DefaultAniTime = 0.2f, OutTime = 0.333f, OutMoveTime = 0.533f, InTime = 3.f,
                         ClickTime = 3.f;
  Ref<Node> m_IceParent;
  Ref<Node> m_MoveTargetRect;  // the fish
  Ref<ClipPlayer> m_FishAni;
  Ref<Node> m_Particle;
  bool m_IsMoveAni = false;

  MoveTargetCard() { m_SpecialType = SpecialType::MoveTarget; }
  void Init(CardData& cardData) override;
  void SelectedCard() override;
  void FindCard() override;
  void Recycle() override;
  void UpdateBG() override {}
  void ShowCard();
  void ShowBeginAni();
  void ShowMoveAni(const MoveTargetData& data);
  // Finishes an arrival under way at once (before a re-deal or a removal).
  void Settle();

 private:
  void PlayEnterAni(const EventInfo& info);
  void Splash();
  void Listen(bool on);
  void InitAni(bool isInit);
  void RepeatCard();
  void ShowLayer(bool isShow);
  void AppendLanding(bool withSound);
  void PlayFish(const char* clip, bool loop = false);
  void ClearSpine();
  tween::Sequence m_ShowAni;
  bool m_Listening = false;
};

class MultilayerCard : public CommonCard {
 public:
  static constexpr float m_OpenSpeed = 3.f;
  Ref<Image> m_Ice;
  Ref<ClipPlayer> m_IceAni;  // the cover's clips, named by stage
  int m_ValueCount = 0;
  // Raised once per tile when its last face leaves (two quick peels must not
  // announce it twice).
  bool m_Announced = false;

  MultilayerCard() { m_SpecialType = SpecialType::Multilayer; }
  void Init(CardData& cardData) override;
  void UpdateUI(bool isInit) override;
  void ShowCardSuccess() override;
  void PlayOpenAni();
  void UpdateMultiValue();
  // Its last face has gone and its flight to the goal bar has not begun.
  bool AboutToLeave() const { return m_ValueCount <= 0 && !m_Announced; }
  float FindCard(glm::vec3 targetPos, float scale, std::function<void()> complete);
  using CommonCard::FindCard;

 private:
  void PlayFindAni();
  void UpdateValue();
  void PlayIce(const std::string& clip, float speed, bool loop = false);
  int Stage() const { return 4 - m_ValueCount; }
  int m_PendingPeels = 0;
};

class AutoClearTargetCard : public Card {
 public:
  Ref<Node> m_PufferRect;  // the octopus, which flies to the goal bar
  Ref<Node> m_PufferParticle;
  Ref<ClipPlayer> m_ShellAni;
  bool m_IsCollecting = false;

  AutoClearTargetCard() { m_SpecialType = SpecialType::AutoClearTarget; }
  void Init(CardData& cardData) override;
  void UpdateCoverUI(bool isInit) override;
  void PlayCoveredAni() override;
  void SelectedCard() override {}
  float FindCard(glm::vec3 targetPos, float scale, std::function<void()> complete);
  using Card::FindCard;
};
