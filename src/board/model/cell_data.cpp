/*
 * Answers the free rule from four neighbour lists: a cell is covered when something live lies
 * above it, or when live cells stand on both its left and its right. Found neighbours stay in the
 * lists but are ignored, so removing or returning a tile needs no relinking. The cover and top
 * flags are cached answers, rewritten by SetCoveredList, IsCovered and IsTop; a neighbour's change
 * does not reach them until one of these runs.
 */
#include "board/model/cell_data.h"

#include <algorithm>

namespace {

bool AnyLive(const CellData::CellList& list) {
  return std::any_of(list.begin(), list.end(), [](const CellData* c) { return c->IsLive(); });
}

void AppendLive(const CellData::CellList& list, std::vector<Vector3Int>& out) {
  for (const CellData* c : list)
    if (c->IsLive()) out.push_back(c->Pos());
}

CellData::Direction Opposite(CellData::Direction d) {
  switch (d) {
    case CellData::Direction::Left:
      return CellData::Direction::Right;
    case CellData::Direction::Right:
      return CellData::Direction::Left;
    case CellData::Direction::High:
      return CellData::Direction::Low;
    case CellData::Direction::Low:
      return CellData::Direction::High;
  }
  return d;
}

}  // namespace

void CellData::InitAroundList() {
  m_LeftCellList.clear();
  m_RightCellList.clear();
  m_HighCellList.clear();
  m_LowCellList.clear();
}

void CellData::SetCoveredList(CellList left, CellList right, CellList high, CellList low) {
  m_LeftCellList = std::move(left);
  m_RightCellList = std::move(right);
  m_HighCellList = std::move(high);
  m_LowCellList = std::move(low);
  m_IsCovered = false;
  m_IsTop = false;
  if (IsTopCovered()) {
    m_IsCovered = true;
    return;
  }
  // With nothing live above, the cell is on top, yet it can still be covered from the sides, so
  // top and free are separate states.
  m_IsTop = true;
  m_IsCovered = IsLeftRightCovered();
}

bool CellData::IsTopCovered() const { return AnyLive(m_HighCellList); }

// Both sides must be blocked: two live cells on the left and none on the right leave the cell
// free.
bool CellData::IsLeftRightCovered() const { return AnyLive(m_LeftCellList) && AnyLive(m_RightCellList); }

bool CellData::IsCovered() {
  m_IsCovered = CheckIsCovered();
  return m_IsCovered;
}

bool CellData::IsTop() {
  m_IsTop = !IsTopCovered();
  return m_IsTop;
}

std::vector<Vector3Int> CellData::GetCoverPosList(bool contain) const {
  std::vector<Vector3Int> out;
  if (contain) out.push_back(m_Pos);
  AppendLive(m_HighCellList, out);
  // A single live side covers nothing, so side cells are reported only when both sides are
  // blocked.
  if (IsLeftRightCovered()) {
    AppendLive(m_LeftCellList, out);
    AppendLive(m_RightCellList, out);
  }
  return out;
}

std::vector<Vector3Int> CellData::GetCoveredPosList() const {
  std::vector<CellData*> cells;
  CollectCovered(cells);
  std::vector<Vector3Int> out;
  out.reserve(cells.size());
  for (const CellData* c : cells) out.push_back(c->Pos());
  return out;
}

void CellData::CollectCovered(std::vector<CellData*>& out) const {
  out.clear();
  for (CellData* c : m_LeftCellList)
    if (c->IsLive()) out.push_back(c);
  for (CellData* c : m_RightCellList)
    if (c->IsLive()) out.push_back(c);
  // An elevator below is kept even when found, because an empty elevator is marked found and must
  // still hear of a tile coming back onto it.
  for (CellData* c : m_LowCellList)
    if (c->IsLive() || !SpecialTypeManager::IsCard(c->GetSpecialType())) out.push_back(c);
}

std::vector<Vector3Int> CellData::GetHighPosList() const {
  std::vector<Vector3Int> out;
  AppendLive(m_HighCellList, out);
  return out;
}

Vector3Int CellData::GetTopActiveCardOfThis(int height) const {
  int z = m_Pos.z;
  // With this cell at z 0, live cells above at 1 and 2 and a height of 1, the result is z 3. Found
  // cells do not raise it, and x and y stay this cell's own.
  for (const CellData* c : m_HighCellList)
    if (c->IsLive()) z = std::max(z, c->Pos().z);
  return {m_Pos.x, m_Pos.y, z + height};
}

// The list is not cleared, so calls for several cells can gather into one list without duplicates.
void CellData::GetAroundList(std::vector<CellData*>& list) const {
  for (const CellList* l : {&m_LeftCellList, &m_RightCellList, &m_HighCellList, &m_LowCellList})
    for (CellData* c : *l)
      if (c->IsLive() && std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

CellData::CellList& CellData::ListOf(Direction direction) {
  switch (direction) {
    case Direction::Left:
      return m_LeftCellList;
    case Direction::Right:
      return m_RightCellList;
    case Direction::High:
      return m_HighCellList;
    case Direction::Low:
      return m_LowCellList;
  }
  return m_LowCellList;
}

void CellData::AddCell(CellData* cell, Direction direction) {
  CellList& list = ListOf(direction);
  // RemoveCard erases one entry only, so a duplicate here would leave a link behind after the cell
  // is unlinked.
  if (std::find(list.begin(), list.end(), cell) == list.end()) list.push_back(cell);
}

void CellData::RemoveCard(CellData* cell, Direction direction) {
  CellList& list = ListOf(direction);
  auto it = std::find(list.begin(), list.end(), cell);
  if (it != list.end()) list.erase(it);
}

// Needs this cell's own lists filled beforehand. A cell in its left list gets this one in its
// right list, and one above gets it in its low list.
void CellData::AddCard() {
  for (Direction d : {Direction::Left, Direction::Right, Direction::High, Direction::Low})
    for (CellData* c : ListOf(d)) c->AddCell(this, Opposite(d));
}

void CellData::RemoveCard() {
  for (Direction d : {Direction::Left, Direction::Right, Direction::High, Direction::Low})
    for (CellData* c : ListOf(d)) c->RemoveCard(this, Opposite(d));
  m_LeftCellList.clear();
  m_RightCellList.clear();
  // An elevator keeps its high and low lists, so it still knows the tiles it carries, although
  // they no longer point back to it.
  if (m_SpecialType == SpecialType::Pillar) return;
  m_HighCellList.clear();
  m_LowCellList.clear();
}
