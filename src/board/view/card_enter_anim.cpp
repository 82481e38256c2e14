/*
 * Play gathers the tiles to deal, schedules the bottom ones, and each PlayAnim then releases the
 * tiles resting on its own through PlayOthertCardAnim. BottomSupportMap holds, for each waiting
 * tile, the supports that have not yet released it. Two counters are checked against m_Dealt: the
 * first, on landing, ends the sound and lowers the bars, and the second, after the punch, ends the
 * run and calls the completion. Every delayed call carries the run number it was made in, so calls
 * left from an earlier Play do nothing.
 */
#include "board/view/card_enter_anim.h"

#include <algorithm>
#include <map>

#include "board/view/card.h"
#include "board/view/special_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"

namespace {
constexpr int kManyBottomTiles = 73;
constexpr int kSlowStarts = 4;
constexpr int kEarlyReleaseOdds = 50;
}  // namespace

void CardEnterAnim::Play(std::function<void()> callBack) {
  m_StopSound = playSound ? playSound() : nullptr;
  if (holdBars) holdBars(true);
  m_Done = std::move(callBack);
  ++m_Run;
  InitCardData();
  m_Started = std::chrono::steady_clock::now();
  m_Running = true;
  int run = m_Run;
  bool many = int(BottomCards.size()) >= kManyBottomTiles;
  for (size_t i = 0; i < BottomCards.size(); ++i) {
    // With the default durations and 80 bottom tiles, indices 0 to 4 start at 0, 0.5, 1, 1.5 and 2
    // seconds, while the rest use the short step: index 5 at 0.2 and index 79 at 3.16. With 72
    // tiles all use the short step, the last at 2.84.
    float d = many && i <= kSlowStarts ? i * moveInsertDuration1 : i * moveInsertDuration2;
    Ref<Card> card(BottomCards[i]);
    Invoke(d, [this, card, run] { PlayAnim(card, run); });
  }
  // With no tile to land, no callback would ever finish the run, so it ends here. The exchange
  // empties m_Done before calling it, so the callback may itself start another Play.
  if (m_Dealt == 0) {
    if (holdBars) holdBars(false);
    m_Running = false;
    if (m_Done) std::exchange(m_Done, nullptr)();
  }
}

void CardEnterAnim::InitCardData() {
  BottomCards.clear();
  BottomSupportMap.Clear();
  CompleteCardsCount1 = CompleteCardsCount2 = 0;
  m_Dealt = 0;
  // Leaves m_Dealt at zero, which makes Play complete at once.
  if (!m_LevelData) return;
  std::vector<Vector3Int> all, bottom;
  std::map<std::array<int, 3>, std::vector<Vector3Int>> support;
  m_LevelData->InitEnterCardData(all, bottom, support);
  // Only the tiles still on the board are dealt and counted.
  std::vector<Vector3Int> remain;
  for (Vector3Int pos : all)
    if (m_LevelData->Card(pos) && m_LevelData->Card(pos)->IsLive()) remain.push_back(pos);
  SpecialManager& registry = SpecialManager::Instance();
  registry.GetOriginalPositionMap(GetNode().localScale.y, remain);
  registry.GetEnterCard(bottom, support, BottomCards, BottomSupportMap);
  // A tile whose supports all lack a view rests on nothing here: it starts
  // with the bottom tiles rather than waiting for ever.
  std::vector<Card*> unsupported;
  for (const auto& slot : BottomSupportMap)
    if (slot.value.empty()) unsupported.push_back(slot.key);
  for (Card* card : unsupported) {
    BottomCards.push_back(card);
    BottomSupportMap.Remove(card);
  }
  m_Dealt = int(registry.GetCardList(remain).size());
}

void CardEnterAnim::PlayAnim(Ref<Card> ref, int run) {
  if (!ref || run != m_Run) return;
  Card& card = *ref;
  Node& rect = card.GetNode();
  rect.localScale = glm::vec3(scaleValue);
  // About half the tiles release the ones above on landing, the others early: 0.1 to 0.3 of
  // moveDuration, or 0.02 to 0.06 seconds by default.
  bool onLanding = Random::Shared().Range(0, 100) < kEarlyReleaseOdds;
  tween::Scale(rect, 1.f, scaleDuration);
  SetCardLayer(card, SpecialManager::Instance().GetCardIndex(&card));
  if (!onLanding) PlayOthertCardAnim(&card, moveDuration * Random::Shared().Range(0.1f, 0.3f), run);
  tween::LocalMove(rect, glm::vec3(0.f), moveDuration).OnComplete(*this, [this, ref, onLanding, run] {
    if (run != m_Run) return;
    // Counted before the card is looked up, so a landing counts even if its view has gone.
    if (CheckComplete(++CompleteCardsCount1)) {
      if (m_StopSound) std::exchange(m_StopSound, nullptr)();
      if (holdBars) holdBars(false);
    }
    Card* card = ref.TryGet();
    if (!card) return;
    RemoveCanvas(*card);
    tween::Punch(card->GetNode(), tween::Property::Position, glm::vec3(m_PunchPos, 0.f), punchDuration,
                 vibrato, elasticity)
        .OnComplete(*this, [this, run] {
          if (run != m_Run || !CheckComplete(++CompleteCardsCount2)) return;
          m_Running = false;
          auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                          m_Started);
          logging::Info("CardEnterAnim total: {} ms", ms.count());
          if (m_Done) std::exchange(m_Done, nullptr)();
        });
    BottomSupportMap.Remove(card);
    if (onLanding) PlayOthertCardAnim(card, 0.f, run);
  });
}

void CardEnterAnim::PlayOthertCardAnim(Card* card, float insertDuration, int run) {
  for (auto& slot : BottomSupportMap) {
    std::vector<Card*>& supports = slot.value;
    auto it = std::find(supports.begin(), supports.end(), card);
    if (it == supports.end()) continue;
    // A tile resting on A and B stays put when A releases it and starts when B does. Its emptied
    // list can no longer match a support, so it cannot be started twice.
    supports.erase(it);
    if (supports.empty()) {
      Ref<Card> next(slot.key);
      Invoke(insertDuration, [this, next, run] { PlayAnim(next, run); });
    }
  }
  // Done after the loop, since removing an entry inside it would disturb the iteration.
  BottomSupportMap.Remove(card);
}

// The deal counts the tiles it dealt: a shuffle's removed tiles and tiles
// without a view are never waited for.
bool CardEnterAnim::CheckComplete(int count) const { return count == m_Dealt; }

void CardEnterAnim::SetCardLayer(Card& card, int layer) {
  ui::SetSorting(card.GetNode(), SortingLayer::UI, layer + 1);
}

void CardEnterAnim::RemoveCanvas(Card& card) { ui::ClearSorting(card.GetNode()); }
