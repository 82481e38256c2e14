// Bases composed of small pieces: geometric shapes (V4) and pieces read
// from template sets (V5), grown outward on the right half and mirrored.
#include <algorithm>

#include "engine/core/log.h"
#include "framework/data/json_util.h"
#include "tools/base/tool_files.h"
#include "tools/generator/attempt_run.h"
#include "tools/generator/level_test3.h"

namespace tools {

namespace {

// The largest part of a base's tiles that CheckBaseViewProper lets be exposed: 8 of 10 pass, 9 of
// 10 don't.
constexpr double kBaseShare = 0.8;
constexpr int kV4Pieces = 5;
constexpr int kV4WaitEvery = 50;
constexpr int kV5WaitEvery = 10;

// Triangle1, Triangle2 and Diamond1 are listed twice, which doubles their chance in the first draw
// and lets each of them appear twice in one base.
const std::vector<Shape> kV4Shapes{Shape::Rectangle, Shape::Cross,     Shape::Triangle1, Shape::Triangle2,
                                   Shape::Triangle1, Shape::Triangle2, Shape::Triangle3, Shape::Diamond1,
                                   Shape::Diamond1,  Shape::Diamond2,  Shape::Diamond3,  Shape::View1,
                                   Shape::View2,     Shape::View3,     Shape::View8};

// Adds the reflection of the layout across x = 0. Tiles at x 0 reflect onto themselves, which is
// why the result goes through the deduplicating add. The copy is collected separately because
// growing a vector while looping over it would invalidate the loop.
void Mirror(Layout& layout) {
  Layout mirrored;
  for (const Pos& p : layout) mirrored.push_back(At(-X(p), Y(p), L(p)));
  AddRangeDeduplication(layout, mirrored);
}

}  // namespace

// Returns one piece, entirely on layer 0, with neighbouring tiles 2 units apart and half steps of
// 1. c sets the size of the shapes that scale, and xCount and yCount matter to Rectangle alone. A
// shape without a case gives an empty layout.
Layout LevelTest3::CreateView(Shape shape, int px, int py, int c, int xCount, int yCount) {
  Layout t;
  int m = std::min(c, 3);
  switch (shape) {
    case Shape::Triangle1:
      // Columns grow to the right, each starting one unit lower. With c = 3 and the origin at 0, x
      // 0 has y 0, x 2 has y -1 and 1, and x 4 has y -2, 0 and 2.
      for (int i = 0; i < c; ++i)
        for (int j = 0; j <= i; ++j) t.push_back(At(px + 2 * i, py + 2 * j - i, 0));
      break;
    case Shape::Triangle2:
      // The opposite of Triangle1, with columns that shrink to the right. With c = 3, x 0 has y 2,
      // 4 and 6, x 2 has y 3 and 5, and x 4 has y 4.
      for (int i = 0; i < c; ++i)
        for (int k = i + 1; k <= c; ++k) t.push_back(At(px + 2 * i, py + 2 * k - i, 0));
      break;
    case Shape::Triangle3:
      // Rows shrink as y grows. With c = 3, y 0 has x 0, 2 and 4, y 2 has x 1 and 3, and y 4 has x
      // 2.
      for (int i = 0; i < c; ++i)
        for (int j = 0; j < c - i; ++j) t.push_back(At(px + i + 2 * j, py + 2 * i, 0));
      break;
    case Shape::Rectangle:
      // yCount runs along x and xCount along y: xCount 3 with yCount 2 gives two columns of three
      // tiles.
      for (int i = 0; i < yCount; ++i)
        for (int j = 0; j < xCount; ++j) t.push_back(At(px + 2 * i, py + 2 * j, 0));
      break;
    case Shape::Cross:
      t = {At(px + 2, py, 0), At(px, py + 2, 0), At(px + 2, py + 2, 0), At(px + 4, py + 2, 0),
           At(px + 2, py + 4, 0)};
      break;
    case Shape::Diamond1: {
      // Both halves are built around x 0, and for i = 0 they produce the same middle column, so
      // the tiles go through a set that fills t without duplicates. With c = 2 the tiles are
      // (0,0), (0,2), (-2,1) and (2,1), which the shift at the end moves 2 to the right.
      LayoutSet set(t);
      for (int i = 0; i < c; ++i)
        for (int j = 0; j < c - i; ++j) {
          set.Add(At(-2 * i, i + 2 * j, 0));
          set.Add(At(2 * i, i + 2 * j, 0));
        }
      break;
    }
    case Shape::Diamond2:
      // A leaning block of m rows with m tiles each, every row one unit further right. Because m
      // is capped at 3, it never has more than 9 tiles.
      for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) t.push_back(At(px + i + 2 * j, py + 2 * i, 0));
      break;
    case Shape::Diamond3:
      for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) t.push_back(At(px + 2 * j - i, py + 2 * i, 0));
      break;
    case Shape::View1:
      for (int i = 0; i < c; ++i) t.push_back(At(px + 2 * i, py + 2 * i, 0));
      break;
    case Shape::View2:
      for (int i = 0; i < c; ++i) t.push_back(At(px + 2 * i, py + 2, 0));
      break;
    case Shape::View3:
      for (int i = 0; i < c; ++i) t.push_back(At(px + 2, py + 2 * i, 0));
      // The side columns have one tile fewer than the middle one and sit half a tile higher. With
      // c = 3 there are three tiles in the middle and two on each side, 7 in all.
      for (int k = 0; k + 1 < c; ++k) {
        t.push_back(At(px, py + 1 + 2 * k, 0));
        t.push_back(At(px + 4, py + 1 + 2 * k, 0));
      }
      break;
    case Shape::View8:
      for (int i = 0; i < c; ++i) t.push_back(At(px + 2, py + 2 * i, 0));
      break;
    default:
      break;
  }
  // Starting from 0 means that only a piece reaching left of x 0 is moved, just far enough for its
  // leftmost tile to land on 0. This keeps pieces on the right half, which Mirror later reflects.
  int minX = 0;
  for (const Pos& p : t) minX = std::min(minX, X(p));
  if (minX < 0)
    for (Pos& p : t) p[0] -= minX;
  return t;
}

// Picks the position of a random tile with x >= 0, where the next piece will be attached. The
// range selects a third of those tiles by their order in the layout, not by where they lie, so
// sorting the layout changes what Front means.
std::pair<int, int> LevelTest3::GetRandomPosition(const Layout& layout, RandomPositionRange range) {
  std::vector<const Pos*> candidates;
  for (const Pos& p : layout)
    if (X(p) >= 0) candidates.push_back(&p);
  int n = static_cast<int>(candidates.size());
  if (n == 0) return {1, 0};
  // With 10 candidates t is 3, so Front covers indexes 0 to 2, Middle 3 to 5 and Behind 6 to 9.
  // Below three candidates t is 0, and Front and Middle both fall back to the first one.
  int t = n / 3;
  int low = 0, high = n;
  if (range == RandomPositionRange::Front) low = 0, high = t;
  if (range == RandomPositionRange::Middle) low = t, high = 2 * t;
  if (range == RandomPositionRange::Behind) low = 2 * t, high = n;
  int index = high > low ? m_Random.Range(low, high) : low;
  if (index < 0 || index >= n) return {1, 0};
  return {X(*candidates[static_cast<size_t>(index)]), Y(*candidates[static_cast<size_t>(index)])};
}

// Builds a V4 base from five pieces that share one size and one position range, each attached at a
// tile of what is already there. An unsuitable base gives nullopt, and the caller counts on trying
// again with new draws.
std::optional<Layout> LevelTest3::CreateLevelView() {
  std::vector<Shape> shapes = kV4Shapes;
  int xCount = m_Random.Range(2, 4), yCount = m_Random.Range(2, 4), count = m_Random.Range(2, 5);
  RandomPositionRange range = RandomPositionRanges[static_cast<size_t>(
      m_Random.Range(0, static_cast<int>(RandomPositionRanges.size())))];
  Layout layout;
  std::pair<int, int> at{0, 0};
  for (int i = 0; i < kV4Pieces; ++i) {
    int index = m_Random.Range(0, static_cast<int>(shapes.size()) - 1);  // the last entry is never drawn
    Shape shape = shapes[static_cast<size_t>(index)];
    // Removes a single copy, so a shape listed twice can still come up once more. Five draws from
    // 15 entries can't empty the list.
    shapes.erase(std::find(shapes.begin(), shapes.end(), shape));
    AddRangeDeduplication(layout, CreateView(shape, at.first, at.second, count, xCount, yCount));
    at = GetRandomPosition(layout, range);
  }
  Mirror(layout);
  // Tested after mirroring, since the reflected half gives tiles neighbours they lack before, and
  // ahead of AddHighLevel, so the share is measured on the flat base.
  if (!CheckBaseViewProper(layout, kBaseShare)) return std::nullopt;
  AddHighLevel(layout);
  return layout;
}

std::optional<GameLevel> LevelTest3::CreateGameLevelNewV4(int id) {
  GameLevel level;
  level.id = id;
  std::optional<Layout> layout = CreateLevelView();
  if (!layout) return std::nullopt;
  OffsetMove(*layout, true, true);
  level.groupCount = GetGroupValue(*layout);
  if (!CheckCountProper(*layout, level.groupCount, true)) return std::nullopt;
  // The size has to be logged before the layout is moved into the level on the next line.
  logging::Info("第{0}关 总数:{1}", id, layout->size());
  level.cardList = std::move(*layout);
  return level;
}

// Reads the templates of one set. A file that can't be read is logged and skipped, so the result
// may be shorter than the folder, or empty, and the caller has to check for that.
std::vector<GameLevel> LevelTest3::GetBaseView(const std::string& setName, bool rightHalf) {
  std::vector<GameLevel> levels;
  for (const std::filesystem::path& file : ListFiles(GetBaseViewPath(setName))) {
    if (file.extension() == ".meta") continue;
    std::string name = ParseLevelFileName(file.filename().string());
    logging::Info("{}/{}", GetResBaseViewPath(setName), name);
    std::optional<std::string> text = ReadText(file);
    std::optional<GameLevel> level = text ? JsonUtil::DeserializeJsonToObj<GameLevel>(*text) : std::nullopt;
    if (!level) {
      logging::Error("不能读取 {}/{}", GetResBaseViewPath(setName), name);
      continue;
    }
    Layout tiles = level->cardList.value_or(Layout{});
    // Keeps the column at x 0 together with the right half.
    if (rightHalf) std::erase_if(tiles, [](const Pos& p) { return X(p) < 0; });
    SortLayout(tiles);
    level->cardList = std::move(tiles);
    levels.push_back(std::move(*level));
  }
  return levels;
}

// Shifts a piece and puts all its tiles on layer 0. Tiles that were stacked on one spot become
// duplicates, which the caller's deduplicating add has to drop.
Layout LevelTest3::AddView(const Layout& tiles, int x, int y) {
  Layout out;
  for (const Pos& p : tiles) out.push_back(At(X(p) + x, Y(p) + y, 0));
  return out;
}

std::optional<Layout> LevelTest3::CreateLevelView5(const std::vector<GameLevel>& piecesIn,
                                                   const std::vector<GameLevel>& middle,
                                                   const std::vector<GameLevel>& must, bool addMiddle,
                                                   bool addMust) {
  // The draw below indexes the pieces at random and needs at least one to choose from.
  if (piecesIn.empty()) return std::nullopt;
  std::vector<GameLevel> pieces;
  for (const GameLevel& p : piecesIn) pieces.push_back(p.Clone());
  static const RandomPositionRange kRanges[] = {RandomPositionRange::Random, RandomPositionRange::Front,
                                                RandomPositionRange::Middle};
  RandomPositionRange range = kRanges[m_Random.Range(0, 3)];
  // The upper bound of Range is exclusive, as its use for indexes shows: Front draws 6 to 25
  // pieces, Middle 6 to 20 and Random 10 to 16.
  int count = range == RandomPositionRange::Front    ? m_Random.Range(6, 26)
              : range == RandomPositionRange::Middle ? m_Random.Range(6, 21)
              : range == RandomPositionRange::Random ? m_Random.Range(10, 17)
                                                     : m_Random.Range(4, 8);
  // Holds pointers into pieces and must, so neither list may change size until the loop that
  // places the pieces is done. The same piece can be drawn more than once.
  std::vector<const GameLevel*> drawn;
  for (int i = 0; i < count; ++i)
    drawn.push_back(&pieces[static_cast<size_t>(m_Random.Range(0, static_cast<int>(pieces.size())))]);
  // The obligatory piece replaces one of those drawn, so the number of pieces stays the same.
  if (addMust && !must.empty())
    drawn[static_cast<size_t>(m_Random.Range(0, count))] =
        &must[static_cast<size_t>(m_Random.Range(0, static_cast<int>(must.size())))];
  Layout layout;
  if (addMiddle && !middle.empty()) {
    layout =
        middle[static_cast<size_t>(m_Random.Range(0, static_cast<int>(middle.size())))].cardList.value_or(
            Layout{});
    OffsetMove(layout, true, true);
    // Sorting gives the centre piece a fixed order, on which the thirds used by GetRandomPosition
    // depend.
    SortLayout(layout);
  }
  for (const GameLevel* piece : drawn) {
    // If there is no centre piece, the layout is still empty for the first piece, which then goes
    // to (1, 0).
    auto [x, y] = GetRandomPosition(layout, range);
    AddRangeDeduplication(layout, AddView(piece->cardList.value_or(Layout{}), x, y));
  }
  Mirror(layout);
  if (!CheckBaseViewProper(layout, kBaseShare)) return std::nullopt;
  AddHighLevel(layout);
  OffsetMove(layout, true, true);
  SortLayout(layout);
  return layout;
}

std::unique_ptr<ToolRun> LevelTest3::V4() {
  if (settings.RemoveAllLevelFile) DeleteAllFile();
  if (settings.RemoveAllPreviewFile) DeletePreViewFile();
  // The callback makes one attempt and returns true only if a level was written. The id is one
  // more than the number produced so far, so a failed attempt doesn't use up an id.
  return std::make_unique<AttemptRun>(*this, "V4", kV4WaitEvery, [this](int produced) {
    std::optional<GameLevel> level = CreateGameLevelNewV4(produced + 1);
    return level && SaveGameLevel(*level, 4) == SaveResult::Written;
  });
}

std::unique_ptr<ToolRun> LevelTest3::V5() {
  if (settings.RemoveAllLevelFile) DeleteAllFile();
  if (settings.RemoveAllPreviewFile) DeletePreViewFile();
  // The sets are read once and shared with the callback, which is still called long after V5 has
  // returned; locals captured by reference would be gone by then.
  auto all = std::make_shared<std::vector<GameLevel>>(GetBaseView("All", false));
  auto centre = std::make_shared<std::vector<GameLevel>>(GetBaseView("BaseCenter", false));
  auto must = std::make_shared<std::vector<GameLevel>>(GetBaseView("Base0329", false));
  // Only the main set is required. CreateLevelView5 checks the other two for being empty and does
  // without them.
  if (all->empty()) {
    logging::Error("模板为空: {}", GetResBaseViewPath("All"));
    return nullptr;
  }
  return std::make_unique<AttemptRun>(*this, "V5", kV5WaitEvery, [this, all, centre, must](int produced) {
    std::optional<Layout> layout = CreateLevelView5(*all, *centre, *must, true, false);
    if (!layout) return false;
    GameLevel level;
    level.groupCount = GetGroupValue(*layout);
    if (!CheckCountProper(*layout, level.groupCount, true)) return false;
    size_t count = layout->size();
    level.cardList = std::move(*layout);
    if (SaveGameLevel(level, 5) != SaveResult::Written) return false;
    logging::Info("第{0}关 总数:{1}", produced + 1, count);
    return true;
  });
}

}  // namespace tools
