#pragma once
// One fuzz input: a level text read and checked as the loader does; a text
// the validator passes is built, dealt, shuffled, revived and bombed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "board/model/level_data.h"
#include "board/model/level_validator.h"
#include "engine/core/random.h"

inline void FuzzLevelText(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<LevelFault> faults;
  std::optional<GameLevel> level = LevelValidator::Read(text, "fuzz", faults);
  if (!level || !faults.empty()) return;
  Random::SeedShared(size);
  auto shared = std::make_shared<const GameLevel>(*level);
  LevelData board(shared, 1 + static_cast<int>(size % 4));
  board.CreateNewLayout(nullptr);
  board.ChangeLevelProp({{SpecialType::Hint, 2}, {SpecialType::Swap, 2}});
  board.ShowMoveTarget();
  board.CreateNewLayout(false, true);
  board.GetBombPairDataList(3);
  // The lifts switch at every third step.
  for (int step = 0; step < LevelData::ElevatorMoveStep; ++step) board.MoveElevator();
  board.ReviveAddCard();
  bool complete = false, failure = false, noTarget = false;
  board.CheckGameOver(complete, failure, noTarget);
}
