#pragma once
// How the level set grows: per range of levels the tile counts, the goal kinds
// that enter and recur, and which levels are hard. The table in progression.cpp
// is the one place to tune the set; the builder asks it for each level's plan.
#include <string>
#include <vector>

namespace levelset {

enum class GoalKind { Shells, Faces, Moving, Multilayer, Amber, Pond, Elevator };
constexpr int kGoalKindCount = 7;
const char* GoalName(GoalKind kind);

struct LevelPlan {
  int id = 0;
  int tiles = 0;                // tiles the layout aims at
  std::vector<GoalKind> goals;  // empty: clear the board
  bool hard = false;
  bool entering = false;  // a goal kind's first level: that goal alone on an easy board
  int hints = 0, bombs = 0, goldFish = 0;
};

LevelPlan PlanLevel(int id);

constexpr int kLastLevel = 2114;
constexpr int kMaxTiles = 144;

}  // namespace levelset
