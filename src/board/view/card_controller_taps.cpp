// Taps on the board: the decision table for free tiles, covered taps and
// their shake, the selection and the lightning glow.
#include "board/view/board_host.h"
#include "board/view/card.h"
#include "board/view/card_controller.h"
#include "board/view/hint_controller.h"
#include "board/view/prop_card.h"
#include "board/view/special_manager.h"
#include "framework/core/event_manager.h"
#include "framework/core/extension_method.h"
#include "framework/data/prop_type.h"

namespace {
// RefreshSelectState and ClearSelectedCard pass this same value to SetSelect, both when raising a
// tile and when lowering it.
constexpr int kSelectedLayer = 20;
constexpr float kShakeSeconds = 0.6f;
constexpr float kShakeRange = 30.f;
constexpr float kShakeWeaken = 0.25f;
constexpr int kFlashlightNudgeAt = 3;

// Gives null both when the event carries no Card* and when the pointer it carries is null, so
// handlers need a single test.
Card* Payload(const EventInfo& e) {
  Card* const* card = e.Get<Card*>();
  return card ? *card : nullptr;
}

}  // namespace

bool CardController::CheckPointCard() const {
  return Host().GetGameState() != GameState::GameOver && !Host().IsComplete();
}

// Tiles take no taps while the board re-deals: the deal-in counts them.
bool CardController::TapsAllowed() const {
  return CheckPointCard() && Host().GetGameState() != GameState::Shuffle;
}

// The branches run from special to general, and their order matters: props are tested before
// CheckCanPair, and the last branch takes whatever is left as a mismatch. With nothing selected, a
// single-click prop fires at once and is never selected. From the third branch on, s is known to
// be non-null.
void CardController::OnSelectedCard(const EventInfo& e) {
  Card* t = Payload(e);
  if (!TapsAllowed() || !t || !t->m_CardData) return;
  Card* s = m_SelectedCard.TryGet();
  // A selection whose tile has lost its data counts as none, so this tap is handled as a first tap
  // and the branches below can read s->m_CardData.
  if (s && !s->m_CardData) s = nullptr;
  SpecialType tKind = t->m_CardData->GetSpecialType();
  bool tLightning = tKind == SpecialType::Lightning;

  if (!s && SpecialTypeManager::IsSingleClickProp(tKind)) {
    TriggerSingleClickProp(*t, false);
  } else if (!s) {
    SelectCard(*t);
    Host().PlaySound("card_select");
    if (tLightning) ShowOrHideLightFx(true);
  } else if (s == t) {
    UnselectedCard();
    Host().PlaySound("card_select");
  } else if (s->m_CardData->GetSpecialType() == SpecialType::Swap &&
             SpecialTypeManager::IsSwapCardTarget(tKind) && dynamic_cast<SwapCard*>(s)) {
    // The selection is cleared before the trigger, while s stays usable as a plain pointer.
    // Passing false leaves a turn-over tile's state as it is. The dynamic_cast in the condition
    // guarantees that *s really is a SwapCard.
    ClearSelectedCard(false);
    TriggerSwapCard(*s, *t);
    Host().PlaySound("card_select");
    SetClickCoverCardNum(false);
  } else if (s->m_CardData->GetSpecialType() == SpecialType::Lightning &&
             t->m_SpecialType == SpecialType::Lightning) {
    t->PlayClickAni();
    // Clearing also puts out the glow, because the selected tile is a lightning one; the tapped
    // tile only plays its click and does not become the selection.
    ClearSelectedCard(true);
    Host().PlaySound("card_select");
  } else if (s->m_CardData->GetSpecialType() == SpecialType::Lightning &&
             SpecialTypeManager::IsLightningCardTarget(tKind) && dynamic_cast<LightningCard*>(s)) {
    ClearSelectedCard(false);
    TriggerLightningCard(*s, *t);
    Host().PlaySound("card_select");
    SetClickCoverCardNum(false);
  } else if (SpecialTypeManager::IsSingleClickProp(tKind)) {
    TriggerSingleClickProp(*t, false);
    SetClickCoverCardNum(false);
  } else if (CardData::CheckCanPair(s->m_CardData, t->m_CardData)) {
    MatchPair(*s, *t);
  } else {
    // The old tile must be cleared first, since both calls work through m_SelectedCard. It also
    // lets a lightning tile's glow be switched on after any clearing, not before it.
    ClearSelectedCard(true);
    SelectCard(*t);
    Host().PlaySound("card_select");
    if (tLightning) ShowOrHideLightFx(true);
  }
}

void CardController::SelectCard(Card& card) {
  // Must be set before RefreshSelectState, which finds its tile through this field.
  m_SelectedCard = Ref<Card>(card);
  RefreshSelectState(true);
  card.PlayClickAni();
  if (m_HintController) m_HintController->SetSelectCard(card.m_CardData);
  // Selecting a turn-over tile drops its turned-over flag and redraws the leaf;
  // ClearSelectedCard(true) sets the flag again.
  if (auto* leaf = dynamic_cast<TurnOverCard*>(&card); leaf && card.m_CardData->IsTurnOver()) {
    card.m_CardData->SetIsTurnOver(false);
    leaf->UpdateLeafUI();
  }
}

void CardController::RefreshSelectState(bool isSelect) {
  Card* card = m_SelectedCard.TryGet();
  if (!card) return;
  if (isSelect) Host().OnFirstSelectedCard(*card);
  card->RefreshSelectState(isSelect);
  card->SetSelect(isSelect, kSelectedLayer, true);
}

// Clearing a selected lightning tile also puts out its glow on the board.
void CardController::ClearSelectedCard(bool openLeaf) {
  Card* card = m_SelectedCard.TryGet();
  if (!card) return;
  if (card->m_CardData) {
    if (auto* leaf = dynamic_cast<TurnOverCard*>(card); leaf && openLeaf && !card->m_CardData->IsTurnOver()) {
      card->m_CardData->SetIsTurnOver(true);
      leaf->UpdateLeafUI();
    }
    if (card->m_CardData->GetSpecialType() == SpecialType::Lightning) ShowOrHideLightFx(false);
    // Has to run before m_SelectedCard is emptied below, or it would find no tile and return
    // early.
    RefreshSelectState(false);
  } else {
    // Without data only the view's raised state is undone; the leaf, the glow and the host are
    // left alone.
    card->SetSelect(false, kSelectedLayer, true);
  }
  m_SelectedCard = {};
  if (m_HintController) m_HintController->SetSelectCard(nullptr);
}

void CardController::UnselectedCard() {
  // The click animation comes first because clearing empties the reference it needs.
  if (Card* card = m_SelectedCard.TryGet()) card->PlayClickAni();
  ClearSelectedCard(true);
}

void CardController::KillCoveredAni() {
  m_CoveredAni.Stop(true);
  m_CoveredAni = {};
}

void CardController::ClickCoveredCard(const EventInfo& e) {
  Card* t = Payload(e);
  if (!TapsAllowed() || !t || !t->m_CardData) return;
  Host().PlaySound("select_tail_fail");
  auto positions = t->m_CardData->GetCoverPosList(true);
  // The running shake is stopped before the rest positions are read; a tile read in mid-shake
  // would record its shifted place as its rest.
  KillCoveredAni();
  m_CoveredAni = tween::NewSequence();
  struct Rest {
    Ref<Node> node;
    glm::vec3 pos;
  };
  // Shared ownership keeps the list alive after this function returns, until the sequence's
  // completion has used it. Each node is held by Ref and tested there, as a tile may be gone by
  // then.
  auto rests = std::make_shared<std::vector<Rest>>();
  for (Card* card : SpecialManager::Instance().GetCardList(positions)) {
    Node& node = card->GetNode();
    rests->push_back({Ref<Node>(node), node.localPosition});
    m_CoveredAni.Join(ExtensionMethod::DoShakeLocalPosX(node, kShakeSeconds, kShakeRange, kShakeWeaken));
  }
  m_CoveredAni.OnComplete(*this, [rests] {
    for (auto& r : *rests)
      if (r.node) r.node->localPosition = r.pos;
  });
  SetClickCoverCardNum(true);
}

// Counts covered taps in a row. Taps one and two are silent, the third sends PropPlayShake, and a
// fourth sends nothing because the test is for equality. A reset at four sends PropStopShake,
// while a reset at two only zeroes the count. Nothing is counted while the highlight is open.
void CardController::SetClickCoverCardNum(bool isAdd) {
  if (!isAdd) {
    if (clickCoverCardNum >= kFlashlightNudgeAt)
      EventManager::Instance().TriggerEvent(events::PropStopShake, PropType::HighLight);
    clickCoverCardNum = 0;
    return;
  }
  if (Host().IsOpenHighLight()) return;
  if (++clickCoverCardNum == kFlashlightNudgeAt)
    EventManager::Instance().TriggerEvent(events::PropPlayShake, PropType::HighLight);
}

void CardController::ShowOrHideLightFx(bool show) {
  for (Card* card : SpecialManager::Instance().GetCardList())
    if (card->m_CardData && !card->m_CardData->GetIsCovered()) card->SetLightFxShow(show);
}

void CardController::HighlightStateChange() {
  for (Card* card : SpecialManager::Instance().GetCardList()) card->UpdateCoverUI(false);
}
