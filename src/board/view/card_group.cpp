/*
 * Merges tile and elevator positions into one sorted list and asks the registry for a view at
 * each, so creation order follows the coordinates.
 */
#include "board/view/card_group.h"

#include <algorithm>

#include "board/view/card.h"
#include "board/view/elevator.h"
#include "board/view/prop_card.h"
#include "board/view/special_manager.h"

bool Vector3IntCompare(Vector3Int a, Vector3Int b) {
  if (a.z != b.z) return a.z < b.z;
  // For example, (0,2) has key 2 and precedes (1,1) with key 0; (1,1) and (2,2) tie, and the
  // smaller x goes first.
  int da = a.y - a.x, db = b.y - b.x;
  if (da != db) return da > db;
  // Equal keys fall back to the position itself so the order is strict.
  return a.x != b.x ? a.x < b.x : a.y < b.y;
}

void CardGroup::Create(CardMap& cardDataDic, ElevatorMap& elevatorDic) {
  std::vector<Vector3Int> positions = cardDataDic.Keys();
  // Adds the places elevators use that hold no tile, without listing any position twice.
  for (auto& slot : elevatorDic)
    for (Vector3Int pos : slot.value->GetUsePosList())
      if (std::find(positions.begin(), positions.end(), pos) == positions.end()) positions.push_back(pos);
  std::sort(positions.begin(), positions.end(), Vector3IntCompare);

  SpecialManager& registry = SpecialManager::Instance();
  for (Vector3Int pos : positions) {
    if (ElevatorData* const* elevator = elevatorDic.Find(pos))
      registry.CreateElevator(**elevator).GetNode().SetActive(true);
    if (CardData* const* data = cardDataDic.Find(pos)) {
      Card& card = registry.CreateCard(**data);
      if (auto* turnOver = dynamic_cast<TurnOverCard*>(&card)) turnOver->InitLeaf(false);
      card.GetNode().SetActive(false);
    } else if (!elevatorDic.Contains(pos)) {
      // Reached by positions an elevator uses that have neither a tile nor an elevator entry of
      // their own.
      registry.CreateSeat(pos, {1, 1, 1});
    }
  }
}

void CardGroup::Destroy() {
  SpecialManager::Instance().ClearAll();
  GetNode().Destroy();
}
