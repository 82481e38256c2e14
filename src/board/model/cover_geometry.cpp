/*
 * Turns cell positions and sizes into the neighbour lists the free rule reads. Each cell becomes a
 * range, Classify sorts every other cell into above, below, left, right or none, and
 * SetCoveredList stores the result and sets the flags. CheckIsCovered works on ranges alone and
 * applies the same kind of test without touching a cell.
 */
#include "board/model/cover_geometry.h"

namespace cover {

namespace {

struct Lists {
  CellData::CellList left, right, high, low;
};

inline void Classify(const XyzRange& a, const XyzRange& b, CellData* other, Lists& lists) {
  // Cells apart in x or y neither cover nor touch: most pairs end here.
  if (b.m_MaxX < a.m_MinX || b.m_MinX > a.m_MaxX || b.m_MaxY <= a.m_MinY || b.m_MinY >= a.m_MaxY) return;
  // The z ranges decide first: a cell wholly below or above needs an overlap in x and y, and one
  // sharing a layer can only be a side neighbour. Side neighbours meet exactly at an x edge, which
  // is why the early exit lets touching x ends through but not touching y ends.
  if (b.m_TopZ < a.m_PosZ) {
    if (IsHighCovered(a, b)) lists.low.push_back(other);
  } else if (b.m_PosZ > a.m_TopZ) {
    if (IsHighCovered(a, b)) lists.high.push_back(other);
  } else {
    if (IsLeftCovered(a, b)) lists.left.push_back(other);
    if (IsRightCovered(a, b)) lists.right.push_back(other);
  }
}

void AppendToLists(CellData& cell, std::vector<Vector3Int>* show, std::vector<Vector3Int>* top) {
  if (cell.GetSpecialType() == SpecialType::Pillar) return;
  if (top && cell.GetIsTop()) top->push_back(cell.Pos());
  if (show && !cell.GetIsCovered()) show->push_back(cell.Pos());
}

}  // namespace

RangeMap GetAllCellRange(const CellMap& cellDic) {
  RangeMap out;
  for (const auto& slot : cellDic) out.Add(slot.key, XyzRange(*slot.value));
  return out;
}

bool CheckHasIntersection(int start1, int end1, int start2, int end2) {
  // Spans 0 to 2 and 1 to 3 meet because 1 is below 2; spans 0 to 2 and 2 to 4 do not, because 2
  // is not below 2.
  if (start1 < start2) return start2 < end1;
  return start1 < end2;
}

bool IsHighCovered(const XyzRange& a, const XyzRange& b) {
  return CheckHasIntersection(a.m_MinX, a.m_MaxX, b.m_MinX, b.m_MaxX) &&
         CheckHasIntersection(a.m_MinY, a.m_MaxY, b.m_MinY, b.m_MaxY);
}

bool IsLeftCovered(const XyzRange& a, const XyzRange& b) {
  return a.m_MinX == b.m_MaxX && CheckHasIntersection(a.m_MinY, a.m_MaxY, b.m_MinY, b.m_MaxY);
}

bool IsRightCovered(const XyzRange& a, const XyzRange& b) {
  return a.m_MaxX == b.m_MinX && CheckHasIntersection(a.m_MinY, a.m_MaxY, b.m_MinY, b.m_MaxY);
}

void InitAllCellCoverData(const CellMap& cellDic, std::vector<Vector3Int>& showPosList,
                          std::vector<Vector3Int>& topPosList) {
  showPosList.clear();
  topPosList.clear();
  std::vector<std::pair<CellData*, XyzRange>> ranges;
  ranges.reserve(cellDic.Size());
  // Ranges are built once per cell, since the loops below compare every cell with every other.
  for (const auto& slot : cellDic) ranges.emplace_back(slot.value, XyzRange(*slot.value));
  for (auto& [cell, a] : ranges) {
    Lists lists;
    for (auto& [other, b] : ranges)
      if (other->Pos() != cell->Pos()) Classify(a, b, other, lists);
    cell->SetCoveredList(std::move(lists.left), std::move(lists.right), std::move(lists.high),
                         std::move(lists.low));
  }
  for (auto& [cell, a] : ranges) AppendToLists(*cell, &showPosList, &topPosList);
}

void InitCellCoverData(const CellMap& cellDic, CellData& cell, std::vector<Vector3Int>* showPosList,
                       std::vector<Vector3Int>* topPosList) {
  XyzRange a(cell);
  Lists lists;
  // Skipping the cell's own key makes this work whether or not the cell is already in the map.
  // Only its own lists are filled; the links back come from CellData::AddCard.
  for (const auto& slot : cellDic)
    if (slot.key != cell.Pos()) Classify(a, XyzRange(*slot.value), slot.value, lists);
  cell.SetCoveredList(std::move(lists.left), std::move(lists.right), std::move(lists.high),
                      std::move(lists.low));
  AppendToLists(cell, showPosList, topPosList);
}

bool CheckIsCovered(const RangeMap& cardRange, Vector3Int pos) {
  const XyzRange* self = cardRange.Find(pos);
  // A position without a range counts as not covered.
  if (!self) return false;
  bool left = false;
  bool right = false;
  for (const auto& slot : cardRange) {
    if (slot.key == pos) continue;
    const XyzRange& b = slot.value;
    if (b.m_PosZ > self->m_TopZ) {
      if (IsHighCovered(*self, b)) return true;
      continue;
    }
    if (b.m_PosZ < self->m_PosZ) continue;
    // The two sides are remembered across the loop, because the left and right blockers are
    // usually different cells.
    left = left || IsLeftCovered(*self, b);
    right = right || IsRightCovered(*self, b);
    if (left && right) return true;
  }
  return false;
}

}  // namespace cover
