#pragma once
// The maps of one board, keyed by position and enumerating in insertion
// order. A level board owns one set; its face search works on the very same
// maps, and the checker on copies.
#include <memory>

#include "board/model/card_data.h"
#include "board/model/elevator_data.h"
#include "board/model/insertion_map.h"

using CellMap = InsertionMap<Vector3Int, CellData*, Vector3IntHash>;
using CardMap = InsertionMap<Vector3Int, CardData*, Vector3IntHash>;
using ElevatorMap = InsertionMap<Vector3Int, ElevatorData*, Vector3IntHash>;
using PresetMap = InsertionMap<Vector3Int, std::shared_ptr<CardData>, Vector3IntHash>;

struct BoardMaps {
  CellMap cells;
  CardMap cards;
  ElevatorMap elevators;
};
