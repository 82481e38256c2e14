// The tiling version: each template piece repeated as a motif on lattices
// of several periods, the left half kept and completed by a mirror, and
// every large enough result written as a new bottom view.
#include <algorithm>
#include <system_error>

#include "engine/core/log.h"
#include "framework/data/json_util.h"
#include "tools/base/tool_files.h"
#include "tools/generator/level_test3.h"

namespace tools {

namespace {

constexpr int kMaxWidth = 26;
constexpr int kMaxHeight = 14;
constexpr int kLeftX = -12;
constexpr int kTopY = 6;
constexpr size_t kMinTiles = 30;

struct Extent {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, W = 0, H = 0;
};

Extent Measure(const Layout& tiles) {
  Extent e;
  if (tiles.empty()) return e;
  e.minX = e.maxX = X(tiles[0]);
  e.minY = e.maxY = Y(tiles[0]);
  for (const Pos& p : tiles) {
    e.minX = std::min(e.minX, X(p)), e.maxX = std::max(e.maxX, X(p));
    e.minY = std::min(e.minY, Y(p)), e.maxY = std::max(e.maxY, Y(p));
  }
  // Centres alone span maxX - minX; the outer tiles add one unit at each end, so centres at 0 and
  // 4 give a width of 6.
  e.W = e.maxX - e.minX + 2;
  e.H = e.maxY - e.minY + 2;
  return e;
}

Layout Flat(const Layout& tiles) {
  Layout out;
  for (const Pos& p : tiles) out.push_back(At(X(p), Y(p), 0));
  return out;
}

// The first shift (size - i) at which the shifted piece collides with itself.
int TightestPeriod(const Layout& tiles, int size, bool horizontal) {
  // Layers are dropped first because Tile puts every copy on layer 0, where tiles of different
  // layers could meet.
  Layout flat = Flat(tiles);
  for (int i = 0; i < size; ++i) {
    int shift = size - i;
    for (const Pos& p : flat) {
      Pos q = horizontal ? At(X(p) + shift, Y(p), 0) : At(X(p), Y(p) - shift, 0);
      if (HaveIntersection(flat, q)) return i;
    }
  }
  return size;
}

// Smallest count, at least 1, for which start + count * step reaches goal. The step must be
// positive or the loop may never end; Tile's steps are at least 1, since TightestPeriod returns no
// more than the size.
int CountReaching(int start, int step, int goal) {
  int c = 1;
  while (start + c * step < goal) ++c;
  return c;
}

class TilingRun : public ToolRun {
 public:
  TilingRun(std::filesystem::path out, std::vector<GameLevel> templates)
      : m_Out(std::move(out)), m_Templates(std::move(templates)) {
    // Reads m_Templates because the parameter has already been moved from. Step relies on both
    // vectors sharing one index.
    for (const GameLevel& t : m_Templates) m_Extents.push_back(Measure(t.cardList.value_or(Layout{})));
  }

  bool Step() override {
    if (m_Failed || m_Next >= m_Templates.size()) return false;
    std::error_code ec;
    if (!std::filesystem::is_directory(m_Out, ec)) {
      logging::Error("输出文件夹不存在: {}", m_Out.string());
      // Latched, so the error is logged once and later steps end at the first test.
      m_Failed = true;
      return false;
    }
    Tile(m_Templates[m_Next].cardList.value_or(Layout{}), m_Extents[m_Next]);
    ++m_Next;
    return true;
  }
  std::string Progress() const override {
    return fmt::format("V8: template {}/{}, {} files", m_Next, m_Templates.size(), m_Counter);
  }

 private:
  void Tile(const Layout& piece, const Extent& e) {
    int i = TightestPeriod(piece, e.W, true);
    int j = TightestPeriod(piece, e.H, false);
    // The overlap between neighbouring copies, negative for a gap. With W 6 and a first collision
    // at 3, a runs from 2 down to -2 and the period from 4 to 8.
    for (int a = i - 1; a >= -2; --a) {
      int sx = e.W - a;
      for (int b = j - 1; b >= -2; --b) {
        int sy = e.H - b;
        // One copy is a + sx = W wide and each further copy adds sx. W 6 with a 2 gives 6, 10, 14,
        // so three columns reach the half width of 13.
        int columns = CountReaching(a, sx, kMaxWidth / 2);
        // One fewer than reaches the limit, so the rows stay below 14. A piece 14 or more high
        // gets zero rows and writes nothing.
        int rows = CountReaching(b, sy, kMaxHeight) - 1;
        Layout kept;
        for (int p = 0; p < columns; ++p)
          for (int q = 0; q < rows; ++q)
            for (const Pos& t : piece) {
              int x = kLeftX - e.minX + p * sx + X(t);
              int y = kTopY - e.maxY - q * sy + Y(t);
              if (x <= 0) kept.push_back(At(x, y, 0));
            }
        Layout mirrored = kept, pointed = kept;
        for (const Pos& t : kept) {
          Pos m = At(-X(t), Y(t), 0), c = At(-X(t), -Y(t), 0);
          // Tested against the growing result, so a tile added earlier in this loop also blocks
          // later ones.
          if (!HaveIntersection(mirrored, m)) mirrored.push_back(m);
          if (!HaveIntersection(pointed, c)) pointed.push_back(c);
        }
        Write(mirrored);
        Write(pointed);
      }
    }
  }
  void Write(Layout& layout) {
    if (layout.size() <= kMinTiles) return;
    GameLevel level;
    // Taken before the counter moves, while the file name uses it after: id 0 goes into
    // level_1.txt.
    level.id = m_Counter;
    level.cardList = std::move(layout);
    ++m_Counter;
    WriteTextAtomic(m_Out / fmt::format("level_{}.txt", m_Counter), JsonUtil::SerializeObjToJson(level));
  }

  std::filesystem::path m_Out;
  std::vector<GameLevel> m_Templates;
  std::vector<Extent> m_Extents;
  size_t m_Next = 0;
  int m_Counter = 0;
  bool m_Failed = false;
};

}  // namespace

std::unique_ptr<ToolRun> LevelTest3::CreateLevelIEnumerator() {
  return CreateLevelV8(GetBaseView("All", false));
}

std::unique_ptr<ToolRun> LevelTest3::CreateLevelV8(std::vector<GameLevel> templates) {
  return std::make_unique<TilingRun>(NewBottomPath, std::move(templates));
}

}  // namespace tools
