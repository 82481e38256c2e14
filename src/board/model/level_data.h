#pragma once
// The rules model of one level being played: the board's cells and tiles
// with their free and top lists, the goals, the elevators, the moving goals
// and the water-drop tiles. The board controller builds one per level load
// and owns it; the level dialogs build one only to list the goals.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "board/model/all_cell_data.h"
#include "board/model/game_level.h"
#include "board/model/level_creator.h"
#include "board/model/target_data.h"
#include "framework/core/hook.h"

// A tile that just left: the board's own tile, or a new record standing for
// one layer of a multilayer tile.
struct DepartedCard {
  CardData* board = nullptr;
  std::shared_ptr<CardData> layer;
  CardData* Get() const { return layer ? layer.get() : board; }
  explicit operator bool() const { return Get() != nullptr; }
};
using DepartedPair = std::pair<DepartedCard, DepartedCard>;

// What the model asks of the game's state; the start-up installs these (the
// stand-ins answer false for code run without it).
struct LevelHooks {
  static Hook<bool()> playMethodTest;       // the test switch that deals face 0 everywhere
  static Hook<bool()> waterDropIsMaxLevel;  // the water-drop event is completed
};

class LevelData : public AllCellData {
 public:
  static constexpr int ElevatorMoveStep = 3;
  using TargetMap = InsertionMap<SpecialType, std::shared_ptr<TargetData>>;

  LevelData(std::shared_ptr<const GameLevel> level, int difficulty);

  // Building and the first deal.
  void CreateNewLayout(const PresetMap* guideDic);
  std::vector<std::shared_ptr<TargetData>> GetTargetList() const;
  void InitEnterCardData(std::vector<Vector3Int>& allPos, std::vector<Vector3Int>& bottomPos,
                         std::map<std::array<int, 3>, std::vector<Vector3Int>>& supportDic) const;
  Vector3Int GetFishpondPos() const;
  std::vector<Vector3Int> GetAllFishPos() const;
  const std::vector<CardData*>& MWaterDropList() const { return m_WaterDropList; }
  std::vector<CardData*> CreateWaterDrop(int n);
  std::vector<int> GetValuePool() const;
  std::optional<FaceCounts> GetNeedAddTargetCount() const;

  // Play.
  DepartedPair PairCard(CardData& first, CardData& second, int step);
  DepartedCard RemoveCardData(CardData& card);
  bool CheckGameOver(bool& complete, bool& failure, bool& noTarget) const;
  bool CheckCanShuffle() const;
  int GetRemainCount() const { return static_cast<int>(m_RemainPosList.size()); }
  std::optional<std::vector<Vector3Int>> GetHintList(const CardData* selected) const;
  std::vector<Vector3Int> GetSameList(const CardData& card) const;
  bool SwitchTargetCardData(CardData& swap, CardData& target);
  bool LightningTriggerPairCard(CardData& struck, std::vector<DepartedPair>& removed);
  std::vector<Vector3Int> GetRevertRemainPosList() const;
  bool CheckIsComplete() const;
  bool CheckCanMove() const;

  // Re-deals and bombs.
  void CreateNewLayout(bool isRevive, bool isShuffle);
  std::vector<CardData*> ReviveAddCard();
  std::vector<DepartedPair> GetBombPairDataList(int n);

  // Boosters at the start of play.
  std::vector<Vector3Int> ChangeLevelProp(const KindCounts& boosters);
  std::optional<PosPair> RandomTopOneProp(bool remove);
  // A drop is paid when its tile is matched, struck or bombed away, which a
  // prop tile never is: a prop tile hands its drop to a plain tile without
  // one, or loses it where there is none. Gives the tiles that took a drop.
  std::vector<CardData*> KeepDropsOffProps();

  // Elevators.
  std::vector<ElevatorData*> MoveElevator();
  void MoveElevator(ElevatorData& elevator);
  void UpdatePosList(Vector3Int oldPos, Vector3Int newPos);
  ElevatorData* UpdateElevator(CellData& cell);
  std::vector<ElevatorData*> UpdateElevator(const std::vector<CellData*>& cells);
  std::vector<ElevatorData*> GetAllElevator() const;

  // Moving goals.
  void ShowMoveTarget() { UpdateMoveTargetList(false); }
  void TryCreateMoveTarget(const CardData& first, const CardData& second);
  void UpdateMoveTargetList(bool found);
  void FindMoveTargetPair(const std::vector<std::array<float, 3>>& startPositions);

  const GameLevel& Level() const { return *m_GameLevel; }
  int Difficulty() const { return m_Difficulty; }
  const TargetMap& TargetDataDic() const { return m_TargetDataDic; }
  const std::vector<PosPair>& CommonPairList() const { return m_CommonPairList; }
  int MoveTargetCount() const { return m_MoveTargetCount; }
  bool IsMoveTargetFailure() const { return m_IsMoveTargetFailure; }
  int ElevatorRemainStep() const { return m_ElevatorRemainStep; }
  // The search's account of the last deal: the sort that found the order,
  // its nodes and the order itself (held presets are not in it).
  const LevelCreator::RunReport& LastDeal() const { return m_LastDeal; }

 private:
  struct RedealInput {
    std::vector<Vector3Int> remain;
    std::vector<Vector3Int> notTarget;
    std::vector<Vector3Int> fish;
    std::vector<SpecialType> singleProps;
    KindCounts doubleProps;
    std::vector<int> pool;
  };

  void InitData();
  void BuildTiles(std::map<SpecialType, int>& counts);
  void BuildElevators();
  void BuildGoals(const std::map<SpecialType, int>& counts);
  CardData* MakeTile(Vector3Int pos);
  void BuildChecker();
  void RecountNoneGoal();
  PresetMap HeldPresets(const std::vector<Vector3Int>& exclude) const;
  RedealInput GetShuffleCardData(const PresetMap& held);
  void RunRedeal(RedealInput& input, const PresetMap& held, std::vector<int> pool, bool isRevive,
                 bool isShuffle);

  void UpdateTargetData(SpecialType kind, int face);
  void ProcessValuePairCard(CardData& struck, std::vector<DepartedPair>& removed);
  void ProcessTypePairCard(CardData& struck, std::vector<DepartedPair>& removed);

  bool GetPairDataList(const std::vector<Vector3Int>& positions, bool twoWanted,
                       std::vector<DepartedPair>& out);
  bool GetMultiDataList(std::vector<DepartedPair>& out);
  bool GetSwapDataList(std::vector<DepartedPair>& out);

  void CommonToSpecial(Vector3Int pos, SpecialType kind, std::vector<Vector3Int>& changed, int& removedCount);
  std::optional<PosPair> TakeCommonPair(bool preferTop);
  // Gives a common pair the two kinds, unless that takes the last move off a
  // board that had one; then the pair stays as it was.
  bool PlaceBoosterPair(const PosPair& pair, SpecialType first, SpecialType second, bool hadMove,
                        std::vector<Vector3Int>& changed, int& removedCount);
  // Pairs of live plain tiles that share a face outside the face goal, in
  // board order: where boosters go when the deal left no common pairs (a
  // level whose faces its file fixes and whose pairs the checker can't order).
  std::vector<PosPair> SameFacePlainPairs() const;
  // The tile shows a face that the face goal asks for.
  bool ShowsGoalFace(Vector3Int pos) const;

  bool GetNewMoveTargetValue(bool found, std::vector<CardData*>& marked);

  std::shared_ptr<const GameLevel> m_GameLevel;
  int m_Difficulty;
  LevelCreator m_Creator;
  LevelCreator m_Checker;
  std::vector<PosPair> m_CommonPairList;
  TargetMap m_TargetDataDic;
  int m_MoveTargetCount = 0;
  std::vector<std::array<CardData*, 2>> m_NewMoveTargetPairList;
  bool m_IsMoveTargetFailure = false;
  int m_ElevatorRemainStep = 0;
  std::vector<CardData*> m_WaterDropList;

  BoardMaps m_OwnMaps;
  std::vector<std::unique_ptr<CellData>> m_Store;  // owns every cell of the board
  BoardMaps m_CheckerMaps;
  std::vector<std::shared_ptr<CellData>> m_CheckerStore;
  LevelCreator::RunReport m_LastDeal;
};
