/*
 * Finds the views now on the board and runs board-wide calls over them. Lookups go through GetSeat
 * or a walk over the seat map, and take just the card that a seat gives as visible, so other cards
 * in the same seat are passed over. The pointers returned are plain and own nothing; they should
 * not be kept across a call that collects cards. The last methods sort the visible cards into
 * columns, rings and supports for the board's animations.
 */
#include <algorithm>
#include <set>

#include "board/view/card.h"
#include "board/view/card_seat.h"
#include "board/view/special_manager.h"

namespace {
struct Ring {
  int x, y, w, h;
};
// Ring 1 spans x -2 to 4 and y -1 to 3; ring 2 spans x -6 to 8 and y -3 to 5. Ring 2 contains ring
// 1, so the inner one has to be tested first.
constexpr Ring kRing1{-2, -1, 6, 4};
constexpr Ring kRing2{-6, -3, 14, 8};
constexpr float kDealHeight = 2220.f;

// Edges may touch. A column at (2, 1) reaches x 4 and y 3 and is inside ring 1, while one at (3,
// 1) reaches x 5 and falls to ring 2.
bool Inside(const Ring& a, const Ring& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}
// A column coincides with a ring when either rectangle holds the other.
bool Coincides(SpecialManager::Column c, const Ring& ring) {
  Ring column{c[0], c[1], 2, 2};
  return Inside(column, ring) || Inside(ring, column);
}
bool Holds(const std::vector<SpecialManager::Column>& list, SpecialManager::Column c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}
}  // namespace

Card* SpecialManager::GetCard(Vector3Int pos) const {
  CardSeat* seat = GetSeat(pos);
  return seat ? seat->Visible() : nullptr;
}

std::vector<Card*> SpecialManager::GetCardList() const {
  std::vector<Card*> out;
  for (auto& slot : m_CardSeatDic)
    if (CardSeat* seat = slot.value.TryGet(); seat && seat->Visible()) out.push_back(seat->Visible());
  return out;
}

// Positions without a visible card are left out, so the result can be shorter than posList and the
// indexes need not match.
std::vector<Card*> SpecialManager::GetCardList(const std::vector<Vector3Int>& posList) const {
  std::vector<Card*> out;
  for (Vector3Int pos : posList)
    if (Card* card = GetCard(pos)) out.push_back(card);
  return out;
}

std::vector<Card*> SpecialManager::GetCardList(const std::vector<CardData*>& dataList) const {
  std::vector<Card*> out;
  for (CardData* data : dataList)
    if (data)
      if (Card* card = GetCard(data->Pos())) out.push_back(card);
  return out;
}

// Keeps one pair for each input pair, unlike the lists above. A side without a model tile or a
// visible card is null, so callers must check both.
std::vector<SpecialManager::CardPair> SpecialManager::GetCardPairList(
    const std::vector<DepartedPair>& pairs) const {
  std::vector<CardPair> out;
  for (const DepartedPair& pair : pairs) {
    Card* first = pair.first ? GetCard(pair.first.Get()->Pos()) : nullptr;
    Card* second = pair.second ? GetCard(pair.second.Get()->Pos()) : nullptr;
    out.emplace_back(first, second);
  }
  return out;
}

// Gives -1 for a null card, one without model data, or one whose position has no seat.
int SpecialManager::GetCardIndex(const Card* card) const {
  if (!card || !card->m_CardData) return -1;
  CardSeat* seat = GetSeat(card->m_CardData->Pos());
  return seat ? seat->GetSiblingIndex() : -1;
}

CardConstant::Box SpecialManager::GetShowBox() const {
  // The box starts inside out, so that the first tile sets all four sides.
  CardConstant::Box box{glm::vec2(1000000.f), glm::vec2(-1000000.f)};
  for (auto& slot : m_CardSeatDic) {
    CardSeat* seat = slot.value.TryGet();
    if (!seat || !seat->Visible()) continue;
    CardConstant::Box tile = CardConstant::TileBox(seat->m_Size);
    // The tile's box is around its own origin and is shifted to the seat. At x 100, a box from -40
    // to 40 adds 60 to 140, where GetShowRange counts just 100.
    glm::vec2 at(seat->GetNode().localPosition);
    box.Add({tile.min + at, tile.max + at});
  }
  return box;
}

// Measures the seats' origins, not what the tiles cover. With nothing visible each min stays above
// its max, so check that before taking a width.
void SpecialManager::GetShowRange(float& minX, float& minY, float& maxX, float& maxY) const {
  minX = minY = 1000000.f;
  maxX = maxY = -1000000.f;
  for (auto& slot : m_CardSeatDic) {
    CardSeat* seat = slot.value.TryGet();
    if (!seat || !seat->Visible()) continue;
    glm::vec3 p = seat->GetNode().localPosition;
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
}

void SpecialManager::ShowCardSuccess() {
  for (Card* card : GetCardList()) card->ShowCardSuccess();
}

void SpecialManager::PlayHighLightParticle() {
  for (Card* card : GetCardList()) card->PlayHighlightAni();
}

void SpecialManager::GuideStart() {
  for (Card* card : GetCardList()) card->SetCardState(CardState::Inactive);
}

void SpecialManager::GuideEnd() {
  for (Card* card : GetCardList()) card->SetCardState(CardState::Active);
}

Card* SpecialManager::GuideSetCard(Vector3Int pos, bool isDisable) {
  Card* card = GetCard(pos);
  if (!card) return nullptr;
  card->SetCardState(isDisable ? CardState::Inactive : CardState::Active);
  // Set when the card is enabled and not cleared when it is disabled.
  if (!isDisable) card->isGuideUse = true;
  return card;
}

// Appends to both lists without clearing them. Listed flowers are handed back but start inactive,
// and a listed card that is neither season nor flower keeps its state.
void SpecialManager::GuideSeasonFlowerStart(const std::vector<Vector3Int>& guidePosList,
                                            std::vector<Card*>& seasonList, std::vector<Card*>& flowerList) {
  for (Card* card : GetCardList()) {
    if (!card->m_CardData) continue;
    bool listed =
        std::find(guidePosList.begin(), guidePosList.end(), card->m_CardData->Pos()) != guidePosList.end();
    if (!listed) {
      card->SetCardState(CardState::Inactive);
    } else if (card->m_CardData->IsSeason()) {
      seasonList.push_back(card);
      card->SetCardState(CardState::Active);
    } else if (card->m_CardData->IsFlower()) {
      flowerList.push_back(card);
      card->SetCardState(CardState::Inactive);
    }
  }
}

void SpecialManager::GetAniList(std::map<Column, std::vector<Card*>>& cardMap, std::vector<Column>& ring1,
                                std::vector<Column>& ring2, std::vector<Column>& ring3) const {
  cardMap.clear(), ring1.clear(), ring2.clear(), ring3.clear();
  for (Card* card : GetCardList()) {
    if (!card->m_CardData) continue;
    Column c{card->m_CardData->Pos().x, card->m_CardData->Pos().y};
    cardMap[c].push_back(card);
    // Cards that share x and y form one column whatever their z. The first of them places the
    // column in a ring; without this check a stack of three would list it three times.
    if (Holds(ring1, c) || Holds(ring2, c) || Holds(ring3, c)) continue;
    if (Coincides(c, kRing1))
      ring1.push_back(c);
    else if (Coincides(c, kRing2))
      ring2.push_back(c);
    else
      ring3.push_back(c);
  }
}

// sizeY must not be zero: 2 puts the card at height 1110, 0.5 at 4440. The card is placed before
// it is activated, so it doesn't show first at its old position.
void SpecialManager::GetOriginalPositionMap(float sizeY, const std::vector<Vector3Int>& posList) {
  for (Card* card : GetCardList(posList)) {
    card->GetNode().localPosition = {0.f, kDealHeight / sizeY, 0.f};
    card->GetNode().SetActive(true);
  }
}

// Adds to bottomCards without clearing it. A supported card whose supports have no visible card
// still gets an entry, with an empty list, but an entry is dropped when its own card is missing.
void SpecialManager::GetEnterCard(const std::vector<Vector3Int>& bottomPosList,
                                  const std::map<std::array<int, 3>, std::vector<Vector3Int>>& supportDic,
                                  std::vector<Card*>& bottomCards,
                                  InsertionMap<Card*, std::vector<Card*>>& supportMap) const {
  for (Vector3Int pos : bottomPosList)
    if (Card* card = GetCard(pos)) bottomCards.push_back(card);
  for (const auto& [key, supports] : supportDic)
    if (Card* card = GetCard({key[0], key[1], key[2]})) supportMap.Set(card, GetCardList(supports));
}
