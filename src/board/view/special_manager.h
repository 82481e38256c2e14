#pragma once
// The registry of every view on the board: pools of seats, tile views (by
// kind) and elevator views that outlive scenes, the map from grid position to
// seat, and every lookup from a position or a tile to its view. It also hosts
// the model's cover geometry. One instance, created on first use.
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "board/model/board_maps.h"
#include "board/model/cover_geometry.h"
#include "board/model/insertion_map.h"
#include "board/model/level_data.h"
#include "board/view/card_constant.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class BoardHost;
class Card;
class CardSeat;
class Elevator;

class SpecialManager : public Component {
 public:
  static constexpr int CardSeatInitCount = 144;
  static constexpr int ElevatorInitCount = 4;
  using Column = std::array<int, 2>;
  using CardPair = std::pair<Card*, Card*>;

  static SpecialManager& Instance();
  static bool HasInstance();

  // Cover geometry of the model, forwarded.
  bool CheckIsCovered(const RangeMap& cardRange, Vector3Int pos) const;
  RangeMap GetAllCellRange(const CellMap& cellDic) const;
  void InitAllCellCoverData(const CellMap& cellDic, std::vector<Vector3Int>& showPosList,
                            std::vector<Vector3Int>& topPosList) const;
  void InitCellCoverData(const CellMap& cellDic, CellData& cell, std::vector<Vector3Int>* showPosList,
                         std::vector<Vector3Int>* topPosList) const;

  // Set-up and seats.
  // The views made from now on report to `host`.
  void LoadLevel(Node& seatParent, Node& aniParent, std::weak_ptr<BoardHost> host);
  CardSeat& CreateSeat(Vector3Int pos, Vector3Int size);
  CardSeat* GetSeat(Vector3Int pos) const;

  // Tile views.
  Card& CreateCard(CardData& cardData);
  Card& CreateRepeatPosCard(CardData& cardData, bool isRepeat, bool isFirst);
  void RepeatCard(Card& card);
  void FindCard(Card* card, bool isRecycle);
  void CollectCard(Card* card);

  // Elevator views.
  Elevator& CreateElevator(ElevatorData& data);
  void FindElevator(Elevator* elevator);
  void CollectElevator(Elevator* elevator);
  void CollectElevator();
  Elevator* GetElevator(Vector3Int pos) const;
  void UpdateElevatorCardList(const std::vector<Vector3Int>& updatePosList);
  void ElevatorCardSit(const std::vector<Vector3Int>& posList, float aniTime);

  // Lookups.
  Card* GetCard(Vector3Int pos) const;
  std::vector<Card*> GetCardList() const;
  std::vector<Card*> GetCardList(const std::vector<Vector3Int>& posList) const;
  std::vector<Card*> GetCardList(const std::vector<CardData*>& dataList) const;
  std::vector<CardPair> GetCardPairList(const std::vector<DepartedPair>& pairs) const;
  int GetCardIndex(const Card* card) const;
  void GetShowRange(float& minX, float& minY, float& maxX, float& maxY) const;
  // What the shown tiles draw, in the seats' space; empty (min above max)
  // when none shows.
  CardConstant::Box GetShowBox() const;
  const InsertionMap<Vector3Int, Ref<CardSeat>, Vector3IntHash>& Seats() const { return m_CardSeatDic; }

  // Board-wide calls.
  void ShowCardSuccess();
  void PlayHighLightParticle();
  void GuideStart();
  void GuideEnd();
  Card* GuideSetCard(Vector3Int pos, bool isDisable);
  void GuideSeasonFlowerStart(const std::vector<Vector3Int>& guidePosList, std::vector<Card*>& seasonList,
                              std::vector<Card*>& flowerList);

  // Animation plans.
  void GetAniList(std::map<Column, std::vector<Card*>>& cardMap, std::vector<Column>& ring1,
                  std::vector<Column>& ring2, std::vector<Column>& ring3) const;
  void GetOriginalPositionMap(float sizeY, const std::vector<Vector3Int>& posList);
  void GetEnterCard(const std::vector<Vector3Int>& bottomPosList,
                    const std::map<std::array<int, 3>, std::vector<Vector3Int>>& supportDic,
                    std::vector<Card*>& bottomCards,
                    InsertionMap<Card*, std::vector<Card*>>& supportMap) const;

  void ClearAll();

  // Pool sizes now idle, for tests and the driver's stats.
  size_t IdleSeats() const { return m_CardSeatPool.size(); }
  size_t IdleCards(SpecialType type) const;

  void OnCreate() override;

 private:
  Card& TakeCard(SpecialType type, Node& parent);
  CardSeat& TakeSeat(Node& parent);
  Elevator& TakeElevator(Node& parent);
  void Park(Node& node);
  CardSeat& GetCardSeat(const CellData& cell) { return CreateSeat(cell.Pos(), cell.Size()); }

  std::vector<Ref<CardSeat>> m_CardSeatPool;
  std::vector<Ref<Elevator>> m_ElevatorPool;
  std::map<SpecialType, std::vector<Ref<Card>>> m_CardPool;
  Ref<Node> m_SeatParent;
  std::weak_ptr<BoardHost> m_Host;
  Ref<Node> m_CardAniParent;
  InsertionMap<Vector3Int, Ref<CardSeat>, Vector3IntHash> m_CardSeatDic;
};
