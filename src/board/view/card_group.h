#pragma once
// The root of one level's board: builds every seat, elevator view and tile
// view of a new board through the registry, and hands them all back to the
// pools when the board is reset. The board controller makes one per level.
#include "board/model/board_maps.h"
#include "engine/scene/component.h"

class CardGroup : public Component {
 public:
  void Create(CardMap& cardDataDic, ElevatorMap& elevatorDic);
  void Destroy();
};

// Lower layer first; within a layer, upper left (larger y - x) first.
bool Vector3IntCompare(Vector3Int a, Vector3Int b);
