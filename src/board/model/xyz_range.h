#pragma once
// The extent of one cell on the grid, which the free rule compares: x and y
// spans (a size widens a cell by that many units to each side) and the
// layers it occupies.
#include "board/model/cell_data.h"

struct XyzRange {
  XyzRange() = default;
  explicit XyzRange(const CellData& cell)
      : m_MinX(cell.Pos().x - cell.Size().x),
        m_MaxX(cell.Pos().x + cell.Size().x),
        m_MinY(cell.Pos().y - cell.Size().y),
        m_MaxY(cell.Pos().y + cell.Size().y),
        m_PosZ(cell.Pos().z),
        m_TopZ(cell.Pos().z + cell.Size().z - 1) {}

  int m_MinX = 0;
  int m_MaxX = 0;
  int m_MinY = 0;
  int m_MaxY = 0;
  int m_PosZ = 0;
  int m_TopZ = 0;
};
