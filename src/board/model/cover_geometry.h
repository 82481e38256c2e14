#pragma once
// The cover geometry of the free rule, as free functions of their arguments:
// which cells lie on, under, left and right of which. The board view's
// registry forwards to these; the model calls them directly.
#include <vector>

#include "board/model/board_maps.h"
#include "board/model/xyz_range.h"

using RangeMap = InsertionMap<Vector3Int, XyzRange, Vector3IntHash>;

namespace cover {

RangeMap GetAllCellRange(const CellMap& cellDic);

// Open spans meet: touching ends do not overlap, equal spans do.
bool CheckHasIntersection(int start1, int end1, int start2, int end2);
bool IsHighCovered(const XyzRange& a, const XyzRange& b);
bool IsLeftCovered(const XyzRange& a, const XyzRange& b);
bool IsRightCovered(const XyzRange& a, const XyzRange& b);

// Builds every cell's neighbour lists and flags; gives the free and top lists
// of the tiles (elevators enter neither).
void InitAllCellCoverData(const CellMap& cellDic, std::vector<Vector3Int>& showPosList,
                          std::vector<Vector3Int>& topPosList);
// The same for one cell against the whole map; a null list is not filled.
void InitCellCoverData(const CellMap& cellDic, CellData& cell, std::vector<Vector3Int>* showPosList,
                       std::vector<Vector3Int>* topPosList);

// The editor's preview of the rule on bare ranges, every cell counted live.
bool CheckIsCovered(const RangeMap& cardRange, Vector3Int pos);

}  // namespace cover
