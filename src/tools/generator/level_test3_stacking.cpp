// The earlier generator versions: grid, cloned-column and triangle bases,
// the bottom-view run, and the ways a single-layer base is stacked.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "engine/core/log.h"
#include "framework/core/util_numbers.h"
#include "tools/generator/attempt_run.h"
#include "tools/generator/level_test3.h"

namespace tools {

namespace {

constexpr double kBaseShare = 0.8;
// This and the three chances below are thresholds that a draw from 0 to 99 has to exceed, not the
// odds themselves: 90 lets 9 draws in 100 through, 80 lets 19 through and 50 lets 49 through.
constexpr int kSplitChance = 90;
constexpr int kPyramidChance = 50;
constexpr int kCapChance = 80;
constexpr int kSkipChance = 80;
constexpr int kV6WaitEvery = 20;
constexpr int kV6GiveUpEvery = 200;
constexpr int kSideClones = 5;

const std::vector<RemoveType> kAllKinds{RemoveType::TBLR, RemoveType::LR, RemoveType::TB, RemoveType::CENTER};

// Tiles grouped by |x|, a column with its mirror column, in order of first appearance.
std::vector<Layout> MirrorColumns(const Layout& tiles) {
  // A plain list keeps the groups in the order they were met. AddHighLevel draws one random number
  // for each group, so this order decides which column gets which height.
  std::vector<std::pair<int, Layout>> groups;
  for (const Pos& p : tiles) {
    int key = std::abs(X(p));
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
    if (it == groups.end()) it = groups.insert(groups.end(), {key, {}});
    it->second.push_back(p);
  }
  std::vector<Layout> out;
  for (auto& g : groups) out.push_back(std::move(g.second));
  return out;
}

// Replaces groups of neighbouring tiles with one tile each on the given layer, and uses no tile
// twice. Kind 0 joins two tiles one above the other; any other kind joins a block of two by two.
// The input order decides the pairs: y 0, 2, 4 joins 0 with 2 and gives y 1, while 4, 2, 0 joins 4
// with 2 and gives y 3.
Layout PairRows(const Layout& tiles, int kind, int layer, bool onLower) {
  std::unordered_map<int64_t, size_t> index;
  // The key holds only x and y, so the tiles should come from a single layer; of two on the same
  // spot, only the first can be found as a partner.
  for (size_t i = 0; i < tiles.size(); ++i) index.emplace(PointKey(X(tiles[i]), Y(tiles[i])), i);
  std::vector<bool> used(tiles.size(), false);
  auto find = [&](int x, int y) -> int {
    auto it = index.find(PointKey(x, y));
    // Gives -1 both for an empty spot and for a tile already used, so the callers need a single
    // test.
    return it == index.end() || used[it->second] ? -1 : static_cast<int>(it->second);
  };
  Layout made;
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (used[i]) continue;
    int x = X(tiles[i]), y = Y(tiles[i]);
    if (kind == 0) {
      int below = find(x, y - 2);
      if (below < 0) continue;
      // For a pair at y 4 and 2, the new tile lies across both at y 3, or exactly on the lower one
      // at y 2 with onLower.
      made.push_back(At(x, onLower ? y - 2 : y - 1, layer));
      used[i] = used[static_cast<size_t>(below)] = true;
      continue;
    }
    // The current tile is the upper left corner of the block, and all four tiles must still be
    // free. The tiles (0,2), (0,0), (2,2) and (2,0) give one tile at (1,1).
    int a = find(x, y - 2), b = find(x + 2, y), c = find(x + 2, y - 2);
    if (a < 0 || b < 0 || c < 0) continue;
    made.push_back(At(x + 1, y - 1, layer));
    used[i] = used[static_cast<size_t>(a)] = used[static_cast<size_t>(b)] = used[static_cast<size_t>(c)] =
        true;
  }
  return made;
}

}  // namespace

std::optional<Layout> LevelTest3::GetBaseListV1(RemoveType kind, bool split) {
  // Gives 5 or 6, which sets both the grid size and the removal limits. For TBLR with r = 6, the
  // call is Grid(12, 6) and RemoveItems gets 9 and 15; with r = 5, it is Grid(10, 5) with 2 and 6.
  int r = m_Random.Range(5, 7);
  bool both = kind == RemoveType::TBLR;
  int lowest = both ? (r == 6 ? 9 : 2) : (r == 6 ? 15 : 2);
  int bound = both ? (r == 6 ? 15 : 6) : (r == 6 ? 25 : 10);
  Layout layout = Grid(2 * r, r, split);
  RemoveItems(kind, layout, lowest, bound);
  if (!CheckBaseViewProper(layout, kBaseShare)) return std::nullopt;
  return layout;
}

// Moves a position sideways by the full width, and for the four slanted directions also by half
// the height, in whole numbers. The layer is kept. Only a value outside the listed directions
// gives nullopt.
std::optional<Pos> LevelTest3::OffsetPositionHeight(Direction d, const Pos& p, int width, int height) {
  int x = X(p), y = Y(p);
  switch (d) {
    case Direction::LeftTop:
      return At(x - width, y + height / 2, L(p));
    case Direction::RightTop:
      return At(x + width, y + height / 2, L(p));
    case Direction::LeftBottom:
      return At(x - width, y - height / 2, L(p));
    case Direction::RightBottom:
      return At(x + width, y - height / 2, L(p));
    case Direction::Left:
      return At(x - width, y, L(p));
    case Direction::Right:
      return At(x + width, y, L(p));
  }
  return std::nullopt;
}

// Adds a shifted copy of the seed to the layout and then makes that copy the new seed. Repeated
// calls therefore grow outward from the newest column instead of copying the same one again.
void LevelTest3::CloneCard(Layout& layout, Layout& seed, CopyType copy, bool left, int width, int height) {
  Direction d = Direction::Left;
  if (copy == CopyType::TopHalf) d = left ? Direction::LeftTop : Direction::RightTop;
  if (copy == CopyType::BottomHalf) d = left ? Direction::LeftBottom : Direction::RightBottom;
  if (copy == CopyType::Parallel) d = left ? Direction::Left : Direction::Right;
  Layout made;
  for (const Pos& p : seed)
    if (std::optional<Pos> q = OffsetPositionHeight(d, p, width, height)) made.push_back(*q);
  layout.insert(layout.end(), made.begin(), made.end());
  seed = std::move(made);
}

// Starts from one column of 5 or 6 tiles and adds five clones on each side. That makes 11 columns,
// so 55 or 66 tiles before RemoveItems.
std::optional<Layout> LevelTest3::GetBaseListV2(RemoveType kind, bool sameKind) {
  int r = m_Random.Range(5, 7);
  Layout layout;
  for (int i = 0; i < r; ++i) layout.push_back(At(0, 2 * i, 0));
  Layout leftSeed = layout, rightSeed = layout;
  for (int i = 0; i < kSideClones; ++i) {
    auto copy = static_cast<CopyType>(m_Random.Range(0, 3));
    CloneCard(layout, leftSeed, copy, true, w, h);
    // With sameKind the right side repeats the step just drawn for the left, which keeps the two
    // sides mirrored. Otherwise it draws its own.
    if (!sameKind) copy = static_cast<CopyType>(m_Random.Range(0, 3));
    CloneCard(layout, rightSeed, copy, false, w, h);
  }
  OffsetMove(layout, true, true);
  SortLayout(layout);
  RemoveItems(kind, layout, 10, 15);
  if (!CheckBaseViewProper(layout, kBaseShare)) return std::nullopt;
  return layout;
}

// Builds columns that shrink by one tile and rise by one unit with each step away from the centre.
// With b = 5 and nothing skipped, that is 5 + 2 * (4 + 3 + 2 + 1) = 25 tiles.
std::optional<Layout> LevelTest3::GetBaseListV3(RemoveType kind) {
  int b = Dorvane::Util::GetRandomIntRang({5, 6, 7});
  Layout layout;
  bool skipped = false;
  for (int i = 0; i < b; ++i) {
    // At most one step is left out, with a chance of 19 in 100 at each step until it happens. A
    // skip takes the column and its mirror column together, or the centre column when i is 0.
    if (!skipped && m_Random.Range(0, 100) > kSkipChance) {
      skipped = true;
      continue;
    }
    Layout left, right;
    for (int j = 0; j < b - i; ++j) {
      left.push_back(At(-2 * i, i + 2 * j, 0));
      right.push_back(At(2 * i, i + 2 * j, 0));
    }
    // For i = 0 both lists hold the same centre column, so they are joined without duplicates.
    AddRangeDeduplication(left, right);
    AddRangeDeduplication(layout, left);
  }
  OffsetMove(layout, true, true);
  SortLayout(layout);
  RemoveItems(kind, layout, 2, 5);
  if (!CheckBaseViewProper(layout, kBaseShare)) return std::nullopt;
  return layout;
}

// A tile is enclosed when it has neighbours on its own layer on both sides, 2 units away in x and
// at most 1 in y, so tiles shifted by half a step count too. All others are exposed. In a row of
// five, the three inner tiles are enclosed and the result is 2. Each tile is compared with the
// whole layout, so the time grows with the square of the size.
int LevelTest3::GetExposedCardCount(const Layout& layout) {
  int enclosed = 0;
  for (const Pos& p : layout) {
    auto beside = [&](int dx) {
      return std::any_of(layout.begin(), layout.end(), [&](const Pos& q) {
        return L(q) == L(p) && X(q) == X(p) + dx && std::abs(Y(q) - Y(p)) <= 1;
      });
    };
    if (beside(-2) && beside(2)) ++enclosed;
  }
  return static_cast<int>(layout.size()) - enclosed;
}

// The limit is inclusive, and an empty layout passes because 0 <= 0.
bool LevelTest3::CheckBaseViewProper(const Layout& layout, double share) {
  return GetExposedCardCount(layout) <= share * static_cast<double>(layout.size());
}

// Copies the tiles with their layer replaced, not raised. Tiles taken from several layers would
// collapse onto one.
Layout LevelTest3::CloneGroup(const Layout& tiles, int layer) {
  Layout out;
  for (const Pos& p : tiles) out.push_back(At(X(p), Y(p), layer));
  return out;
}

// Stacks a flat base: layer 1 repeats it completely, and above that each column rises by a random
// number of layers together with its mirror column. The columns are matched by |x|, so both sides
// rise alike only when the base is centred on x 0.
void LevelTest3::AddHighLevel(Layout& layout) {
  Layout second = CloneGroup(layout, 1);
  AddRangeDeduplication(layout, second);
  Layout collected;
  LayoutSet collect(collected);
  for (const Layout& group : MirrorColumns(second)) {
    // k is 0 to 3 and gives the layers 2 to k + 1: none for 0, and layers 2, 3 and 4 for 3. The
    // stack is at most five layers high, counting the base.
    int k = m_Random.Range(0, 4);
    for (const Pos& p : group)
      for (int layer = 2; layer <= k + 1; ++layer) collect.Add(At(X(p), Y(p), layer));
  }
  AddRangeDeduplication(layout, collected);
  SortLayout(layout);
}

void LevelTest3::AddHighLevelV2(Layout& layout, RemoveType kind, bool pyramid) {
  // The stacking starts right above the base. The advanced layer number that comes back isn't
  // needed here.
  int start = 1;
  AddHighLevelV1(layout, start, kind, pyramid);
}

// Stacks three layers on the tiles of layer 0, each thinned by RemoveItems, and then a pyramid if
// asked. startLayer goes in as the first layer to fill and comes out as the first one left free: 1
// becomes 4 without a pyramid.
void LevelTest3::AddHighLevelV1(Layout& layout, int& startLayer, RemoveType kind, bool pyramid) {
  Layout base = TilesOfLayer(layout, 0);
  Layout one = CloneGroup(base, startLayer);
  Layout two = CloneGroup(base, startLayer + 1);
  RemoveItems(kind, one, 0, 0);
  RemoveItems(kind, two, 0, 0);
  AddRangeDeduplication(layout, one);
  AddRangeDeduplication(layout, two);
  // Copied from the second layer after its removals, so the third layer has tiles only where the
  // second has them.
  Layout three = CloneGroup(two, startLayer + 2);
  RemoveItems(kind, three, 6, 13);
  AddRangeDeduplication(layout, three);
  startLayer += 3;
  if (pyramid) {
    Layout previous = three;
    // Each pass joins two tiles into one, so a layer has at most half the tiles of the one below
    // and the loop has to end. After 8 tiles come at most 4, then 2, then 1, and a single tile
    // finds no partner.
    while (true) {
      Layout next = GetRTList(previous, 0, startLayer);
      if (next.empty()) break;
      AddRangeDeduplication(layout, next);
      previous = std::move(next);
      ++startLayer;
    }
  }
  SortLayout(layout);
}

// Puts three full copies on the base, then a layer of joined pairs at 4 and a thinned copy of it
// at 5. If no pairs can be made, the thinned copy is taken from layer 3 and placed at 4, so no
// layer is left empty in between.
void LevelTest3::AddHighLevelV3(Layout& layout, RemoveType kind) {
  Layout base = TilesOfLayer(layout, 0);
  for (int layer = 1; layer <= 3; ++layer) AddRangeDeduplication(layout, CloneGroup(base, layer));
  Layout third = CloneGroup(base, 3);
  Layout top = GetRTList(third, 0, 4);
  Layout cap;
  if (top.empty()) {
    cap = CloneGroup(third, 4);
  } else {
    AddRangeDeduplication(layout, top);
    cap = CloneGroup(top, 5);
  }
  RemoveItems(kind, cap, 2, 5);
  AddRangeDeduplication(layout, cap);
  SortLayout(layout);
}

Layout LevelTest3::GetRTList(const Layout& tiles, int kind, int layer) {
  return PairRows(tiles, kind, layer, false);
}

// Differs from GetRTList for kind 0 alone, where the new tile sits on the lower tile of the pair
// instead of between the two.
Layout LevelTest3::GetRescueList(const Layout& tiles, int kind, int layer) {
  return PairRows(tiles, kind, layer, kind == 0);
}

// All or nothing: one unreadable view gives nullopt and fills why, even if others were read. An
// existing folder without levels gives an empty list, which is not a failure.
std::optional<std::vector<GameLevel>> LevelTest3::GetBottomView(std::string& why) {
  std::error_code ec;
  if (!std::filesystem::is_directory(GetBottomViewPath(), ec)) {
    why = fmt::format("底图文件夹不存在: {}", GetBottomViewPath().string());
    return std::nullopt;
  }
  std::vector<GameLevel> views;
  for (const std::string& name : ListLevelNames("Bottom")) {
    logging::Info("{}/{}", GetResBottomViewPath(), name);
    std::optional<GameLevel> level = GetLevel("Bottom/" + name);
    if (!level) {
      why = fmt::format("不能读取底图: {}", (GetBottomViewPath() / (name + ".txt")).string());
      return std::nullopt;
    }
    // The view's name travels with it, and the V6 run copies it into the level it saves.
    level->fileName = name + ".txt";
    views.push_back(std::move(*level));
  }
  return views;
}

namespace {

// One try of the shared routine: base, stacking, acceptance, save.
bool TrySave(LevelTest3& tool, std::optional<Layout> base, int tag, int produced,
             const std::function<void(Layout&)>& stack) {
  // A base that was rejected arrives here as nullopt and simply counts as a failed attempt.
  if (!base) return false;
  GameLevel level;
  // The group count is taken from the finished stack, so stacking has to come first.
  stack(*base);
  level.groupCount = LevelTest3::GetGroupValue(*base);
  if (!tool.CheckCountProper(*base, level.groupCount, true)) return false;
  // Taken now because the tiles are moved into the level before the success message needs their
  // number.
  size_t count = base->size();
  level.cardList = std::move(*base);
  if (tool.SaveGameLevel(level, tag) != SaveResult::Written) return false;
  logging::Info("第{0}关 总数:{1}", produced + 1, count);
  return true;
}

}  // namespace

std::unique_ptr<ToolRun> LevelTest3::V1() {
  if (settings.RemoveAllLevelFile) DeleteAllFile();
  if (settings.RemoveAllPreviewFile) DeletePreViewFile();
  // The callback captures the tool itself, so the tool has to outlive the run. The kind and the
  // split are drawn anew for each attempt.
  return std::make_unique<AttemptRun>(*this, "V1", 30, [this](int produced) {
    RemoveType kind = DrawKind(kAllKinds);
    bool split = m_Random.Range(0, 100) > kSplitChance;
    return TrySave(*this, GetBaseListV1(kind, split), 1, produced, [this](Layout& l) { AddHighLevel(l); });
  });
}

std::unique_ptr<ToolRun> LevelTest3::V2() {
  if (settings.RemoveAllLevelFile) DeleteAllFile();
  if (settings.RemoveAllPreviewFile) DeletePreViewFile();
  return std::make_unique<AttemptRun>(*this, "V2", 20, [this](int produced) {
    RemoveType kind = DrawKind({RemoveType::TBLR, RemoveType::LR});
    return TrySave(*this, GetBaseListV2(kind, true), 2, produced, [this, kind](Layout& l) {
      // About half of the levels, 49 in 100, get the pyramid; the others are stacked column by
      // column.
      if (m_Random.Range(0, 100) > kPyramidChance)
        AddHighLevelV2(l, kind, true);
      else
        AddHighLevel(l);
    });
  });
}

std::unique_ptr<ToolRun> LevelTest3::V3() {
  if (settings.RemoveAllLevelFile) DeleteAllFile();
  if (settings.RemoveAllPreviewFile) DeletePreViewFile();
  return std::make_unique<AttemptRun>(*this, "V3", 20, [this](int produced) {
    RemoveType kind = DrawKind(kAllKinds);
    return TrySave(*this, GetBaseListV3(kind), 3, produced, [this, kind](Layout& l) {
      // Draws 81 to 99 pass, so 19 levels in 100 get the full layers with a cap.
      if (m_Random.Range(0, 100) > kCapChance)
        AddHighLevelV3(l, kind);
      else
        AddHighLevel(l);
    });
  });
}

namespace {

// Stacks the bottom views one after another and makes one attempt a step. A view is tried again
// with new random heights until its tile count is accepted or the run gives up on it.
class BottomViewRun : public ToolRun {
 public:
  // All the views are read here, before the first step. On failure the message stays in m_Failure,
  // and Step then returns false at once.
  explicit BottomViewRun(LevelTest3& tool) : m_Tool(tool) {
    std::optional<std::vector<GameLevel>> views = tool.GetBottomView(m_Failure);
    if (views)
      m_Views = std::move(*views);
    else
      logging::Error("{}", m_Failure);
  }

  bool Step() override {
    m_Wait = 0.f;
    if (!m_Failure.empty()) return false;
    if (m_Index >= m_Views.size()) return Finish();
    if (m_Tool.settings.StopLoop) {
      m_Stopped = true;
      return Finish();
    }
    GameLevel& view = m_Views[m_Index];
    // Works on a copy, so a rejected attempt leaves the view flat for the next one.
    Layout layout = view.cardList.value_or(Layout{});
    m_Tool.AddHighLevel(layout);
    GameLevel level;
    level.groupCount = LevelTest3::GetGroupValue(layout);
    if (m_Tool.CheckCountProper(layout, level.groupCount, true)) {
      LevelTest3::OffsetMove(layout, true, true);
      SortLayout(layout);
      level.fileName = view.fileName;
      size_t count = layout.size();
      level.cardList = std::move(layout);
      SaveResult saved = m_Tool.SaveGameLevel(level, 6);
      if (saved == SaveResult::Written) {
        ++m_Written;
        logging::Info("总数:{0}", count);
      }
      // The run moves on once the count was accepted, whatever the save returned; only m_Written
      // depends on the result.
      ++m_Index;
      return true;
    }
    // Counts rejected attempts over the whole run and isn't reset for a new view. A view that
    // begins at 150 is given up after 50 more rejections, when the total reaches 200.
    ++m_Attempts;
    if (m_Attempts % kV6WaitEvery == 0) {
      m_Wait = kAttemptPause;
      // Sits inside the test for 20 and works there because 200 is a multiple of 20. If either
      // constant changes, that has to stay true or views will be given up later than the number
      // says.
      if (m_Attempts % kV6GiveUpEvery == 0 && m_Index < m_Views.size()) {
        logging::Info("生成失败 {}", m_Index);
        ++m_Index;
      }
    }
    return true;
  }
  float Wait() const override { return m_Wait; }
  // While views are being worked on, the pauses only pace the run, so Drive may step through them
  // within a frame. The wait set by Finish is a real one.
  bool PausesOnlyPace() const override { return !m_Finished; }
  std::string Failure() const override { return m_Failure; }
  bool Stopped() const override { return m_Stopped; }
  std::string Progress() const override {
    if (!m_Failure.empty()) return "V6: " + m_Failure;
    return fmt::format("V6: view {}/{}, {} written, {} attempts", m_Index, m_Views.size(), m_Written,
                       m_Attempts);
  }

 private:
  bool Finish() {
    // The closing wait is set only the first time; further calls to Step after the end return
    // false with a wait of 0.
    if (!m_Finished) m_Wait = 0.5f;
    m_Finished = true;
    return false;
  }
  LevelTest3& m_Tool;
  std::vector<GameLevel> m_Views;
  size_t m_Index = 0;
  int m_Attempts = 0;
  int m_Written = 0;
  float m_Wait = 0.f;
  bool m_Finished = false;
  bool m_Stopped = false;
  std::string m_Failure;  // a missing or unreadable view ends the run before it starts
};

}  // namespace

std::unique_ptr<ToolRun> LevelTest3::V6() {
  // Both deletions are done before the run's constructor reads the views.
  if (settings.RemoveAllLevelFile) DeleteAllFile();
  if (settings.RemoveAllPreviewFile) DeletePreViewFile();
  return std::make_unique<BottomViewRun>(*this);
}

}  // namespace tools
