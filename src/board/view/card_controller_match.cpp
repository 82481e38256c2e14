// Pair matching: the model removes the pair at the tap, the outcome is
// fixed then, and the two views jump apart, meet, burst and vanish.
#include "board/view/board_host.h"
#include "board/view/card.h"
#include "board/view/card_constant.h"
#include "board/view/card_controller.h"
#include "board/view/card_group.h"
#include "board/view/elevator.h"
#include "board/view/hint_controller.h"
#include "board/view/play_effect_manager.h"
#include "board/view/special_manager.h"
#include "engine/core/random.h"
#include "framework/core/event_manager.h"
#include "framework/data/quest_report.h"

namespace {
constexpr float kJumpOut = 500.f;
constexpr float kJumpTime = 0.2f;
constexpr float kSlideTime = 0.18f;
constexpr float kPause = 0.05f;
constexpr float kShrinkTime = 0.0704f;
constexpr float kRiseTime = 0.3f;
constexpr float kNoMoveDelay = 0.5f;
constexpr int kGoldFishMin = 30;
constexpr int kGoldFishMax = 35;
constexpr int kFirstMatches = 5;
constexpr const char* kMatchPref = "MatchPair";
}  // namespace

// The model is final before anything moves: the pair is removed, the elevators advance, and the
// outcome is read from that board. The animation callbacks carry this outcome as copies and do not
// compute it again.
void CardController::MatchPair(Card& s, Card& t) {
  BoardHost& h = Host();
  SetClickCoverCardNum(false);
  h.OnSecondSelectedCard(t);
  // The selection and the covered-tile animation are ended before the views change hands, since
  // the tile that leaves may be a new view.
  ClearSelectedCard(false);
  KillCoveredAni();
  bool pairMulti = false;
  auto [first, second] = RemovePairCard(s, t, pairMulti);
  // Comes before the game-over test, because the elevator step changes which tiles can be matched.
  auto elevators = MoveElevatorData();
  bool isComplete = false, isFailure = false, isNoTarget = false;
  bool isGameOver = m_LevelData->CheckGameOver(isComplete, isFailure, isNoTarget);
  if (m_HintController) m_HintController->ResetData(pairMulti);
  int n = h.GetPrefInt(kMatchPref, 0);
  // The count stops at five: n = 0 sends the first event and stores 1, n = 4 sends the other and
  // stores 5, and from then on the block is skipped.
  if (n <= kFirstMatches - 1) {
    h.SetPrefInt(kMatchPref, n + 1);
    if (n == 0) h.SendEvent("FirstMatchPair");
    if (n == kFirstMatches - 1) h.SendEvent("FiveMatchPair");
  }
  // Read now, because both views are back in their pools when the completion callback runs.
  bool goldFish = first->m_SpecialType == SpecialType::GoldFish;
  // Keeps Settled false until the completion callback lowers it, so each path that raises this
  // count needs an end that lowers it.
  ++m_Pending;
  NewDoMatchPair(
      *first, *second,
      [this, isGameOver, isComplete, goldFish] {
        --m_Pending;
        MatchPairComplete(isGameOver, isComplete);
        if (!goldFish) return;
        int amount = Random::Shared().Range(kGoldFishMin, kGoldFishMax + 1);
        Host().AddDiamond(amount);
        Host().OpenCoinFly(amount);
      },
      [this, elevators, isGameOver, isComplete, isFailure, isNoTarget] {
        MoveElevator(elevators);
        MatchPairStartUp(isGameOver, isComplete, isFailure, isNoTarget);
      });
}

std::pair<Card*, Card*> CardController::RemovePairCard(Card& first, Card& second, bool& pairMulti) {
  CardData* a = first.m_CardData;
  CardData* b = second.m_CardData;
  // The types are read before PairCard changes the records.
  pairMulti =
      a->GetSpecialType() == SpecialType::Multilayer || b->GetSpecialType() == SpecialType::Multilayer;
  DepartedPair removed = m_LevelData->PairCard(*a, *b, 1);
  Card* l1 = RemoveCard(first, a, Keep(removed.first));
  Card* l2 = RemoveCard(second, b, Keep(removed.second));
  // These may be other views than the ones passed in, when a face came off a multilayer tile, so
  // the caller must animate these two.
  return {l1, l2};
}

void CardController::ShowBubble(Card& card) {
  PlayEffectManager::Instance().ShowCardBubble(card.GetNode().WorldPosition());
}

void CardController::NewDoMatchPair(Card& first, Card& second, std::function<void()> complete,
                                    std::function<void()> startUp) {
  Node& n1 = first.GetNode();
  Node& n2 = second.GetNode();
  // Both local positions are mixed into one midpoint, which works only under parents with the same
  // transform, as InitCardParent sets up. They are read before startUp, which may move elevators.
  glm::vec3 p1 = n1.localPosition, p2 = n2.localPosition;
  float xmin = std::min(p1.x, p2.x), xmax = std::max(p1.x, p2.x);
  float ymid = (p1.y + p2.y) / 2.f;
  // Half the width of an enlarged tile: placed this far left and right of the middle, the two
  // tiles touch edge to edge.
  float h = CardConstant::CardWidth * aniScale / 2.f;
  if (startUp) startUp();
  bool hasMoveTarget = first.m_SpecialType == SpecialType::MoveTarget;
  if (SpecialTypeManager::IsPairCard(first.m_SpecialType)) QuestReport::Record(QuestType::CardPair, 1);
  // The left tile jumps left and the right one right, so they do not cross. With equal x the first
  // counts as left.
  bool firstLeft = n1.WorldPosition().x <= n2.WorldPosition().x;
  Card& L = firstLeft ? first : second;
  Card& R = firstLeft ? second : first;
  L.GetNode().SetAsLastSibling();
  R.GetNode().SetAsLastSibling();
  Ref<Card> lRef(L), rRef(R), fRef(first), sRef(second);
  float mid = (p1.x + p2.x) / 2.f;
  // For tiles at x 100 and 300, the jump goes out to -400 and 800, then both slide back to meet
  // around 200. The steps take 0.2 + 0.18 + 0.05 + 0.07 s, so complete runs about half a second
  // after startUp.
  auto seq = tween::NewSequence();
  seq.Append(tween::Jump(L.GetNode(), {xmin - kJumpOut, ymid, 0.f}, 1.f, 1, kJumpTime))
      .Join(tween::Jump(R.GetNode(), {xmax + kJumpOut, ymid, 0.f}, 1.f, 1, kJumpTime))
      .Join(tween::Scale(L.GetNode(), aniScale, kJumpTime))
      .Join(tween::Scale(R.GetNode(), aniScale, kJumpTime))
      .Append(tween::LocalMove(R.GetNode(), {mid + h, ymid, 0.f}, kSlideTime).Ease(Ease::InQuint))
      .Join(tween::LocalMove(L.GetNode(), {mid - h, ymid, 0.f}, kSlideTime).Ease(Ease::InQuint))
      .AppendCallback(*this,
                      [this, lRef, rRef] {
                        Vibrate();
                        // Each view is looked up again, because it may have gone while the tiles
                        // were moving.
                        for (const Ref<Card>& r : {lRef, rRef})
                          if (Card* c = r.TryGet(); c && c->m_CardData && c->m_CardData->HasWaterDrop())
                            c->CollectWaterDrop();
                        Host().PlaySound("match_pair");
                        for (const Ref<Card>& r : {lRef, rRef})
                          if (Card* c = r.TryGet()) ShowBubble(*c);
                      })
      .AppendCallback(*this,
                      [this, lRef, rRef, fRef, sRef, hasMoveTarget] {
                        // The pivots move without shifting the tiles, so that the shrink below
                        // draws the right tile to its left edge and the left tile to a point near
                        // its right side.
                        if (Card* l = lRef.TryGet()) l->GetNode().SetPivotKeepPlace({0.72f, 0.5f});
                        if (Card* r = rRef.TryGet()) r->GetNode().SetPivotKeepPlace({0.f, 0.5f});
                        // The goal pair needs both world positions, so it is reported while the
                        // views still exist, before the last step collects them.
                        if (hasMoveTarget && fRef && sRef && m_LevelData) {
                          glm::vec3 a = fRef->GetNode().WorldPosition(), b = sRef->GetNode().WorldPosition();
                          m_LevelData->FindMoveTargetPair({{a.x, a.y, a.z}, {b.x, b.y, b.z}});
                        }
                      })
      .AppendInterval(kPause)
      .Append(tween::Scale(L.GetNode(), 0.5f, kShrinkTime))
      .Join(tween::Scale(R.GetNode(), 0.5f, kShrinkTime))
      .AppendCallback(*this, [lRef, rRef, complete] {
        // The views go back first, so complete and the MATCH_PAIR listeners find them already off
        // the board. Complete runs even if a view was lost on the way.
        for (const Ref<Card>& r : {lRef, rRef})
          if (Card* c = r.TryGet()) SpecialManager::Instance().CollectCard(c);
        if (complete) complete();
        EventManager::Instance().TriggerEvent(events::MATCH_PAIR);
      });
}

// One tile rises two layers above its column, bursts and shrinks away.
void CardController::DoMatchPair(Card& card, float shrink, std::function<void()> complete,
                                 std::function<void()> startUp) {
  Node& node = card.GetNode();
  node.SetAsLastSibling();
  // Worked out once, before the sequence starts, so the tile aims at the place its column had at
  // the call.
  glm::vec3 target = LiftTarget(card, 2);
  Ref<Card> ref(card);
  auto seq = tween::NewSequence();
  seq.AppendCallback(*this,
                     [this, ref] {
                       // Ends movement begun elsewhere on the tile, which would otherwise compete
                       // with the rise.
                       if (ref) tween::Kill(ref->GetNode());
                       Host().PlaySound("single_card_bubble_crush");
                     })
      .Append(tween::LocalMove(node, target, kRiseTime).Ease(Ease::InOutSine))
      .Join(tween::Scale(node, 1.2f, kRiseTime))
      .AppendCallback(*this,
                      [this, ref, startUp] {
                        if (ref) ShowBubble(*ref);
                        // Runs at the burst, 0.3 s in, whereas NewDoMatchPair calls its startUp at
                        // once.
                        if (startUp) startUp();
                      })
      .Append(tween::Scale(node, 0.f, shrink))
      .AppendCallback(*this, [ref, complete] {
        SpecialManager::Instance().CollectCard(ref.TryGet());
        if (complete) complete();
        EventManager::Instance().TriggerEvent(events::MATCH_PAIR);
      });
}

// The local position, in the card's own parent, of its column `height`
// layers above its highest live coverer.
glm::vec3 CardController::LiftTarget(Card& card, int height) const {
  Node& node = card.GetNode();
  // Without a record, a parent or a card group there is no column to measure, so the tile's own
  // position is returned and it bursts where it is.
  if (!card.m_CardData || !node.Parent() || !m_CardGroup) return node.localPosition;
  glm::vec3 lift = CardConstant::GetCardPos(card.m_CardData->GetTopActiveCardOfThis(height));
  // GetCardPos gives a place in the card group's space; going through world space makes it valid
  // for a tile that hangs under another parent.
  return node.Parent()->WorldToLocal(m_CardGroup->GetNode().LocalToWorld(lift));
}

// A pair that rises in place, bursts and shrinks away.
void CardController::DoMatchPair(Card& first, Card& second, float shrink, std::function<void()> complete,
                                 std::function<void()> startUp) {
  // Taken from the record now and kept as a copy, since the burst comes later and the view may
  // show something else by then.
  bool hasMoveTarget = first.m_CardData && first.m_CardData->GetSpecialType() == SpecialType::MoveTarget;
  bool firstLeft = first.GetNode().localPosition.x <= second.GetNode().localPosition.x;
  Card& L = firstLeft ? first : second;
  Card& R = firstLeft ? second : first;
  // Only the right tile is raised to the end of the draw order, so it lies over the left one where
  // they overlap.
  R.GetNode().SetAsLastSibling();
  Ref<Card> lRef(L), rRef(R), fRef(first), sRef(second);
  auto seq = tween::NewSequence();
  seq.AppendCallback(*this,
                     [this, lRef, rRef] {
                       for (const Ref<Card>& r : {lRef, rRef})
                         if (r) tween::Kill(r->GetNode());
                       Host().PlaySound("single_card_bubble_crush");
                     })
      .Append(tween::LocalMove(L.GetNode(), LiftTarget(L, 2), kRiseTime).Ease(Ease::InOutSine))
      .Join(tween::LocalMove(R.GetNode(), LiftTarget(R, 2), kRiseTime).Ease(Ease::InOutSine))
      .Join(tween::Scale(L.GetNode(), 1.2f, kRiseTime))
      .Join(tween::Scale(R.GetNode(), 1.2f, kRiseTime))
      .AppendCallback(*this,
                      [this, lRef, rRef, hasMoveTarget, startUp] {
                        for (const Ref<Card>& r : {lRef, rRef})
                          if (Card* c = r.TryGet()) ShowBubble(*c);
                        // Both views must still exist, as the moving goals receive the two
                        // positions as a pair; with one missing the report is dropped.
                        if (hasMoveTarget && lRef && rRef && m_LevelData) {
                          glm::vec3 a = lRef->GetNode().WorldPosition(), b = rRef->GetNode().WorldPosition();
                          m_LevelData->FindMoveTargetPair({{a.x, a.y, a.z}, {b.x, b.y, b.z}});
                        }
                        if (startUp) startUp();
                        // The vibration follows the burst by 0.1 s and does not hold up the
                        // shrink.
                        Invoke(0.1f, [this] { Vibrate(); });
                      })
      .Append(tween::Scale(L.GetNode(), 0.f, shrink))
      .Join(tween::Scale(R.GetNode(), 0.f, shrink))
      .AppendCallback(*this, [fRef, sRef, complete] {
        SpecialManager::Instance().CollectCard(fRef.TryGet());
        SpecialManager::Instance().CollectCard(sRef.TryGet());
        if (complete) complete();
        EventManager::Instance().TriggerEvent(events::MATCH_PAIR);
      });
}

void CardController::Vibrate() { Host().Vibrate(); }

// Acts on the outcome fixed at the tap. A win is only marked here and is reported by
// MatchPairComplete, when the tiles have met and vanished.
void CardController::MatchPairStartUp(bool isGameOver, bool isComplete, bool isFailure, bool /*isNoTarget*/) {
  BoardHost& h = Host();
  if (h.GetGameState() == GameState::GameOver) return;
  if (!isGameOver) {
    if (m_HintController) m_HintController->CheckHintRemain();
    return;
  }
  if (isComplete) {
    h.SetComplete();
    return;
  }
  // The delay is about as long as the pair animation, so the reaction does not cut into it.
  if (isFailure) Invoke(kNoMoveDelay, [this] { RetestNoMove(); });
}

// The no-move reaction looks at the board again when it runs: the level may
// be over, or a shuffle or bomb may have begun meanwhile.
void CardController::RetestNoMove() {
  if (!CheckPointCard()) return;
  if (m_ShuffleRunning || m_BombsRunning > 0) {
    // RunPendingTest picks this up when the shuffle and the last bomb have ended.
    m_TestPending = true;
    return;
  }
  // Tests afresh instead of using the flags from the tap, which may no longer fit the board.
  CheckGameOver();
}

void CardController::MatchPairComplete(bool gameOver, bool isComplete) {
  BoardHost& h = Host();
  // A match releases only its own lock: a shuffle or bomb begun since keeps its own.
  h.OnMatchCard(gameOver);
  if (h.GetGameState() != GameState::GameOver) {
    // With both under way the shuffle's state takes precedence. A board already over is left
    // alone, so a late match cannot reopen it.
    if (m_ShuffleRunning)
      h.SetState(GameState::Shuffle);
    else if (m_BombsRunning > 0)
      h.SetState(GameState::Lock);
  }
  // The win is reported once, whichever path saw it first.
  if (isComplete && h.GetGameState() != GameState::GameOver) {
    h.SetComplete();
    if (!GoalsUnderWay()) {
      // Saved before GameSuccess, the same order as in CheckGameOver. While a goal is still moving
      // both calls are skipped here.
      h.SaveRemains(m_LevelData->GetRemainCount());
      h.GameSuccess();
    }
  }
  // Refits only while play goes on. The outcome from the tap and the current state are both asked,
  // since another path may have ended the level during the animation.
  if (!gameOver && h.GetGameState() != GameState::GameOver) SetScaleAndPosition(true);
}
