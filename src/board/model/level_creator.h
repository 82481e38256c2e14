#pragma once
// The face search: finds an order in which every tile can leave by the free
// rule, then deals faces along it so that the board can be cleared. The level
// board owns two: one works on the board's own maps, the checker on copies.
// Every sort runs on a node budget with restarts, so a deal always ends.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/model/all_cell_data.h"

using KindCounts = std::vector<std::pair<SpecialType, int>>;
using FaceCounts = std::vector<std::pair<int, int>>;  // (face, pairs)

class LevelCreator : public AllCellData {
 public:
  enum class SortKind { Passed, Revive, Dead, ReviveCheck, CommonPass };

  // What the last run did, for the tools and the tests.
  struct RunReport {
    std::string sort;            // "passed", "revive", "dead" or "fixed"
    int nodes = 0;               // search nodes over every attempt
    std::vector<PosPair> order;  // the removal order the faces were dealt along
  };

  void InitData(BoardMaps& maps) { m_Maps = &maps; }
  void SetLevelData(std::vector<Vector3Int> showPosList, std::vector<Vector3Int> topPosList,
                    std::vector<Vector3Int> remainPosList, std::vector<Vector3Int> notTargetPosList,
                    std::vector<Vector3Int> allFishTargetList, std::vector<SpecialType> singlePropTypeList,
                    KindCounts doublePropDic, const PresetMap* extraGuideDic, const PresetMap* hasValueDic,
                    int difficulty);
  std::vector<PosPair> CreateNewLayout(std::vector<int> valuePool, int moveTargetCount, bool isRevive,
                                       bool isShuffle, const std::optional<FaceCounts>& targetCount);
  std::vector<PosPair> GetCommonPairList();

  void RemoveCard(CardData& cardData) override;
  void AddCard(CardData& cardData) override;

  const RunReport& LastRun() const { return m_Report; }
  const std::vector<Vector3Int>& SinglePropPosList() const { return m_SinglePropPosList; }

 protected:
  void AddShowCard(CellData& cellData) override;
  void RemoveShowCard(CellData& cellData) override;

 private:
  struct Attempt {
    int budget = 0;
    bool onePair = false;  // common pairs one at a time, at any difficulty
  };

  std::vector<Vector3Int>& ShowListOf(SpecialType t);
  void SortIntoLists(Vector3Int pos);
  void CreateSingleProp(Vector3Int pos);
  void RestoreSingleProp(CardData& card);
  void PlaceSingleProps();

  // The search.
  bool RunSort(SortKind kind, const Attempt& attempt);
  bool Sort(SortKind kind);
  void Take(PosPair entry);    // appends the entry to the order and takes its tiles off
  void Untake(PosPair entry);  // undoes Take
  // Takes the entry and searches on; undoes it when that fails.
  bool TryEntry(SortKind kind, PosPair entry);
  // Tries every pair of the list in order, stopping on success or abort.
  bool TryEachPair(SortKind kind, const std::vector<Vector3Int>& list);
  void Remove(PosPair entry);
  void Restore(PosPair entry);
  bool StepFish(SortKind kind);
  bool StepSingles(SortKind kind, const std::vector<Vector3Int>& list);
  bool StepDoubleTargets(SortKind kind);
  bool StepCommonPair(SortKind kind);
  bool TakeCommonPairs(SortKind kind, const std::vector<Vector3Int>& list, size_t start, int pairsLeft);
  bool StepValueCommonPair(SortKind kind);
  bool StepCreateSingleProp(SortKind kind);
  bool StepDiePair(SortKind kind);
  bool StepOneDoubleTarget(SortKind kind);
  bool CanLeaveDoubleTargetAlone() const;
  // Goal tiles that pair by kind, and which of them lie in one stack: a tile
  // under another (or under a tile that is under it) can never leave with it.
  void FindStackedPairGoals();
  // Some live goal tile has no live partner of its kind outside its stack.
  bool PairGoalStranded() const;
  int LiveFishCount() const;
  bool OrderIsPossible() const;
  bool FindOrder();
  // The order of last resort, when no sort finds one: never fails, and takes
  // alone only the tiles that can't pair any more.
  void FillDeadOrder();
  // A tile that takes a face, drawn at random from the others in play, or
  // NullV3Int.
  Vector3Int DiePartner(Vector3Int first) const;
  void PlaceLeftoverProps();
  // Whether both tiles of the entry are there and plain.
  bool IsPlainPair(const PosPair& e) const;
  void BacktrackPassList();

  // Dealing along the order (the second half of a run).
  std::vector<PosPair> DealFaces(std::vector<int>& valuePool, int moveTargetCount, bool isRevive,
                                 bool isShuffle, const std::optional<FaceCounts>& targetCount);
  void SyncData(PosPair entry, int value);
  void FillUnfaced(const std::vector<int>& valuePool);

  int m_Difficulty = 1;
  std::vector<Vector3Int> m_AllFishTargetList;
  std::vector<Vector3Int> m_NotTargetPosList;
  std::map<std::pair<int, int>, int> m_SpecialPropPosDic;
  std::vector<SpecialType> m_SinglePropTypeList;
  std::vector<Vector3Int> m_SinglePropPosList;
  KindCounts m_DoublePropDic;
  std::vector<Vector3Int> m_ShowSingleTargetList;
  std::vector<Vector3Int> m_ShowDoubleTargetList;
  std::vector<Vector3Int> m_ShowSinglePropList;
  std::vector<Vector3Int> m_ShowCommonList;
  std::vector<Vector3Int> m_ShowInPondFishList;
  Vector3Int m_ShowFishPond = NullV3Int;
  std::vector<CardData*> m_HeldPresets;  // taken off before the search, back at the end

  std::vector<CardData*> m_PairGoals;
  std::vector<std::vector<bool>> m_PairGoalStacked;

  std::vector<PosPair> passedList;
  Attempt m_Attempt;
  int m_Nodes = 0;
  int m_NodeLimit = 0;
  bool m_Aborted = false;
  RunReport m_Report;

  friend class LevelCreatorDeal;
};
