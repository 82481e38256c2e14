#pragma once
// The cell set of one board: which tiles are in play, free and on top, kept
// up to date incrementally as tiles leave and come back. The level board
// derives from it, and so does the face search, which works on the level's
// own maps with lists of its own.
#include <vector>

#include "board/model/board_maps.h"

class AllCellData {
 public:
  AllCellData() = default;
  virtual ~AllCellData() = default;
  AllCellData(const AllCellData&) = delete;
  AllCellData& operator=(const AllCellData&) = delete;

  bool ContainsKey(Vector3Int pos) const { return m_Maps && m_Maps->cards.Contains(pos); }
  virtual void RemoveCard(CardData& cardData);
  virtual void AddCard(CardData& cardData);

  // The positions in a random order: each inserted at a uniform index.
  static std::vector<Vector3Int> CloneRandomList(const std::vector<Vector3Int>& oldList);

  CellMap& CellDic() { return m_Maps->cells; }
  CardMap& CardDic() { return m_Maps->cards; }
  ElevatorMap& ElevatorDic() { return m_Maps->elevators; }
  const CardMap& CardDic() const { return m_Maps->cards; }
  const ElevatorMap& ElevatorDic() const { return m_Maps->elevators; }
  CardData* Card(Vector3Int pos) const {
    CardData* const* c = m_Maps->cards.Find(pos);
    return c ? *c : nullptr;
  }

  const std::vector<Vector3Int>& RemainPosList() const { return m_RemainPosList; }
  const std::vector<Vector3Int>& TopPosList() const { return m_TopPosList; }
  const std::vector<Vector3Int>& ShowPosList() const { return m_ShowPosList; }
  const PresetMap& GetHasValueDic() const { return HasValueDic; }

  // Re-evaluates one tile's flags and its place in the free and top lists.
  void UpdateCardCoverd(CardData& card);
  // Re-evaluates whether an elevator still carries something live.
  void UpdateElevatorCover(ElevatorData& elevator);

 protected:
  virtual void AddShowCard(CellData& cellData);
  virtual void RemoveShowCard(CellData& cellData);
  void UpdateAfterMove(CardData& card, bool removed);

  BoardMaps* m_Maps = nullptr;
  std::vector<Vector3Int> m_RemainPosList;
  std::vector<Vector3Int> m_TopPosList;
  std::vector<Vector3Int> m_ShowPosList;
  PresetMap HasValueDic;

 private:
  void UpdateNeighbour(CellData& cell);
  void RefreshCardCover(CardData& card);
  std::vector<CellData*> m_Scratch;
};

// Removes the first occurrence; false when absent.
bool EraseFirst(std::vector<Vector3Int>& list, Vector3Int pos);
bool ListHolds(const std::vector<Vector3Int>& list, Vector3Int pos);
