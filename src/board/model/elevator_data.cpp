/*
 * Models an elevator as a cell whose height switches between full and zero while the tiles it
 * carries sit in its high list. The full height is kept apart from the current size, so the
 * reserved positions and the move time do not depend on its state.
 */
#include "board/model/elevator_data.h"

namespace {

constexpr float kShortMoveSeconds = 0.333f;
constexpr float kLongMoveSeconds = 0.433f;

}  // namespace

ElevatorData::ElevatorData(Vector3Int size, Vector3Int pos, bool up)
    : CellData(SpecialType::Pillar, size, pos),
      m_IsUp(up),
      m_Height(size.z),
      m_UpSize(size),
      m_DownSize(size.x, size.y, 0) {
  m_Size = m_IsUp ? m_UpSize : m_DownSize;
}

void ElevatorData::SwitchUpState() {
  // The new size is picked from the old state, so this must come before the flip.
  m_Size = m_IsUp ? m_DownSize : m_UpSize;
  m_IsUp = !m_IsUp;
}

void ElevatorData::SetHighCellList(const std::vector<CellData*>& cells) {
  m_HighCellList = cells;
  // With these three lists empty, CollectCovered finds no cells around this elevator.
  m_LowCellList.clear();
  m_LeftCellList.clear();
  m_RightCellList.clear();
}

std::vector<CellData*> ElevatorData::GetHighCellList(bool sort) const {
  if (!sort) return m_HighCellList;
  std::vector<CellData*> out;
  for (CellData* cell : m_HighCellList) {
    auto at = out.begin();
    for (; at != out.end(); ++at) {
      // Tiles at z 1, 2 and 3 come out as 3, 2, 1 when the elevator is up and as 1, 2, 3 when it
      // is down.
      bool before = m_IsUp ? cell->Pos().z >= (*at)->Pos().z : cell->Pos().z < (*at)->Pos().z;
      if (before) break;
    }
    out.insert(at, cell);
  }
  return out;
}

std::unique_ptr<ElevatorData> ElevatorData::Clone() const {
  return std::make_unique<ElevatorData>(m_Size, m_Pos, m_IsUp);
}

std::vector<Vector3Int> ElevatorData::GetUsePosList() const {
  std::vector<Vector3Int> out;
  // Height 2 with three carried tiles at z 1 gives five positions, z 1 to 5.
  int count = m_Height + static_cast<int>(m_HighCellList.size());
  for (int i = 0; i < count; ++i) out.push_back({m_Pos.x, m_Pos.y, m_Pos.z + i});
  return out;
}

void ElevatorData::SetUpdateCellList(std::vector<Vector3Int> oldPositions, std::vector<Vector3Int> updated) {
  m_HighOldPosList = std::move(oldPositions);
  m_UpdatePosList = std::move(updated);
}

float ElevatorData::GetAniTime() const { return m_Height == 1 ? kShortMoveSeconds : kLongMoveSeconds; }
