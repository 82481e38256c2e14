/*
 * Holds the layout helpers, the whole path of version 9 and the switch that starts a version by
 * number. An attempt draws a symmetry kind, builds a flat grid, takes mirrored holes out of it,
 * stacks up to two layers on the rest and writes the result as a grid of stack heights. Checks
 * between these steps reject an attempt by returning false, and AttemptRun then tries again with
 * new draws. Attempts share the tool's settings, random source and levelId, so the run must not
 * outlive the tool.
 */
#include "tools/generator/level_test3.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/log.h"
#include "framework/data/json_util.h"
#include "tools/base/tool_files.h"
#include "tools/generator/attempt_run.h"

namespace tools {

namespace {

constexpr int kV9Columns = 8;
constexpr int kV9WaitEvery = 30;
constexpr int kSplitChance = 90;  // a draw 0..99 above this wants the split
// Percent of grid cells still filled after the removal, both ends included; on the 8 by 9 grid, 36
// to 51 tiles pass.
constexpr int kFillLow = 50;
constexpr int kFillHigh = 70;
constexpr int kTypeCap = 20;
constexpr int kMinFreeTiles = 5;
constexpr int kV9MaxHeight = 3;

// Mirrors about the origin. A point on a mirror axis comes back repeated: (0, 4) under TBLR gives
// (0, 4) and (0, -4) twice each.
std::vector<Pos> MirrorPoints(RemoveType kind, int x, int y) {
  if (x == 0 && y == 0) return {At(0, 0, 0)};
  switch (kind) {
    case RemoveType::LR:
      return {At(x, y, 0), At(-x, y, 0)};
    case RemoveType::TB:
      return {At(x, y, 0), At(x, -y, 0)};
    case RemoveType::TBLR: {
      int ax = std::abs(x), ay = std::abs(y);
      return {At(-ax, ay, 0), At(ax, ay, 0), At(-ax, -ay, 0), At(ax, -ay, 0)};
    }
    case RemoveType::CENTER:
      return {At(x, y, 0), At(-x, -y, 0)};
    case RemoveType::NONE:
      break;
  }
  return {};
}

}  // namespace

void V9LevelData::Describe(json::Fields& f) {
  f("Id", Id);
  f("AllCount", AllCount);
  f("TileValueSize", TileValueSize);
  f("Step", Step);
  f("TilesConfigList", TilesConfigList);
}

// The range counts draws, not tiles: one draw removes up to four tiles under TBLR and up to two
// otherwise. The index key leaves out the layer, so this expects a flat layout.
Layout& LevelTest3::RemoveItems(RemoveType kind, Layout& layout, int lowest, int bound) {
  if (kind == RemoveType::NONE || layout.empty()) return layout;
  int steps = m_Random.Range(lowest, bound);
  std::unordered_map<int64_t, size_t> index;
  for (size_t i = 0; i < layout.size(); ++i) index.emplace(PointKey(X(layout[i]), Y(layout[i])), i);
  std::vector<size_t> alive(layout.size());
  for (size_t i = 0; i < alive.size(); ++i) alive[i] = i;
  std::vector<bool> removed(layout.size(), false);
  for (int s = 0; s < steps && !alive.empty(); ++s) {
    const Pos& drawn = layout[alive[static_cast<size_t>(m_Random.Range(0, static_cast<int>(alive.size())))]];
    for (const Pos& point : MirrorPoints(kind, X(drawn), Y(drawn))) {
      auto it = index.find(PointKey(X(point), Y(point)));
      if (it == index.end()) continue;
      removed[it->second] = true;
      alive.erase(std::find(alive.begin(), alive.end(), it->second));
      // Makes a repeated mirror point miss the lookup above; otherwise it would no longer be found
      // in alive, and erase would get the end iterator.
      index.erase(it);
    }
  }
  Layout kept;
  kept.reserve(alive.size());
  for (size_t i = 0; i < layout.size(); ++i)
    if (!removed[i]) kept.push_back(std::move(layout[i]));
  layout = std::move(kept);
  return layout;
}

// With the number Quadrant gives for the point, the signs cancel and mirrored points share a key:
// (-3, 5) and (3, -5) both give 3_5.
std::string LevelTest3::GetKeyByQuadrant(int quadrant, int x, int y) {
  switch (quadrant) {
    case 1:
      return fmt::format("{}_{}", -x, y);
    case 2:
      return fmt::format("{}_{}", x, y);
    case 3:
      return fmt::format("{}_{}", -x, -y);
    default:
      return fmt::format("{}_{}", x, -y);
  }
}

int LevelTest3::Quadrant(int x, int y) {
  if (x == 0 && y == 0) return 0;
  if (x < 0 && y >= 0) return 1;
  if (x >= 0 && y >= 0) return 2;
  if (x < 0) return 3;
  return 4;
}

int LevelTest3::GetGroupValue(const Layout& layout) {
  int top = 0;
  for (const Pos& p : layout) top = std::max(top, L(p));
  return top + 1;
}

// A fixed count replaces both the range and the even test. Either way at least six tiles must be
// showing.
bool LevelTest3::CheckCountProper(const Layout& layout, int layerCount, bool even) const {
  int n = static_cast<int>(layout.size());
  if (settings.Fixed) {
    if (n != settings.FixedCount) return false;
  } else if (n <= 0 || n < settings.MinCount || n > settings.MaxCount || (even && n % 2 != 0)) {
    return false;
  }
  return static_cast<int>(GetAllShowedPosition(layout, layerCount).size()) > kMinFreeTiles;
}

// Only an even side divides into equal halves. The 8 by 9 grid of version 9 can therefore only get
// 2, the column split.
int LevelTest3::GetCutOffType(bool wanted, int columns, int rows) {
  if (!wanted) return 0;
  bool colsEven = columns % 2 == 0, rowsEven = rows % 2 == 0;
  if (colsEven && rowsEven) return m_Random.Range(1, 4);
  if (rowsEven) return 1;
  if (colsEven) return 2;
  return 0;
}

std::pair<int, int> LevelTest3::GetCutOffIndex(int kind, int columns, int rows) {
  int rowSplit = (kind == 1 || kind == 3) ? rows / 2 : -1;
  int colSplit = (kind == 2 || kind == 3) ? columns / 2 : -1;
  return {rowSplit, colSplit};
}

Layout LevelTest3::Grid(int columns, int rows, bool wanted) {
  auto [rowSplit, colSplit] = GetCutOffIndex(GetCutOffType(wanted, columns, rows), columns, rows);
  Layout layout;
  layout.reserve(static_cast<size_t>(rows * columns));
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      // Tiles lie two units apart, and those past the split shift by one more: 8 columns split at
      // 4 give x 0, 2, 4, 6, 9, 11, 13, 15.
      int x = 2 * j + (colSplit >= 0 && j >= colSplit ? 1 : 0);
      int y = 2 * i + (rowSplit >= 0 && i >= rowSplit ? 1 : 0);
      layout.push_back(At(x, y, 0));
    }
  OffsetMove(layout, true, true);
  SortLayout(layout);
  return layout;
}

RemoveType LevelTest3::DrawKind(const std::vector<RemoveType>& kinds) {
  return kinds[static_cast<size_t>(m_Random.Range(0, static_cast<int>(kinds.size())))];
}

BaseGrid LevelTest3::GetBaseListV9(RemoveType kind, bool split) {
  BaseGrid base;
  base.columns = m_Random.Range(kV9Columns, kV9Columns + 1);
  base.rows = base.columns + 1;
  int d = base.rows * base.columns;
  bool both = kind == RemoveType::TBLR;
  // The upper bound of a draw is excluded, so columns is 8, rows 9 and d 72. TBLR gets 5 to 7
  // draws and the other kinds 10 to 17, as one TBLR draw can remove twice as many tiles.
  int lowest = both ? d * 7 / 100 : d * 15 / 100;
  int bound = both ? d * 12 / 100 : d * 25 / 100;
  base.tiles = Grid(base.columns, base.rows, split);
  RemoveItems(kind, base.tiles, lowest, bound);
  return base;
}

// Base tiles at the same distance from x = 0 share one random height of 0 to 2 extra layers, so
// mirrored columns rise alike.
void LevelTest3::AddHighLevelV9(Layout& layout) {
  std::vector<std::pair<int, Layout>> groups;
  for (const Pos& p : layout) {
    if (L(p) != 0) continue;
    int key = std::abs(X(p));
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
    if (it == groups.end()) it = groups.insert(groups.end(), {key, {}});
    it->second.push_back(p);
  }
  Layout added;
  LayoutSet collect(added);
  for (const auto& [key, tiles] : groups) {
    int k = m_Random.Range(0, 3);
    for (const Pos& p : tiles)
      for (int layer = 1; layer <= k; ++layer) collect.Add(At(X(p), Y(p), layer));
  }
  AddRangeDeduplication(layout, added);
  SortLayout(layout);
}

std::pair<std::string, int> LevelTest3::GetNewLevelXmlData(GameLevel& level, int rows, int columns) {
  const Layout& tiles = *level.cardList;
  int n = static_cast<int>(tiles.size());
  V9LevelData data;
  data.Id = levelId++;
  level.id = data.Id;
  data.AllCount = n;
  data.TileValueSize =
      settings.TypeCount != 0 ? settings.TypeCount : std::min(kTypeCap, m_Random.Range(n / 6, n / 2));
  // Fewer tiles per type give a larger budget: 60 tiles of 12 types make r = 5, a = 52.6 and Step
  // = 64, while 20 types make r = 3 and Step = 72.
  double r = static_cast<double>(n) / data.TileValueSize;
  double a = r >= 5 ? n / 1.14 : r >= 4 ? n / 1.1 : r >= 3 ? n : n / 0.9;
  data.Step = static_cast<int32_t>(std::ceil(a * 1.2));
  data.TilesConfigList.assign(static_cast<size_t>(rows),
                              std::vector<int32_t>(static_cast<size_t>(columns), 0));
  for (const Pos& p : tiles) {
    // With 8 columns, x = -7 lands in column 0 and x = 7 in column 7. Tiles of every layer add to
    // their cell, which makes it a stack height.
    int column = (columns + X(p) - 1) / 2, row = (rows + Y(p) - 1) / 2;
    if (row < 0 || row >= rows || column < 0 || column >= columns) continue;
    ++data.TilesConfigList[static_cast<size_t>(row)][static_cast<size_t>(column)];
  }
  return {json::Write(data), data.TileValueSize};
}

bool LevelTest3::SaveGameLevelV9(GameLevel& level, int fill, int rows, int columns) {
  int n = static_cast<int>(level.cardList->size());
  // Read before the next call, which advances levelId, so that the file name carries the Id stored
  // in the data. A failed write still uses up the id.
  int id = levelId;
  auto [text, types] = GetNewLevelXmlData(level, rows, columns);
  std::filesystem::path folder = GetLevelPath() / fmt::format("Rect{}x{}", columns, rows) /
                                 fmt::format("CardCount_{}", n) / fmt::format("CardType_{}", types);
  return WriteTextAtomic(folder / fmt::format("Level_{}_{}.txt", fill, id), text + "\n");
}

std::unique_ptr<ToolRun> LevelTest3::V9() {
  // Old files go as soon as the run is created, before its first step.
  if (settings.RemoveAllLevelFile) DeleteAllFile();
  if (settings.RemoveAllPreviewFile) DeletePreViewFile();
  ShowLog("V9 开始");
  auto run = std::make_unique<AttemptRun>(*this, "V9", kV9WaitEvery, [this](int produced) {
    RemoveType kind = DrawKind({RemoveType::TBLR, RemoveType::LR, RemoveType::TB, RemoveType::CENTER});
    bool split = m_Random.Range(0, 100) > kSplitChance;
    GameLevel level;
    level.id = 0;
    BaseGrid base = GetBaseListV9(kind, split);
    int b = static_cast<int>(base.tiles.size());
    int fill = b * 100 / (base.rows * base.columns);
    if (fill < kFillLow || fill > kFillHigh) return false;
    // Stacks end at most kV9MaxHeight high: a base too small for the count
    // can never pass, so it is not stacked.
    if (b * kV9MaxHeight < (settings.Fixed ? settings.FixedCount : settings.MinCount)) return false;
    AddHighLevelV9(base.tiles);
    level.groupCount = GetGroupValue(base.tiles);
    if (!CheckCountProper(base.tiles, level.groupCount, true)) return false;
    level.cardList = std::move(base.tiles);
    if (!SaveGameLevelV9(level, fill, base.rows, base.columns)) return false;
    logging::Info("第{0}关 总数:{1}", produced + 1, level.cardList->size());
    return true;
  });
  // Also called when the stop flag ends the run early, so the logged CreateCount is the wanted
  // number, not the number produced.
  run->OnEnd = [this] {
    logging::Info("生成完成，开始排序 {}", settings.CreateCount);
    ShowLog("V9 结束");
  };
  return run;
}

std::unique_ptr<ToolRun> LevelTest3::StartVersion(int version) {
  switch (version) {
    case 1:
      return V1();
    case 2:
      return V2();
    case 3:
      return V3();
    case 4:
      return V4();
    case 5:
      return V5();
    case 6:
      return V6();
    case 7:
      return V7();
    case 8:
      return CreateLevelIEnumerator();
    case 9:
      return V9();
    default:
      return nullptr;
  }
}

}  // namespace tools
