#pragma once
// The board of the level scene: turns the board model of one level into tile
// views and the player's taps into moves (selection, pairs, prop tiles, swap
// and lightning, special-tile collection, elevators, fitting, the no-move
// reaction and the loss). The level controller owns the scene and calls the
// public operations below; the board calls the level controller back for
// state, clock and win/loss.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "board/model/level_data.h"
#include "board/view/enter_ani_type.h"
#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Card;
class CardGroup;
class CardEnterAnim;
class HintController;
class Elevator;
class BoardHost;
struct EventInfo;

class CardController : public Component {
 public:
  // --- wiring (set by the level scene's template) ---
  // The level around the board: state, clock, win and loss, camera, sound.
  std::shared_ptr<BoardHost> host;
  Ref<::CardEnterAnim> EnterAnim;
  Ref<HintController> m_HintController;

  // --- level life (set-up, taps and the game-over test) ---
  // Builds the model and the views of a level; gives its goals in goal order.
  std::vector<std::shared_ptr<TargetData>> OnLoad(std::shared_ptr<const GameLevel> level);
  // Play begins after the deal-in: booster tiles (with hasProp), moving
  // goals, then the first game-over test.
  void GameStart(bool hasProp);
  // True when a reaction to a won or dead board was started.
  bool CheckGameOver();
  bool CanShuffle() const;
  void DoDieAnim(bool isNoTarget);
  int GetRemainCount() const;
  // Deals the tiles in after a re-deal, then reports "GameCardEnterOver".
  void CardEnterAnim(EnterAniType type);
  void CardExitAnim(std::function<void()> done);
  HintController* MHintController() const { return m_HintController.TryGet(); }
  // Takes a view off the board after the model removed `removed`; gives the
  // view that leaves (a new one for a face taken off a multilayer tile).
  Card* RemoveCard(Card& card, CardData* data, CardData* removed);

  // --- props and re-deals ---
  bool UseShuffleProp(bool revive);
  bool UseBombProp(int findCount);
  void UsePropHint();
  void UseAddCardRevive();
  void AddCardRevive();

  // --- fitting and the level-end clearing ---
  void SetScaleAndPosition(bool anim);
  float PrepareSettleAccountAnims();
  void ImmediatelearCard();
  bool IsClearCardIng = false;

  // The model of the running level, or null before the first load.
  LevelData* GetLevelData() const { return m_LevelData.get(); }
  CardGroup* GetCardGroup() const { return m_CardGroup.TryGet(); }
  Card* SelectedCard() const { return m_SelectedCard.TryGet(); }
  BoardHost& Host() const;
  // Nothing animates that will still change the board or the level's state.
  bool Settled() const;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Taps (card_controller_taps.cpp).
  void OnSelectedCard(const EventInfo& e);
  void ClickCoveredCard(const EventInfo& e);
  void SelectCard(Card& card);
  void RefreshSelectState(bool isSelect);
  void ClearSelectedCard(bool openLeaf);
  void UnselectedCard();
  void SetClickCoverCardNum(bool isAdd);
  void ShowOrHideLightFx(bool show);
  void HighlightStateChange();
  bool CheckPointCard() const;
  void KillCoveredAni();

  // Set-up (card_controller.cpp).
  void ResetLevel();
  void CreateLevel();
  void InitCardParent();
  void InitFishpondData();
  void RecoverUIAndCardRaycast();
  void ReactToNoMove(bool isNoTarget);
  void RetestNoMove();
  void AutoBomb();
  void DeadBoard();
  void RunPendingTest();
  bool TapsAllowed() const;

  // Matching (card_controller_match.cpp).
  void MatchPair(Card& first, Card& second);
  std::pair<Card*, Card*> RemovePairCard(Card& first, Card& second, bool& pairMulti);
  void NewDoMatchPair(Card& first, Card& second, std::function<void()> complete,
                      std::function<void()> startUp);
  void DoMatchPair(Card& card, float shrink, std::function<void()> complete, std::function<void()> startUp);
  void DoMatchPair(Card& first, Card& second, std::function<void()> complete, std::function<void()> startUp) {
    NewDoMatchPair(first, second, std::move(complete), std::move(startUp));
  }
  void DoMatchPair(Card& first, Card& second, float shrink, std::function<void()> complete,
                   std::function<void()> startUp);
  glm::vec3 LiftTarget(Card& card, int height) const;
  void MatchPairStartUp(bool isGameOver, bool isComplete, bool isFailure, bool isNoTarget);
  void MatchPairComplete(bool gameOver, bool isComplete);
  void Vibrate();
  void ShowBubble(Card& card);

  // Props (card_controller_props.cpp).
  void TriggerSingleClickProp(Card& card, bool isDelay);
  void UseBombCard();
  void UseHintCard();
  void UseAddTimeCard();
  void PlayBombPair(std::vector<DepartedPair> pairs, std::vector<Ref<Elevator>> elevators);
  void PlayOneBombPair(const DepartedPair& pair, std::vector<Ref<Elevator>> elevators, bool isLast);
  void ReplacePropCards();
  void ReplacePropCards(const std::vector<Card*>& cards);
  void FinishShuffle(bool revive);
  void SettleArrivals();

  // Lightning and swap (card_controller_strike.cpp).
  void TriggerLightningCard(Card& lightning, Card& target);
  void GetLightningTarget(Card& target);
  void DoLightningCardPair(std::vector<DepartedPair> pairs);
  void PlayPairLightningAnim(std::shared_ptr<std::vector<std::pair<Ref<Card>, Ref<Card>>>> views,
                             std::shared_ptr<std::vector<DepartedPair>> records,
                             std::vector<Ref<Elevator>> elevators, float delay, float duration);
  void DoLightningSinglePropCard(Card& card);
  void ShowBolt(Ref<Node> bolt);
  void PlayLightningAnim(Card& card, float delay, float duration, bool playSound, std::function<void()> done);
  void RemoveSpecialCard(Card& card, bool removeData, bool recycle);
  void TriggerSwapCard(Card& swap, Card& target);
  void ShowSwapTargetCardAnim(Card& swap, Card* final, Card& leaving, bool isMulti,
                              std::vector<Ref<Elevator>> elevators);
  void EndOfSwapAnim(Card* final);

  // Special tiles and elevators (card_controller_special.cpp).
  void CollectAutoTargetCard(const EventInfo& e);
  void CollectMultilayerCard(const EventInfo& e);
  void CollectInPondFish(const EventInfo& e);
  void CollectInPondFish(Card& fish);
  void CollectFishpond(const EventInfo& e);
  void OpenFishpond(const EventInfo& e);
  void ChangeMoveTarget(const EventInfo& e);
  void FindSpecialCard(Card& card, bool removeData, float delayTime, bool checkGameOver);
  std::vector<Ref<Elevator>> MoveElevatorData();
  void MoveElevator(const std::vector<Ref<Elevator>>& views);
  std::vector<Ref<Elevator>> UpdateElevatorData(const std::vector<ElevatorData*>& records);
  Elevator* UpdateElevatorData(ElevatorData* record);
  void CollectElevator(const std::vector<Ref<Elevator>>& views);
  void CollectElevator(Elevator* view);
  void RefreshCover(Card& card);
  void RefreshCover(const ElevatorData& record);
  void CreateWaterDrop(const std::vector<CardData*>& records);
  // The tiles that took a drop from a tile turned prop show it.
  void ShowMovedDrops(const std::vector<CardData*>& records);

  // Board-wide animations (card_controller_board.cpp).
  void DoUndulationAnim(float delayTime);
  Routine PlayCardCompleteAni(std::vector<Ref<Card>> cards, float interval);
  Routine ImmediatelearCardCor(std::vector<Ref<Card>> cards);
  void OneCardBubbleWithScoreAnim(Card& card);

  Ref<Card> m_SelectedCard;
  Ref<CardGroup> m_CardGroup;
  Ref<Node> m_CardAniContent;
  std::unique_ptr<LevelData> m_LevelData;
  tween::Sequence m_CoveredAni;
  // Set while a collected goal tile flies to the goal bar; `m_Flights`
  // counts overlapping flights, so that the first landing does not clear it
  // while another goal is still in the air.
  bool hasFlyTarget = false;
  int m_Flights = 0;
  int clickCoverCardNum = 0;
  float aniScale = 1.2f;
  RoutineHandle ClearCardCor;
  // Locks that the running re-deal or bomb holds, so that the end of a
  // match started before it cannot hand the board back early.
  bool m_ShuffleRunning = false;
  int m_BombsRunning = 0;
  // A no-move test that arrived while a shuffle or bomb ran.
  bool m_TestPending = false;
  // The automatic bomb is asking; a bomb with nothing to remove then does
  // not test again (the reaction decides what follows).
  bool m_InNoMoveReaction = false;
  // Flights, strikes and swaps still under way.
  int m_Pending = 0;
  // Faces taken off multilayer tiles: their views show these records.
  std::vector<std::shared_ptr<CardData>> m_Layers;
  CardData* Keep(const DepartedCard& departed);
  // A goal is in the air or about to leave (a multilayer tile whose last
  // face has gone): a win waits for its landing, which tests the board.
  bool GoalsUnderWay() const;
  // The board can never move again: its loss sells no revive.
  bool m_DeadForGood = false;
};
