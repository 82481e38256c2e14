#pragma once
// The ranking of shipped levels: one row a level in the master table
// "level_config_3.txt" (a header, then seven comma-separated fields a
// line), and the goal table "target_config_3.csv" that packaging writes
// beside it. The ranking dialog owns the rows; these are their text forms.
#include <optional>
#include <string>
#include <vector>

#include "board/model/game_level.h"

namespace tools {

struct RankLevel {
  int id = 0;
  int difficulty = 0;
  std::string goal;
  int num = 0;
  bool prop = false;
  bool updown = false;
  std::string preview;

  // "{id},{difficulty},{goal},{num or empty},{True or empty},{True or empty},{preview}"
  std::string Line() const;
};

struct RankTable {
  std::string header;
  std::vector<RankLevel> rows;
};

// Reads the table's text; on a malformed line gives nothing and says why.
std::optional<RankTable> ParseRankTable(const std::string& text, std::string& why);
std::string WriteRankTable(const RankTable& table);

// One row of the goal table.
struct TData {
  int difficulty = 1;
  std::vector<int> targetList;
  std::vector<int> targetNumList;

  static TData ForDifficulty(int difficulty) { return {difficulty < 2 ? 1 : difficulty, {}, {}}; }
  void Add(int code, int count) {
    targetList.push_back(code);
    targetNumList.push_back(count);
  }
  // Adds the goal codes of a formatted level.
  void AddGoals(const GameLevel& level);
  std::string Line() const;
};

// The level name a preview path stands for: level_37_2.png and level_37.png give 37.
std::string ParseFileName(const std::string& path);

}  // namespace tools
