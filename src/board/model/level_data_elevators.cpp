// Elevators switching every third tapped pair, carrying their tiles.
#include <algorithm>

#include "board/model/cover_geometry.h"
#include "board/model/level_data.h"

// Counts one step and returns the elevators that switched or were found. With a step of 3, noted
// is 3, 2, then 1, so the third call moves them and starts the count again.
std::vector<ElevatorData*> LevelData::MoveElevator() {
  std::vector<ElevatorData*> out;
  if (ElevatorDic().Empty()) return out;
  int noted = m_ElevatorRemainStep--;
  // Found elevators are collected first and removed at the end, so the map isn't changed while it
  // is being walked.
  std::vector<Vector3Int> drop;
  for (const auto& slot : ElevatorDic()) {
    ElevatorData* e = slot.value;
    if (e->IsFind()) {
      out.push_back(e);
      drop.push_back(slot.key);
    } else if (noted <= 1) {
      out.push_back(e);
    }
  }
  if (noted <= 1) {
    for (ElevatorData* e : out)
      if (!e->IsFind()) MoveElevator(*e);
    m_ElevatorRemainStep = ElevatorMoveStep;
  }
  for (Vector3Int p : drop) ElevatorDic().Remove(p);
  return out;
}

// Moves one elevator and its column. The state is switched first, so IsUp() below already means
// the new state. Neighbours are gathered both at the old places and at the new ones, since the
// cover of both can change.
void LevelData::MoveElevator(ElevatorData& elevator) {
  elevator.SwitchUpState();
  std::vector<CellData*> touched;
  elevator.GetAroundList(touched);
  elevator.CellData::RemoveCard();
  if (CellData* const* stored = CellDic().Find(elevator.Pos()); stored && *stored == &elevator)
    CellDic().Remove(elevator.Pos());
  std::vector<CellData*> carried = elevator.GetHighCellList(true);
  int dz = elevator.IsUp() ? elevator.Height() : -elevator.Height();
  std::vector<Vector3Int> oldPositions;
  for (CellData* cell : carried) {
    Vector3Int from = cell->Pos();
    oldPositions.push_back(from);
    cell->GetAroundList(touched);
    cell->RemoveCard();
    cell->SetPos(from + Vector3Int{0, 0, dz});
    // The old place may already belong to another carried cell that has just moved in; that entry
    // must stay.
    if (CellData* const* stored = CellDic().Find(from); stored && *stored == cell) CellDic().Remove(from);
    CellDic().Add(cell->Pos(), cell);
    UpdatePosList(from, cell->Pos());
  }
  // Links are rebuilt only after every carried cell has its new position, since cover worked out
  // halfway would see a mixed column.
  auto link = [&](CellData& cell) {
    cover::InitCellCoverData(CellDic(), cell, nullptr, nullptr);
    cell.AddCard();
    cell.GetAroundList(touched);
  };
  if (elevator.IsUp()) {
    link(elevator);
    CellDic().Add(elevator.Pos(), &elevator);
  }
  for (CellData* cell : carried) link(*cell);
  // A lying elevator is in no cell's list: it keeps its carried cells itself.
  if (!elevator.IsUp()) elevator.m_HighCellList = carried;
  std::vector<Vector3Int> updated;
  for (CellData* cell : touched) {
    if (CardData* card = cell->AsCard(); card && Card(card->Pos()) == card)
      UpdateCardCoverd(*card);
    else if (ElevatorData* e = cell->AsElevator())
      UpdateElevatorCover(*e);
    updated.push_back(cell->Pos());
  }
  elevator.SetUpdateCellList(std::move(oldPositions), std::move(updated));
}

// A moved position goes to the end of each list that held it. A tile that isn't live moves in the
// card map only.
void LevelData::UpdatePosList(Vector3Int oldPos, Vector3Int newPos) {
  CardData* card = Card(oldPos);
  if (!card) return;
  CardDic().Remove(oldPos);
  CardDic().Add(newPos, card);
  if (!card->IsLive()) return;
  for (auto* list : {&m_ShowPosList, &m_TopPosList, &m_RemainPosList})
    if (EraseFirst(*list, oldPos)) list->push_back(newPos);
}

// Finds the elevator in the same x and y as a cell of size 1 by 1 by 1. A found elevator is taken
// off the map but still returned this once.
ElevatorData* LevelData::UpdateElevator(CellData& cell) {
  if (ElevatorDic().Empty() || !SpecialTypeManager::IsCard(cell.GetSpecialType())) return nullptr;
  if (cell.Size() != Vector3Int{1, 1, 1}) return nullptr;
  for (const auto& slot : ElevatorDic()) {
    if (slot.key.x != cell.Pos().x || slot.key.y != cell.Pos().y) continue;
    ElevatorData* e = slot.value;
    if (e->IsFind()) ElevatorDic().Remove(slot.key);
    return e;
  }
  return nullptr;
}

std::vector<ElevatorData*> LevelData::UpdateElevator(const std::vector<CellData*>& cells) {
  std::vector<ElevatorData*> out;
  for (CellData* c : cells)
    if (ElevatorData* e = c ? UpdateElevator(*c) : nullptr;
        e && std::find(out.begin(), out.end(), e) == out.end())
      out.push_back(e);
  return out;
}

std::vector<ElevatorData*> LevelData::GetAllElevator() const {
  std::vector<ElevatorData*> out;
  for (const auto& slot : ElevatorDic()) out.push_back(slot.value);
  return out;
}
