/*
 * Keeps the remaining, top and free lists in step with single tile moves, so a move visits the
 * tiles around it and rebuilds nothing. RemoveCard and AddCard flip the tile's found flag, then
 * UpdateAfterMove corrects the tile's own entries, the elevators in its column and its neighbours.
 * A removed tile stays in the maps and in the neighbour lists; being found is what stops it
 * covering others, so the flag must change before a cover test runs.
 */
#include "board/model/all_cell_data.h"

#include <algorithm>

#include "board/model/cover_geometry.h"
#include "engine/core/random.h"

bool EraseFirst(std::vector<Vector3Int>& list, Vector3Int pos) {
  auto it = std::find(list.begin(), list.end(), pos);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool ListHolds(const std::vector<Vector3Int>& list, Vector3Int pos) {
  return std::find(list.begin(), list.end(), pos) != list.end();
}

void AllCellData::RemoveCard(CardData& cardData) {
  CardData* stored = Card(cardData.Pos());
  // Identity is compared, not position, so a clone standing at the same place cannot take the
  // stored tile out of the lists.
  if (stored != &cardData) return;
  cardData.SetIsFind(true);
  EraseFirst(m_RemainPosList, cardData.Pos());
  UpdateAfterMove(cardData, true);
}

void AllCellData::AddCard(CardData& cardData) {
  if (!m_Maps) return;
  CardData* stored = Card(cardData.Pos());
  if (stored && stored != &cardData) return;
  // A tile already in play would be listed twice.
  if (stored && cardData.IsLive()) return;
  cardData.SetIsFind(false);
  m_RemainPosList.push_back(cardData.Pos());
  if (!stored) {
    // A tile new to the maps needs its own neighbour lists first, because its AddCard walks them
    // to enter it in the lists of its neighbours.
    cover::InitCellCoverData(CellDic(), cardData, nullptr, nullptr);
    cardData.AddCard();
    CellDic().Add(cardData.Pos(), &cardData);
    CardDic().Add(cardData.Pos(), &cardData);
  }
  UpdateAfterMove(cardData, false);
}

void AllCellData::AddShowCard(CellData& cellData) { m_ShowPosList.push_back(cellData.Pos()); }

void AllCellData::RemoveShowCard(CellData& cellData) { EraseFirst(m_ShowPosList, cellData.Pos()); }

void AllCellData::UpdateAfterMove(CardData& card, bool removed) {
  if (removed) {
    EraseFirst(m_TopPosList, card.Pos());
    RemoveShowCard(card);
  } else {
    // Both calls recompute their flag, which may be stale because a refresh skips a tile while it
    // is found.
    if (card.IsTop()) m_TopPosList.push_back(card.Pos());
    if (!card.IsCovered()) AddShowCard(card);
  }
  // Any elevator carrying this tile, lying ones included: a lying elevator is
  // in no neighbour list, so it must hear about every carried tile.
  for (auto& slot : ElevatorDic()) {
    ElevatorData& e = *slot.value;
    if (e.Pos().x != card.Pos().x || e.Pos().y != card.Pos().y) continue;
    const auto& high = e.m_HighCellList;
    if (slot.key == card.Pos() || std::find(high.begin(), high.end(), &card) != high.end())
      UpdateElevatorCover(e);
  }
  std::vector<CellData*> around = std::move(m_Scratch);
  card.CollectCovered(around);
  for (CellData* c : around) UpdateNeighbour(*c);
  m_Scratch = std::move(around);
}

void AllCellData::UpdateNeighbour(CellData& cell) {
  if (CardData* card = cell.AsCard()) {
    RefreshCardCover(*card);
    return;
  }
  if (ElevatorData* e = cell.AsElevator()) {
    ElevatorData* const* stored = ElevatorDic().Find(e->Pos());
    if (stored && *stored == e) UpdateElevatorCover(*e);
  }
}

void AllCellData::UpdateCardCoverd(CardData& card) {
  if (card.IsFind()) return;
  bool top = card.IsTop();
  bool listed = ListHolds(m_TopPosList, card.Pos());
  if (top && !listed) m_TopPosList.push_back(card.Pos());
  if (!top && listed) EraseFirst(m_TopPosList, card.Pos());
  bool covered = card.IsCovered();
  bool shown = ListHolds(m_ShowPosList, card.Pos());
  if (covered && shown) RemoveShowCard(card);
  if (!covered && !shown) AddShowCard(card);
}

void AllCellData::RefreshCardCover(CardData& card) {
  // The stored flags say which lists hold the tile (a live tile is on the top
  // list exactly when its top flag is set, and likewise for the free list),
  // which spares two list scans on every neighbour of every move.
  if (card.IsFind()) return;
  // The old flags are read first, since IsTop and IsCovered overwrite them.
  bool wasTop = card.GetIsTop();
  bool wasShown = !card.GetIsCovered();
  bool top = card.IsTop();
  if (top && !wasTop) m_TopPosList.push_back(card.Pos());
  if (!top && wasTop) EraseFirst(m_TopPosList, card.Pos());
  bool covered = card.IsCovered();
  if (covered && wasShown) RemoveShowCard(card);
  if (!covered && !wasShown) AddShowCard(card);
}

void AllCellData::UpdateElevatorCover(ElevatorData& elevator) {
  bool empty = elevator.IsTop();
  // An elevator counts as found once nothing live rests on it. When its last tile goes, empty is
  // true while the flag is still false, so the flag flips and the tiles around it are refreshed;
  // with another live tile left, nothing changes.
  if (empty == elevator.IsFind()) return;
  elevator.SetIsFind(empty);
  std::vector<CellData*> around;
  elevator.CollectCovered(around);
  for (CellData* c : around)
    if (CardData* card = c->AsCard()) RefreshCardCover(*card);
}

std::vector<Vector3Int> AllCellData::CloneRandomList(const std::vector<Vector3Int>& oldList) {
  std::vector<Vector3Int> out;
  out.reserve(oldList.size());
  for (const Vector3Int& p : oldList) {
    // The upper bound is exclusive: with two positions placed the index is 0, 1 or 2, where 2
    // appends.
    int at = Random::Shared().Range(0, static_cast<int>(out.size()) + 1);
    out.insert(out.begin() + at, p);
  }
  return out;
}
