#pragma once
// The fish-pond goal: a three-by-two pond that opens once nothing lies on it,
// and the pond fish elsewhere on the board that jump into its slots once
// uncovered. When the last fish has its slot the pond flies to the goal bar.
// The board controller hears their events and drives the animations.
#include <string>
#include <vector>
#include "engine/anim/clip_player.h"

#include "board/view/card.h"

class InPondFish;

class Fishpond : public Card {
 public:
  Ref<Node> m_PufferRect;
  Ref<Node> m_PufferParticle;
  Ref<Node> m_FishContent;
  bool m_IsCollecting = false;
  bool m_IsOpened = false;
  int m_fishPosIndex = 0;
  struct Slot {
    Ref<Node> fish;
    bool shown = false;
  };
  std::vector<Slot> FishList;
  std::vector<Ref<InPondFish>> FishGotPos;

  Fishpond() { m_SpecialType = SpecialType::Fishpond; }
  void Init(CardData& cardData) override;
  void Recycle() override;
  void SelectedCard() override { PlayCoveredAni(); }
  void UpdateCoverUI(bool isInit) override;
  bool IsOpened() const { return m_IsOpened; }
  void InitAllFish(int count);
  Node* GetNextFishPos(InPondFish& fish, int& index);
  bool CheckIsFishHavePos(const InPondFish& fish) const;
  bool IsAllFishCollected() const { return m_fishPosIndex >= int(FishList.size()); }
  void ShowFish(const std::string& colour, bool converted, int index);
  void ShowSplash(glm::vec3 world);
  float FindCard(glm::vec3 targetPos, float scale, std::function<void()> complete);
  using Card::FindCard;

 private:
  void ClearFish();
  void FishContentInit(int count);
};

class InPondFish : public Card {
 public:
  static constexpr const char* SkinName[4] = {"blue", "pink", "red", "violet"};
  static constexpr glm::vec3 offsetRight{-40.f, -40.f, 0.f};
  static constexpr glm::vec3 offsetLeft{35.f, 0.f, 0.f};
  Ref<Node> m_PufferRect;  // the fish that jumps; rebuilt on every set-up
  Ref<ClipPlayer> m_FishAni;
  Ref<Node> m_PufferParticle;
  bool m_IsCollecting = false;
  bool m_IsCollected = false;
  bool m_IsFreeToCollect = false;
  std::string m_FishColor = "blue";
  Ref<Fishpond> m_Fishpond;

  InPondFish() { m_SpecialType = SpecialType::InPondFish; }
  void Init(CardData& cardData) override;
  void Recycle() override;
  void SelectedCard() override { PlayCoveredAni(); }
  void PlayCoveredAni() override;
  void UpdateCoverUI(bool isInit) override;
  void FindCardAnim(Node& slot, std::function<void()> splash, std::function<void(bool)> landing);
  void ConvertFishDirection();
  Fishpond* MyFishpond() const { return m_Fishpond.TryGet(); }

 private:
  void BuildFish();
  void ResetSpine();
};
