#pragma once
// One cell of a board: a tile or an elevator, with its kind, position, size,
// cover flags and the four neighbour lists that the free rule reads. The
// board's maps own the cells; a neighbour list only points at other cells of
// the same board.
#include <vector>

#include "board/model/grid.h"
#include "board/model/special_type.h"

class CardData;
class ElevatorData;

class CellData {
 public:
  enum class Direction { Left = 0, Right = 1, High = 2, Low = 3 };
  using CellList = std::vector<CellData*>;

  explicit CellData(SpecialType specialType) : CellData(specialType, {1, 1, 1}, {0, 0, 0}) {}
  explicit CellData(Vector3Int pos) : CellData(SpecialType::None, {1, 1, 1}, pos) {}
  CellData(Vector3Int size, Vector3Int pos) : CellData(SpecialType::None, size, pos) {}
  CellData(SpecialType specialType, Vector3Int size) : CellData(specialType, size, {0, 0, 0}) {}
  CellData(SpecialType specialType, Vector3Int size, Vector3Int pos)
      : m_SpecialType(specialType), m_Pos(pos), m_Size(size) {}
  virtual ~CellData() = default;
  CellData(const CellData&) = delete;
  CellData& operator=(const CellData&) = delete;

  virtual CardData* AsCard() { return nullptr; }
  virtual ElevatorData* AsElevator() { return nullptr; }
  virtual void SetSpecialType(SpecialType specialType) { m_SpecialType = specialType; }

  SpecialType GetSpecialType() const { return m_SpecialType; }
  Vector3Int Pos() const { return m_Pos; }
  Vector3Int Size() const { return m_Size; }
  bool GetIsCovered() const { return m_IsCovered; }
  bool GetIsTop() const { return m_IsTop; }
  bool IsFind() const { return m_IsFind; }
  bool IsLive() const { return !m_IsFind; }

  void SetSpecialSize(SpecialType specialType, Vector3Int size) {
    SetSpecialType(specialType);
    m_Size = size;
  }
  void SetPos(Vector3Int pos) { m_Pos = pos; }
  void SetIsFind(bool find) { m_IsFind = find; }
  void InitAroundList();

  // Stores the four lists and sets the cover and top flags from them.
  void SetCoveredList(CellList left, CellList right, CellList high, CellList low);

  bool IsTopCovered() const;
  bool IsLeftRightCovered() const;
  bool IsCovered();
  bool CheckIsCovered() const { return IsTopCovered() || IsLeftRightCovered(); }
  bool IsTop();

  std::vector<Vector3Int> GetCoverPosList(bool contain) const;
  std::vector<Vector3Int> GetCoveredPosList() const;
  std::vector<Vector3Int> GetHighPosList() const;
  Vector3Int GetTopActiveCardOfThis(int height = 1) const;
  void GetAroundList(std::vector<CellData*>& list) const;
  // The cells whose free state may change when this one leaves or returns:
  // live left and right cells, and the cells below that are live or are not
  // tiles. Fills `out` (cleared first) so the search allocates nothing.
  void CollectCovered(std::vector<CellData*>& out) const;

  void AddCard();
  void RemoveCard();
  void AddCell(CellData* cell, Direction direction);
  void RemoveCard(CellData* cell, Direction direction);
  CellList& ListOf(Direction direction);

  CellList m_LeftCellList;
  CellList m_RightCellList;
  CellList m_HighCellList;
  CellList m_LowCellList;

 protected:
  SpecialType m_SpecialType;
  Vector3Int m_Pos;
  Vector3Int m_Size;
  bool m_IsCovered = false;
  bool m_IsTop = false;
  bool m_IsFind = false;
};
