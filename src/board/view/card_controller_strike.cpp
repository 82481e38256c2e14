// Lightning and swap tiles: a struck tile and every tile that pairs with it
// leave pair by pair; a swap tile takes the target's place and identity.
#include <string>

#include "board/view/board_host.h"
#include "board/view/card.h"
#include "board/view/card_constant.h"
#include "board/view/card_controller.h"
#include "board/view/card_group.h"
#include "board/view/elevator.h"
#include "board/view/hint_controller.h"
#include "board/view/prop_card.h"
#include "board/view/special_manager.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace {
constexpr float kPairDelay = 0.1f;
constexpr float kPairDuration = 0.5f;
constexpr float kPropDelay = 0.1f;
constexpr float kPropDuration = 0.25f;
constexpr float kLift = 0.2f;
constexpr float kStrikeScale = 1.3f;
constexpr int kSwapLayer = 25;
constexpr glm::vec3 kHop{-88.f, 174.f, 0.f};
constexpr glm::vec3 kLandHop{-44.f, 35.f, 0.f};
constexpr glm::vec3 kMultiVortex{-50.f, 17.6f, 0.f};
constexpr glm::vec3 kVortex{-17.f, -5.6f, 0.f};
constexpr glm::vec3 kVortexDrift{33.f, -22.f, 0.f};
constexpr float kVortexHold = 0.7f;
// The bolt grows in, stays a moment and shrinks away; it is freed 2 s after
// it shows.
constexpr float kBoltIn = 0.12f;
constexpr float kBoltStay = 0.15f;
constexpr float kBoltOut = 0.2f;
constexpr float kBoltLife = 2.f;
}  // namespace

// The target is struck first and the lightning tile removed second, both within this call. The
// strike's animations and tests run later.
void CardController::TriggerLightningCard(Card& lightning, Card& target) {
  if (!CheckPointCard()) return;
  Host().SendEvent("UseLightningCard", std::to_string(Host().CurrentLevel()));
  if (m_HintController) m_HintController->ResetData(false);
  GetLightningTarget(target);
  // No board test is asked for here; the strike's own paths see to it when they end.
  FindSpecialCard(lightning, true, 0.f, false);
}

// The target's kind picks the path: pair tiles leave with the tiles that match them, single props
// go alone, and other kinds are left as they are.
void CardController::GetLightningTarget(Card& target) {
  if (!target.m_CardData) return;
  SpecialType kind = target.m_CardData->GetSpecialType();
  if (SpecialTypeManager::IsPairCard(kind)) {
    std::vector<DepartedPair> removed;
    if (m_LevelData->LightningTriggerPairCard(*target.m_CardData, removed)) {
      DoLightningCardPair(std::move(removed));
      return;
    }
    // A fruitless strike still spends the tile: the board is tested after it.
    Invoke(0.f, [this] { CheckGameOver(); });
    return;
  }
  if (SpecialTypeManager::IsSingleProp(kind)) DoLightningSinglePropCard(target);
}

void CardController::DoLightningCardPair(std::vector<DepartedPair> pairs) {
  // The records are read again as each pair's turn comes, so they are handed to Keep before the
  // timers start.
  for (auto& pair : pairs) Keep(pair.first), Keep(pair.second);
  auto elevators = UpdateElevatorData(m_LevelData->GetAllElevator());
  auto views = std::make_shared<std::vector<std::pair<Ref<Card>, Ref<Card>>>>();
  for (auto [a, b] : SpecialManager::Instance().GetCardPairList(pairs)) {
    for (Card* c : {a, b})
      if (c) c->SetCardState(CardState::Inactive);
    // Missing views are stored as empty Refs, because the two lists are later consumed front by
    // front and must stay in step.
    views->emplace_back(Ref<Card>(a), Ref<Card>(b));
  }
  auto records = std::make_shared<std::vector<DepartedPair>>(std::move(pairs));
  size_t n = records->size();
  // One mark covers the whole run; only the last pair takes it off.
  m_Pending += 1;
  // Pairs start (0.1 + 0.5) s apart: at 0, 0.6 and 1.2 s for three pairs. A pair's strike also
  // lasts 0.6 s, so one ends as the next begins.
  for (size_t j = 0; j < n; ++j)
    Invoke((kPairDelay + kPairDuration) * j, [this, views, records, elevators] {
      PlayPairLightningAnim(views, records, elevators, kPairDelay, kPairDuration);
    });
}

void CardController::PlayPairLightningAnim(
    std::shared_ptr<std::vector<std::pair<Ref<Card>, Ref<Card>>>> views,
    std::shared_ptr<std::vector<DepartedPair>> records, std::vector<Ref<Elevator>> elevators, float delay,
    float duration) {
  if (views->empty() || records->empty()) return;
  // Each call takes the front pair off both lists, so the timers need no index and the call that
  // empties the lists knows it is the last.
  auto [r1, r2] = views->front();
  DepartedPair record = records->front();
  views->erase(views->begin());
  records->erase(records->begin());
  bool isLastPair = views->empty();
  Card* v1 = r1.TryGet();
  Card* v2 = r2.TryGet();
  Card* card1 = v1 && v1->m_CardData ? RemoveCard(*v1, v1->m_CardData, record.first.Get()) : nullptr;
  // A record without a partner gives no second card, and the pair then counts a single strike.
  Card* card2 =
      v2 && v2->m_CardData && record.second ? RemoveCard(*v2, v2->m_CardData, record.second.Get()) : nullptr;
  bool hasMoveTarget = (record.first && record.first.Get()->GetSpecialType() == SpecialType::MoveTarget) ||
                       (record.second && record.second.Get()->GetSpecialType() == SpecialType::MoveTarget);
  // 0.5 / 3 + 0.1 is about 0.27 s, the moment at which PlayLightningAnim shows the bolt.
  Host().PlayCardContentShake(duration / 3.f + delay);
  Ref<Card> c1(card1), c2(card2);
  // Both strikes end in the same frame; the board is tested once the second
  // has booked its water drop, so a win by this pair keeps every drop.
  auto strikes = std::make_shared<int>(1 + (card2 ? 1 : 0));
  auto pairDone = [this, strikes, isLastPair, elevators] {
    // With two cards the count goes from 2 to 1 and returns, then to 0 and goes on, but only for
    // the last pair.
    if (--*strikes > 0 || !isLastPair) return;
    // Lowered before the test, so this run no longer counts as unfinished work.
    --m_Pending;
    CollectElevator(elevators);
    CheckGameOver();
  };
  auto finish = [this, c1, c2, hasMoveTarget, pairDone] {
    if (hasMoveTarget && m_LevelData) {
      // The positions are read before the views are collected. If the second view is gone the
      // first one's place is used for both.
      glm::vec3 a = c1 ? c1->GetNode().WorldPosition() : glm::vec3(0.f);
      glm::vec3 b = c2 ? c2->GetNode().WorldPosition() : a;
      m_LevelData->FindMoveTargetPair({{a.x, a.y, a.z}, {b.x, b.y, b.z}});
    }
    // The drop starts from the card, so it is booked while the view is still there.
    if (Card* c = c1.TryGet(); c && c->m_CardData && c->m_CardData->HasWaterDrop()) c->CollectWaterDrop();
    SpecialManager::Instance().CollectCard(c1.TryGet());
    pairDone();
  };
  // Without a first card a timer of delay + duration runs finish instead. That is the length of
  // the strike animation, so the pair still ends on time.
  if (card1)
    PlayLightningAnim(*card1, delay, duration, true, finish);
  else
    Invoke(delay + duration, finish);
  // The second strike is silent, so a pair is heard once.
  if (card2)
    PlayLightningAnim(*card2, delay, duration, false, [c2, pairDone] {
      if (Card* c = c2.TryGet(); c && c->m_CardData && c->m_CardData->HasWaterDrop()) c->CollectWaterDrop();
      SpecialManager::Instance().CollectCard(c2.TryGet());
      pairDone();
    });
}

void CardController::DoLightningSinglePropCard(Card& card) {
  // Kept from before the removal; the callback relies on this copy rather than on the view.
  SpecialType kind = card.m_SpecialType;
  CardData* data = card.m_CardData;
  // Recycling is off because the view still has to play the strike; the callback collects it.
  RemoveSpecialCard(card, true, false);
  Elevator* elevator = data ? UpdateElevatorData(m_LevelData->UpdateElevator(*data)) : nullptr;
  Host().PlayCardContentShake(kPropDelay);
  Ref<Card> ref(card);
  Ref<Elevator> lift(elevator);
  ++m_Pending;
  PlayLightningAnim(card, kPropDelay, kPropDuration, true, [this, ref, lift, kind] {
    --m_Pending;
    Card* c = ref.TryGet();
    SpecialManager::Instance().CollectCard(c);
    CollectElevator(lift.TryGet());
    // A struck bomb tests the board once its own bomb has run.
    if (kind != SpecialType::Bomb) CheckGameOver();
    if (c && SpecialTypeManager::IsSingleClickProp(kind)) {
      // TriggerSingleClickProp reads the kind from the card, so it is written back after the view
      // has been collected. Passing true keeps it from removing the tile a second time.
      c->m_SpecialType = kind;
      TriggerSingleClickProp(*c, true);
    }
  });
}

// Lifts the tile, swells it, shows the bolt and shrinks it back, then calls done. The steps take
// delay + duration in all, which callers rely on when they time their own work.
void CardController::PlayLightningAnim(Card& card, float delay, float duration, bool playSound,
                                       std::function<void()> done) {
  Node& node = card.GetNode();
  glm::vec3 target = LiftTarget(card, 1);
  Node* made = Host().ShowLightningParticle(GetNode(), node.WorldPosition());
  // If no particle was made the Ref stays empty, and both the timer and ShowBolt do nothing.
  Ref<Node> bolt = made ? Ref<Node>(*made) : Ref<Node>();
  // Hidden until the tile has swollen; ShowBolt turns it on.
  if (made) made->SetActive(false);
  // Freed 2 s after it shows, even when the strike is cut short.
  Invoke(delay + duration / 3.f + kBoltLife, [bolt] {
    if (bolt) bolt->Destroy();
  });
  // Started outside the sequence, so the lift runs during the opening delay as well.
  tween::LocalMove(node, target, kLift).Ease(Ease::OutQuint);
  auto seq = tween::NewSequence();
  // With 0.1 and 0.5 the bolt shows at about 0.27 s, the tile holds until 0.35 s and is back to
  // size at 0.6 s. With a prop's 0.1 and 0.25 it ends at 0.35 s.
  seq.AppendInterval(delay)
      .Append(tween::Scale(node, kStrikeScale, duration / 3.f))
      .AppendCallback(*this,
                      [this, playSound, bolt] {
                        ShowBolt(bolt);
                        if (playSound) Host().PlaySound("lightning_hit");
                      })
      .AppendInterval(duration / 6.f)
      .Append(tween::Scale(node, 1.f, duration / 2.f))
      .AppendCallback(*this, [done = std::move(done)] {
        // An exception from the callback is logged and goes no further into the tween. The steps
        // of done after the throw are skipped.
        try {
          done();
        } catch (const std::exception& e) {
          logging::Error("{}", e.what());
        }
      });
}

// The strike's bolt shows once its tile has swollen.
void CardController::ShowBolt(Ref<Node> bolt) {
  Node* b = bolt.TryGet();
  if (!b) return;
  b->SetActive(true);
  // Starts from zero so the bolt can grow in. Growing, staying and shrinking take 0.12 + 0.15 +
  // 0.2 = 0.47 s, well before it is freed.
  b->localScale = glm::vec3(0.f);
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(*b, 1.f, kBoltIn).Ease(Ease::OutBack))
      .AppendInterval(kBoltStay)
      .Append(tween::Scale(*b, 0.f, kBoltOut));
}

// The order matters: first the record leaves the model, then the covered cards are redrawn against
// it, then the registry lets the view go. With recycle false the caller must collect the view
// itself later.
void CardController::RemoveSpecialCard(Card& card, bool removeData, bool recycle) {
  if (removeData && card.m_CardData && m_LevelData) m_LevelData->RemoveCardData(*card.m_CardData);
  RefreshCover(card);
  SpecialManager::Instance().FindCard(&card, recycle);
}

void CardController::TriggerSwapCard(Card& swap, Card& target) {
  BoardHost& h = Host();
  h.SendEvent("UseSwapCard", std::to_string(h.CurrentLevel()));
  CardData* s = swap.m_CardData;
  CardData* t = target.m_CardData;
  if (!s || !t || !m_LevelData) return;
  // Read before the two records are exchanged, since the exchange may change what t says about
  // itself.
  bool isMulti = t->GetSpecialType() == SpecialType::Multilayer;
  if (m_HintController) m_HintController->ResetData(false);
  // The exchange comes before the removal: s stays on the board with what it took over, and t is
  // the record that leaves.
  m_LevelData->SwitchTargetCardData(*s, *t);
  CardData* removed = Keep(m_LevelData->RemoveCardData(*t));
  Card* leaving = RemoveCard(target, t, removed);
  auto elevators = UpdateElevatorData(m_LevelData->UpdateElevator(std::vector<CellData*>{s, t}));
  SpecialManager& registry = SpecialManager::Instance();
  // The view for the changed s is built now but faded to nothing at once; EndOfSwapAnim reveals it
  // when the target's view has arrived.
  Card& final = registry.CreateRepeatPosCard(*s, true, false);
  final.FadeHideCard(0.f, 0.f);
  swap.FindCard();
  // Not recycled yet, as the old swap view still carries both swirls of the animation.
  registry.FindCard(&swap, false);
  leaving->SetSelect(true, kSwapLayer, false);
  swap.SetSelect(true, kSwapLayer, false);
  ShowSwapTargetCardAnim(swap, &final, *leaving, isMulti, std::move(elevators));
}

// Moves the target's view to the swap tile's place: it hops up, is drawn in, reappears at the
// other place and lands. The steps add up to 0.5 + 0.3 + 0.3 + 0.2 = 1.3 s.
void CardController::ShowSwapTargetCardAnim(Card& swap, Card* final, Card& leaving, bool isMulti,
                                            std::vector<Ref<Elevator>> elevators) {
  auto* swapView = dynamic_cast<SwapCard*>(&swap);
  if (swapView) swapView->ActiveVortex();
  swap.FadeHideCard(0.f, 0.2f);
  Host().PlaySound("swap_vortex");
  Node& l = leaving.GetNode();
  glm::vec3 p = l.localPosition;
  // The tweens work in the parent's local space, so the swap tile's world position is converted.
  // Without a parent the tile lands where it started.
  glm::vec3 q = l.Parent() ? l.Parent()->WorldToLocal(swap.GetNode().WorldPosition()) : p;
  ++m_Pending;
  auto seq = tween::NewSequence();
  seq.Append(tween::LocalMove(l, p + kHop, 0.5f).Ease(Ease::OutQuint));
  if (swapView && swapView->VortexObj) {
    Node& vortex = *swapView->VortexObj;
    // Join runs this beside the hop, so it adds nothing to the length of the sequence.
    seq.Join(tween::LocalMove(vortex, vortex.localPosition + kVortexDrift, 0.2f));
  }
  seq.Append(tween::Scale(l, 0.1f, 0.3f).Ease(Ease::InQuint))
      .Join(tween::LocalMove(l, p, 0.26f).Ease(Ease::InQuint))
      .AppendCallback(*this,
                      [ref = Ref<Node>(l), q] {
                        // The jump is made while the tile is at a tenth of its size, which hides
                        // the change of place.
                        if (ref) ref->localPosition = q;
                      })
      .Append(tween::LocalMove(l, q + kLandHop, 0.3f).Ease(Ease::OutQuint))
      .Join(tween::Scale(l, 1.f, 0.3f).Ease(Ease::OutQuint))
      .Append(tween::LocalMove(l, q, 0.2f).Ease(Ease::InQuint))
      .AppendCallback(*this,
                      [this, s = Ref<Card>(swap), lv = Ref<Card>(leaving), f = Ref<Card>(final), elevators] {
                        // Lowered before EndOfSwapAnim, which tests the board as its last step.
                        --m_Pending;
                        CollectElevator(elevators);
                        if (auto* sv = dynamic_cast<SwapCard*>(s.TryGet())) sv->CloseVortex();
                        SpecialManager::Instance().CollectCard(s.TryGet());
                        SpecialManager::Instance().CollectCard(lv.TryGet());
                        EndOfSwapAnim(f.TryGet());
                      });
  // A second swirl opens where the target stood and closes as it leaves.
  Node& copy = swap.GetNode().AddChild("VortexCopy");
  // The swirl must not catch clicks meant for the tiles beneath it.
  copy.Add<Image>("board/swap_vortex").raycastTarget = false;
  copy.Get<Image>()->SetNativeSize();
  // The copy is a child of the swap tile but has to stand at the target, so it is placed by world
  // position after being attached.
  copy.SetWorldPosition(l.WorldPosition());
  copy.localPosition += isMulti ? kMultiVortex : kVortex;
  auto swirl = tween::NewSequence();
  // Held for 0.7 s and swollen for 0.1 s, it begins to close at 0.8 s, just as the target has
  // shrunk away. It is gone at 1.1 s, before its parent is collected at 1.3 s.
  swirl.AppendInterval(kVortexHold)
      .Append(tween::Scale(copy, 1.1f, 0.1f))
      .Append(tween::Scale(copy, 0.f, 0.3f))
      .AppendCallback(*this, [ref = Ref<Node>(copy)] {
        if (ref) ref->Destroy();
      });
}

void CardController::EndOfSwapAnim(Card* final) {
  if (!final) return;
  Host().PlaySound("card_crash_and_disappear");
  // Undoes the fade that TriggerSwapCard put on this view when it was created.
  final->ResetCardAlpha();
  final->ShowCardSuccess();
  if (auto* leaf = dynamic_cast<TurnOverCard*>(final)) leaf->ShowCardSuccessForSwap();
  // Comes last, when both old views are collected and the new one is visible.
  CheckGameOver();
}
