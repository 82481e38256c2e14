#pragma once
// An elevator: a board cell (never a tile) that carries a column of tiles and
// moves them up or down by its height during play. The level board creates
// and switches it; its High list holds the carried cells.
#include <memory>
#include <vector>

#include "board/model/cell_data.h"

class ElevatorData : public CellData {
 public:
  ElevatorData(Vector3Int size, Vector3Int pos, bool up);

  ElevatorData* AsElevator() override { return this; }

  bool IsUp() const { return m_IsUp; }
  int Height() const { return m_Height; }
  const std::vector<Vector3Int>& HighOldPosList() const { return m_HighOldPosList; }
  const std::vector<Vector3Int>& UpdatePosList() const { return m_UpdatePosList; }
  Vector3Int UpSize() const { return m_UpSize; }
  Vector3Int DownSize() const { return m_DownSize; }

  void SwitchUpState();
  void SetHighCellList(const std::vector<CellData*>& cells);
  std::vector<CellData*> GetHighCellList(bool sort) const;
  std::unique_ptr<ElevatorData> Clone() const;
  std::vector<Vector3Int> GetUsePosList() const;
  void SetUpdateCellList(std::vector<Vector3Int> oldPositions, std::vector<Vector3Int> updated);
  float GetAniTime() const;

 private:
  bool m_IsUp;
  int m_Height;
  std::vector<Vector3Int> m_HighOldPosList;
  std::vector<Vector3Int> m_UpdatePosList;
  Vector3Int m_UpSize;
  Vector3Int m_DownSize;
};
