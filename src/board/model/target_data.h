#pragma once
// The goal records of a running level and the payload of a moving-goal tile's
// arrival. The level board owns the goals; the goal bar reads the very same
// records, so their counts are shared, not copied.
#include <array>
#include <vector>

#include "board/model/grid.h"
#include "board/model/special_type.h"

struct NormalTargetData {
  int Value = 0;  // a face, 1 to 36
  int Count = 0;  // tiles of that face still to remove; never below 0
};

struct TargetData {
  TargetData(SpecialType specialType, int count) : m_SpecialType(specialType), m_Count(count) {}
  TargetData(SpecialType specialType, int count, std::vector<NormalTargetData> entries)
      : m_SpecialType(specialType), m_Count(count), normal(std::move(entries)) {}

  SpecialType m_SpecialType;
  int m_Count;  // met at 0 or less
  std::vector<NormalTargetData> normal;
};

struct MoveTargetData {
  MoveTargetData(Vector3Int pos, std::array<float, 3> startPos, bool isFirst)
      : m_Pos(pos), m_StartPos(startPos), m_IsFirst(isFirst) {}

  Vector3Int m_Pos;
  std::array<float, 3> m_StartPos;
  bool m_IsFirst;
};
