// Board-wide behaviour: fitting the board to the play area, the bomb wave
// around the board's centre and the clearing of the tiles left at a win.
#include <algorithm>
#include <cmath>
#include <map>

#include "board/view/board_host.h"
#include "board/view/card.h"
#include "board/view/card_constant.h"
#include "board/view/card_controller.h"
#include "board/view/play_effect_manager.h"
#include "board/view/special_manager.h"

namespace {
constexpr int kMinFitTiles = 10;
constexpr float kScaleSlack = 0.01f;
constexpr float kPositionSlack = 20.f;
constexpr float kRefitSeconds = 0.8f;
constexpr float kWaveRise = 0.15f;
constexpr float kWaveFall = 0.15f;
constexpr float kWaveStep = 0.05f;
constexpr float kWaveHeight = 100.f;
// Ring offsets count from the start of the wave: the second ring begins at 0.12 s and the third at
// 0.15 s, both while the first is still rising.
constexpr float kRing2Offset = 0.15f * 0.8f;
constexpr float kRing3Offset = 0.15f;
constexpr float kBombFxSeconds = 1.f;
constexpr float kClearBudget = 3.8f;
constexpr float kClearStepMax = 0.2f;
constexpr float kPopSeconds = 0.1f;
constexpr float kImmediatePause = 0.2f;

// Asked when a tile's turn comes and again at the top of its rise, since the tile may be matched
// or collected in between.
bool CanPlayUndulationAnim(const Card* card) { return card && card->m_CardState == CardState::Active; }

void PlayRing(tween::Sequence& seq, const std::vector<SpecialManager::Column>& ring,
              std::map<SpecialManager::Column, std::vector<Card*>>& map, float offset, const Tracked& owner) {
  // Groups by distance from x = 0, so tiles at -3 and 3 move together. The delay follows the rank
  // and not the distance: with keys 1 and 3 the second group starts 0.05 s after the first.
  std::map<int, std::vector<Ref<Card>>> groups;
  for (auto column : ring)
    for (Card* card : map[column])
      if (card->m_CardData) groups[std::abs(card->m_CardData->Pos().x)].emplace_back(*card);
  int i = 0;
  for (auto& [key, cards] : groups) {
    for (Ref<Card>& ref : cards)
      seq.InsertCallback(offset + i * kWaveStep, owner, [ref] {
        Card* card = ref.TryGet();
        if (!CanPlayUndulationAnim(card)) return;
        Node& node = card->GetNode();
        float y = node.localPosition.y;
        tween::LocalMoveY(node, y + kWaveHeight, kWaveRise).Ease(Ease::Linear).OnComplete(*card, [ref] {
          Card* c = ref.TryGet();
          if (!CanPlayUndulationAnim(c)) return;
          Node& n = c->GetNode();
          // Falls by the same height from where the tile is now: one that rose from 40 to 140
          // returns to 40.
          tween::LocalMoveY(n, n.localPosition.y - kWaveHeight, kWaveFall).Ease(Ease::InQuad);
        });
      });
    ++i;
  }
}
}  // namespace

// Scales and centres the board for the tiles still shown. The build uses anim = false and applies
// the fit at once; later calls with true glide to it.
void CardController::SetScaleAndPosition(bool anim) {
  if (!m_LevelData) return;
  // A small board is still fitted when it is built, so that it stands on the
  // screen wherever its file puts it; only the refits stop below the minimum.
  if (anim && (!Host().AutoFit() || m_LevelData->GetRemainCount() < kMinFitTiles)) return;
  float minX, minY, maxX, maxY;
  SpecialManager::Instance().GetShowRange(minX, minY, maxX, maxY);
  // A minimum above the maximum means that no tile gave a range, so there is nothing to fit.
  if (minX > maxX) return;
  bool banner = Host().BannerShowing();
  std::optional<CardConstant::Box> area = Host().PlayArea();
  CardConstant::Fit fit = area ? CardConstant::FitBoard(minX, minY, maxX, maxY, banner,
                                                        SpecialManager::Instance().GetShowBox(), *area)
                               : CardConstant::FitBoard(minX, minY, maxX, maxY, banner);
  Node& self = GetNode();
  glm::vec3 to{fit.position, 0.f};
  // Small differences are ignored, so that the board does not twitch after each match. A freshly
  // reset board stands at z = -1000 and is thus over the position slack, so its first fit is
  // applied.
  bool needed = std::abs(self.localScale.x - fit.scale) > kScaleSlack ||
                glm::distance(self.localPosition, to) > kPositionSlack;
  if (!needed) return;
  if (!anim) {
    // A refit still running would overwrite the values set below.
    tween::Kill(self);
    self.localScale = glm::vec3(fit.scale);
    self.localPosition = {fit.position, -1000.f};
    return;
  }
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(self, fit.scale, kRefitSeconds)).Join(tween::LocalMove(self, to, kRefitSeconds));
}

void CardController::DoUndulationAnim(float delayTime) {
  // Shared pointers, because the delayed callback runs after this method has returned.
  auto map = std::make_shared<std::map<SpecialManager::Column, std::vector<Card*>>>();
  auto rings = std::make_shared<std::array<std::vector<SpecialManager::Column>, 3>>();
  SpecialManager::Instance().GetAniList(*map, (*rings)[0], (*rings)[1], (*rings)[2]);
  Invoke(delayTime, [this, map, rings] {
    Host().ControlBombParticle(true);
    Invoke(kBombFxSeconds, [this] { Host().ControlBombParticle(false); });
    auto seq = tween::NewSequence();
    PlayRing(seq, (*rings)[0], *map, 0.f, *this);
    PlayRing(seq, (*rings)[1], *map, kRing2Offset, *this);
    PlayRing(seq, (*rings)[2], *map, kRing3Offset, *this);
  });
}

float CardController::PrepareSettleAccountAnims() {
  if (!m_LevelData) return 0.f;
  auto positions = m_LevelData->GetRevertRemainPosList();
  if (positions.empty()) return 0.f;
  // Half the tiles, rounded up. With 60 tiles n is 30, the interval is 3.8 / 30 = 0.127 s and 4 s
  // is returned. With 20 tiles n is 10, the interval is capped at 0.2 s and 2.2 s is returned.
  int n = (int(positions.size()) + 1) / 2;
  SpecialManager& registry = SpecialManager::Instance();
  std::vector<Ref<Card>> cards;
  for (Card* card : registry.GetCardList(positions)) cards.emplace_back(*card);
  registry.CollectElevator();
  IsClearCardIng = true;
  float interval = std::min(kClearBudget / n, kClearStepMax);
  ClearCardCor = StartRoutine(PlayCardCompleteAni(std::move(cards), interval));
  return kClearBudget / n > kClearStepMax ? n * kClearStepMax + kClearStepMax : 4.f;
}

// Waits a third of the interval after each tile, so 20 tiles at 0.2 s take about 1.33 s, less than
// the time PrepareSettleAccountAnims returned. A tile already gone still costs its wait, which
// keeps the pace even.
Routine CardController::PlayCardCompleteAni(std::vector<Ref<Card>> cards, float interval) {
  for (Ref<Card>& ref : cards) {
    if (Card* card = ref.TryGet(); card && card->m_CardData) OneCardBubbleWithScoreAnim(*card);
    co_await Seconds(interval / 3.f);
  }
  ClearCardCor = {};
  IsClearCardIng = false;
}

void CardController::ImmediatelearCard() {
  // The paced run must stop first, or both would pop the same tiles. IsClearCardIng is then
  // lowered by the new routine.
  if (ClearCardCor.Running()) ClearCardCor.Stop();
  ClearCardCor = {};
  if (!m_LevelData) return;
  std::vector<Ref<Card>> cards;
  for (Card* card : SpecialManager::Instance().GetCardList(m_LevelData->GetRevertRemainPosList()))
    cards.emplace_back(*card);
  StartRoutine(ImmediatelearCardCor(std::move(cards)));
}

Routine CardController::ImmediatelearCardCor(std::vector<Ref<Card>> cards) {
  for (Ref<Card>& ref : cards)
    if (Card* card = ref.TryGet(); card && card->m_CardData) OneCardBubbleWithScoreAnim(*card);
  // Longer than the 0.1 s pop, so the flag falls after the tiles have shrunk.
  co_await Seconds(kImmediatePause);
  IsClearCardIng = false;
}

void CardController::OneCardBubbleWithScoreAnim(Card& card) {
  // The registry is told before the shrink starts, while the view returns to its pool only after
  // it. The bubble needs the tile's position and so comes before CollectCard.
  SpecialManager::Instance().FindCard(&card, false);
  Ref<Card> ref(card);
  tween::Scale(card.GetNode(), 0.f, kPopSeconds).Ease(Ease::InBack).OnComplete(*this, [this, ref] {
    Card* c = ref.TryGet();
    if (!c) return;
    ShowBubble(*c);
    Host().PlaySound("single_card_bubble_crush");
    SpecialManager::Instance().CollectCard(c);
  });
}
