#include "board/model/level_validator.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "board/model/grid.h"
#include "board/model/level_data.h"
#include "board/model/special_type.h"
#include "engine/core/random.h"

namespace {

// Beyond these a position is a typing slip, not a layout.
constexpr int kMaxCoordinate = 512;
constexpr int kMaxLayer = 64;
// More tiles than any phone board holds; the pairwise checks stop here.
constexpr size_t kMaxTiles = 2000;
constexpr int kMinFace = 1;
constexpr int kMaxFace = 36;
const Vector3Int kPondSize{3, 2, 1};
// Goal tiles that pair by kind, checked for partners pair by pair.
constexpr size_t kMaxPairGoals = 20;
// The widest and tallest board, in half tiles, that a phone shows at a size a
// finger can still tap (some 25 pixels a tile on a 540-pixel-wide screen);
// the shipped boards span at most 14 by 16, the tools' rows of 148 up to 38.
constexpr int kMaxSpan = 40;

bool OutOfRange(int value, int bound) { return value < -bound || value > bound; }

class Checker {
 public:
  Checker(const GameLevel& level, std::string_view file) : m_Level(level), m_File(file) {}

  std::vector<LevelFault> Run();

 private:
  void Fault(std::string_view member, std::string text) {
    m_Faults.push_back({m_File, std::string(member), std::move(text)});
  }
  bool Shape(std::string_view member, const std::optional<EntryList>& list, size_t width);
  void CheckPositions();
  void CheckOverlaps();
  bool CheckOverlapsAt(const std::unordered_map<Vector3Int, Vector3Int, Vector3IntHash>& at,
                       std::string_view when);
  void CheckKinds();
  void CheckElevators();
  void CheckFaces();
  void CheckPairs();
  void CheckGoals();
  // Whether the board can meet its goals at all: the goal tiles that pair by
  // kind can each find a partner outside their own stack, and the game's own
  // search finds an order that takes every tile off by the free rule.
  void CheckGoalPartners();
  // No goal tile that pairs by kind may stand in another's stack: paired
  // with the others first, those two would be left one on the other.
  void CheckStackedGoals();
  // Nor may a preset tile stand in the stack of another with its face.
  void CheckStackedPresets();
  // Two of the tiles, the first in the stack of the second (over it, or over
  // a tile that is over it), as the lifts stand at the start or switched.
  std::optional<std::pair<Vector3Int, Vector3Int>> OneOverAnother(const std::vector<Vector3Int>& tiles);
  // Deals the board once with the game's own code (the shared random source
  // is left as it was) for the checks that need its faces.
  void CheckDeal();
  void CheckRemovalOrder(const LevelData& board);
  void CheckFaceGoalSupply(const LevelData& board);
  // Where each tile of the file stands: with the lifts as the file sets them,
  // or with every lift switched.
  std::unordered_map<Vector3Int, Vector3Int, Vector3IntHash> LiftedPositions(bool switched = false) const;
  void CheckCounts();
  void CheckKindMarks();
  // The board fits the screen at a size a finger can tap.
  void CheckSpan();
  // A level whose goals are met before the first move (shells free at the
  // start clear themselves) would be won with no tap.
  void CheckGoalsOpenAtStart();
  // Tiles of the face goal that the deal has room for: the plain tiles less
  // those the file's Hint and Bomb tiles take.
  int64_t DealtPlainTiles() const;
  bool Within(std::string_view member, int64_t value, int64_t low, int64_t high);
  bool IsTile(Vector3Int p) const { return m_Tiles.contains(p); }
  static Vector3Int Pos(const IntList& e) { return {e[0], e[1], e[2]}; }

  const GameLevel& m_Level;
  std::string m_File;
  std::vector<LevelFault> m_Faults;
  std::vector<Vector3Int> m_Order;
  std::unordered_set<Vector3Int, Vector3IntHash> m_Tiles;
  std::unordered_map<Vector3Int, SpecialType, Vector3IntHash> m_Kinds;
  std::unordered_map<Vector3Int, Vector3Int, Vector3IntHash> m_Sizes;
  std::map<int, int> m_PresetFaces;  // face -> preset tiles
  bool m_ShapesOk = true;
  bool m_CountsOk = true;
  bool m_ElevatorsOk = true;
};

bool Checker::Shape(std::string_view member, const std::optional<EntryList>& list, size_t width) {
  if (!list) return true;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].size() >= width) continue;
    Fault(member, fmt::format("entry {} has {} numbers, needs {}", i, (*list)[i].size(), width));
    m_ShapesOk = false;
    return false;
  }
  return true;
}

std::vector<LevelFault> Checker::Run() {
  if (!m_Level.cardList || m_Level.cardList->empty()) {
    Fault("cardList", "no tiles");
    return m_Faults;
  }
  Shape("cardList", m_Level.cardList, 3);
  Shape("targetCardPosList", m_Level.targetCardPosList, 3);
  Shape("autoClearTargetPosList", m_Level.autoClearTargetPosList, 6);
  Shape("goodsCardPosList", m_Level.goodsCardPosList, 3);
  Shape("multiLayerCardPosList", m_Level.multiLayerCardPosList, 3);
  Shape("upDownCardPosList", m_Level.upDownCardPosList, 5);
  Shape("NormalSetValueList", m_Level.NormalSetValueList, 4);
  Shape("SetOtherTargetValueList", m_Level.SetOtherTargetValueList, 2);
  if (m_Level.containerCardPos && m_Level.containerCardPos->size() < 3) {
    Fault("containerCardPos", fmt::format("has {} numbers, needs 3", m_Level.containerCardPos->size()));
    m_ShapesOk = false;
  }
  if (!m_ShapesOk) return m_Faults;
  if (m_Level.cardList->size() > kMaxTiles) {
    Fault("cardList", fmt::format("{} tiles, more than {}", m_Level.cardList->size(), kMaxTiles));
    return m_Faults;
  }
  CheckPositions();
  CheckCounts();
  if (!m_CountsOk) return m_Faults;
  CheckKindMarks();
  CheckKinds();
  CheckSpan();
  CheckElevators();
  if (m_ElevatorsOk) CheckOverlaps();
  CheckFaces();
  CheckPairs();
  CheckGoals();
  if (m_Faults.empty()) CheckStackedGoals();
  if (m_Faults.empty()) CheckStackedPresets();
  if (m_Faults.empty()) CheckGoalPartners();
  if (m_Faults.empty()) CheckGoalsOpenAtStart();
  if (m_Faults.empty()) CheckDeal();
  return m_Faults;
}

void Checker::CheckPositions() {
  for (size_t i = 0; i < m_Level.cardList->size(); ++i) {
    Vector3Int p = Pos((*m_Level.cardList)[i]);
    if (p == NullV3Int) {
      Fault("cardList", fmt::format("entry {} is the no-position marker (100, 100, 100)", i));
      continue;
    }
    if (OutOfRange(p.x, kMaxCoordinate) || OutOfRange(p.y, kMaxCoordinate) || p.z < 0 || p.z > kMaxLayer) {
      Fault("cardList", fmt::format("entry {} at ({}, {}, {}) is out of range", i, p.x, p.y, p.z));
      continue;
    }
    if (!m_Tiles.insert(p).second) {
      Fault("cardList", fmt::format("entry {} repeats the position ({}, {}, {})", i, p.x, p.y, p.z));
      continue;
    }
    m_Order.push_back(p);
    m_Kinds[p] = SpecialType::None;
    m_Sizes[p] = {1, 1, 1};
  }
}

void Checker::CheckKinds() {
  // The build's own order: a later list overrides an earlier one.
  if (m_Level.autoClearTargetPosList)
    for (const IntList& e : *m_Level.autoClearTargetPosList)
      if (IsTile(Pos(e))) {
        m_Kinds[Pos(e)] = SpecialType::AutoClearTarget;
        m_Sizes[Pos(e)] = {e[3], e[4], e[5]};
      }
  auto mark = [&](const std::optional<EntryList>& list, SpecialType kind) {
    if (list)
      for (const IntList& e : *list)
        if (IsTile(Pos(e))) m_Kinds[Pos(e)] = kind;
  };
  mark(m_Level.targetCardPosList, SpecialType::Target);
  mark(m_Level.multiLayerCardPosList, SpecialType::Multilayer);
  if (!m_Level.containerCardPos || !IsTile(Pos(*m_Level.containerCardPos))) return;
  Vector3Int pond = Pos(*m_Level.containerCardPos);
  m_Kinds[pond] = SpecialType::Fishpond;
  m_Sizes[pond] = kPondSize;
  int fish = 0;
  if (m_Level.goodsCardPosList)
    for (const IntList& e : *m_Level.goodsCardPosList)
      if (IsTile(Pos(e)) && Pos(e) != pond) {
        m_Kinds[Pos(e)] = SpecialType::InPondFish;
        ++fish;
      }
  if (fish == 0) Fault("goodsCardPosList", "the pond holds no fish, so it can never leave");
}

// Tiles on one layer may not overlap: the free rule looks only at the layers
// above, so two overlapping tiles could both be free while a finger reaches
// only the one drawn on top. The lifts all switch together, so the board
// stands in two ways: as the file puts it, and with every lift switched.
void Checker::CheckOverlaps() {
  if (!CheckOverlapsAt(LiftedPositions(false), "as the lifts stand at the start")) return;
  if (m_Level.upDownCardPosList && !m_Level.upDownCardPosList->empty())
    CheckOverlapsAt(LiftedPositions(true), "once the lifts switch");
}

bool Checker::CheckOverlapsAt(const std::unordered_map<Vector3Int, Vector3Int, Vector3IntHash>& at,
                              std::string_view when) {
  struct Placed {
    Vector3Int file, pos;
  };
  std::vector<Placed> sorted;
  for (Vector3Int p : m_Order) sorted.push_back({p, at.at(p)});
  std::sort(sorted.begin(), sorted.end(), [](const Placed& a, const Placed& b) {
    return a.pos.z != b.pos.z ? a.pos.z < b.pos.z : a.pos.x < b.pos.x;
  });
  for (size_t i = 0; i < sorted.size(); ++i) {
    for (size_t j = i + 1; j < sorted.size() && sorted[j].pos.z == sorted[i].pos.z; ++j) {
      Vector3Int a = sorted[i].pos, b = sorted[j].pos;
      Vector3Int sa = m_Sizes[sorted[i].file], sb = m_Sizes[sorted[j].file];
      if (std::abs(a.x - b.x) >= sa.x + sb.x) continue;
      if (std::abs(a.y - b.y) >= sa.y + sb.y) continue;
      SpecialType ka = m_Kinds[sorted[i].file], kb = m_Kinds[sorted[j].file];
      // Fish lie inside their pond.
      bool pondAndFish = (ka == SpecialType::Fishpond && kb == SpecialType::InPondFish) ||
                         (kb == SpecialType::Fishpond && ka == SpecialType::InPondFish);
      if (pondAndFish) continue;
      Vector3Int fa = sorted[i].file, fb = sorted[j].file;
      if (a == fa && b == fb)
        Fault("cardList",
              fmt::format("tiles at ({}, {}, {}) and ({}, {}, {}) overlap", a.x, a.y, a.z, b.x, b.y, b.z));
      else
        Fault("upDownCardPosList",
              fmt::format("{}, the tiles of ({}, {}, {}) and ({}, {}, {}) overlap at ({}, {}, {}) and "
                          "({}, {}, {})",
                          when, fa.x, fa.y, fa.z, fb.x, fb.y, fb.z, a.x, a.y, a.z, b.x, b.y, b.z));
      return false;
    }
  }
  return true;
}

void Checker::CheckElevators() {
  if (!m_Level.upDownCardPosList) return;
  std::unordered_set<Vector3Int, Vector3IntHash> seen;
  for (size_t i = 0; i < m_Level.upDownCardPosList->size(); ++i) {
    const IntList& e = (*m_Level.upDownCardPosList)[i];
    Vector3Int p = Pos(e);
    if (!seen.insert(p).second) continue;  // a second entry is ignored
    if (!IsTile(p)) {
      // The lift would stand where no tile is, drawn over its neighbours'
      // faces while the free rule looks through it.
      Fault("upDownCardPosList",
            fmt::format("entry {} at ({}, {}, {}) stands on no tile: a lift carries the column from its own "
                        "place",
                        i, p.x, p.y, p.z));
      m_ElevatorsOk = false;
      continue;
    }
    if (e[3] < 1 || e[3] > kMaxLayer) {
      Fault("upDownCardPosList", fmt::format("entry {} has height {}", i, e[3]));
      m_ElevatorsOk = false;
      continue;
    }
    if (e[4] != 1) continue;
    std::vector<Vector3Int> column;
    for (Vector3Int c = p; IsTile(c); ++c.z) column.push_back(c);
    for (Vector3Int c : column) {
      Vector3Int to = c + Vector3Int{0, 0, e[3]};
      if (!IsTile(to) || std::find(column.begin(), column.end(), to) != column.end()) continue;
      Fault("upDownCardPosList", fmt::format("entry {} lifts a tile onto ({}, {}, {})", i, to.x, to.y, to.z));
      m_ElevatorsOk = false;
    }
  }
}

void Checker::CheckFaces() {
  auto inRange = [](int f) { return f >= kMinFace && f <= kMaxFace; };
  if (m_Level.valueList && !m_Level.valueList->empty()) {
    const IntList& faces = *m_Level.valueList;
    if (faces.size() < m_Tiles.size())
      Fault("valueList", fmt::format("{} faces for {} tiles", faces.size(), m_Tiles.size()));
    std::map<int, int> counts;
    for (size_t i = 0; i < faces.size(); ++i) {
      if (!inRange(faces[i]))
        Fault("valueList", fmt::format("face {} at {} is outside 1 to 36", faces[i], i));
      ++counts[faces[i]];
    }
    for (const auto& [face, n] : counts)
      if (n % 2 == 1)
        Fault("valueList", fmt::format("face {} appears {} times, which can't pair up", face, n));
    for (Vector3Int p : m_Order)
      if (m_Kinds[p] == SpecialType::Multilayer) {
        Fault("multiLayerCardPosList",
              fmt::format("the tile at ({}, {}, {}) shows three faces, and valueList gives each tile one",
                          p.x, p.y, p.z));
        break;
      }
  }
  if (m_Level.NormalSetValueList) {
    for (const IntList& e : *m_Level.NormalSetValueList) {
      PresetFace preset = DecodePresetFace(e[3]);
      if (!inRange(preset.face)) {
        Fault("NormalSetValueList", fmt::format("face {} is outside 1 to 36", preset.face));
        continue;
      }
      if (IsTile(Pos(e)) && m_Kinds[Pos(e)] == SpecialType::Multilayer) {
        Fault("NormalSetValueList",
              fmt::format("the tile at ({}, {}, {}) is multilayer: its three faces are dealt, not preset",
                          e[0], e[1], e[2]));
      }
      if (IsTile(Pos(e))) ++m_PresetFaces[preset.face];
    }
    for (const auto& [face, n] : m_PresetFaces)
      if (n % 2 == 1)
        Fault("NormalSetValueList", fmt::format("{} preset tiles of face {} can't pair up", n, face));
  }
  if (m_Level.SetOtherTargetValueList)
    for (const IntList& e : *m_Level.SetOtherTargetValueList)
      if (!inRange(e[0])) Fault("SetOtherTargetValueList", fmt::format("face {} is outside 1 to 36", e[0]));
}

void Checker::CheckPairs() {
  int plain = 0;
  int units = 0;
  int targets = 0;
  for (Vector3Int p : m_Order) {
    SpecialType k = m_Kinds[p];
    if (k == SpecialType::None) ++plain;
    if (k == SpecialType::Multilayer) units += 3;
    if (k == SpecialType::Target) ++targets;
  }
  // Goal tiles pair by kind, whoever gives the faces.
  if (m_Level.valueList && !m_Level.valueList->empty()) {
    if (targets % 2 == 1)
      Fault("targetCardPosList", fmt::format("{} goal tiles pair up by kind, one is left", targets));
    return;
  }
  int presets = 0;
  for (const auto& [face, n] : m_PresetFaces) presets += n;
  int64_t props = int64_t{std::max(m_Level.HintSize, 0)} + std::max(m_Level.BombSize, 0);
  int64_t dealt = plain - presets - props;
  if (dealt < 0)
    Fault("HintSize", fmt::format("{} prop tiles for {} plain tiles", props, plain - presets));
  else if ((dealt + units) % 2 == 1)
    Fault("cardList", fmt::format("{} tiles are dealt in pairs, an odd number", dealt + units));
  if (m_Level.GoldFishSize % 2 == 1) Fault("GoldFishSize", "an odd number of tiles that are placed in pairs");
  if (targets % 2 == 1)
    Fault("targetCardPosList", fmt::format("{} goal tiles pair up by kind, one is left", targets));
}

int64_t Checker::DealtPlainTiles() const {
  int64_t plain = 0;
  for (Vector3Int p : m_Order)
    if (m_Kinds.at(p) == SpecialType::None) ++plain;
  if (m_Level.valueList && !m_Level.valueList->empty()) return plain;  // the file's faces: no props dealt
  return plain - std::max(m_Level.HintSize, 0) - std::max(m_Level.BombSize, 0);
}

void Checker::CheckGoals() {
  // Hint and Bomb tiles are dealt in place of plain tiles, which then show
  // no face for the face goal and carry no moving goal.
  const int64_t plain = std::max<int64_t>(DealtPlainTiles(), 0);
  const int64_t props = int64_t{std::max(m_Level.HintSize, 0)} + std::max(m_Level.BombSize, 0);
  const std::string among =
      props > 0 && !(m_Level.valueList && !m_Level.valueList->empty())
          ? fmt::format("{} plain tiles left beside {} Hint and Bomb tiles", plain, props)
          : fmt::format("{} plain tiles", plain);
  if (m_Level.FlyCardSize > plain)
    Fault("FlyCardSize", fmt::format("asks for {} moving goals among {}", m_Level.FlyCardSize, among));
  if (!m_Level.SetOtherTargetValueList) return;
  int64_t needed = 0;
  std::set<int> named;
  for (const IntList& e : *m_Level.SetOtherTargetValueList) {
    int face = e[0], count = e[1];
    // A removed tile counts for the first entry of its face alone.
    if (!named.insert(face).second)
      Fault("SetOtherTargetValueList",
            fmt::format("face {} is asked for by two entries: its tiles count for the first alone, so the "
                        "second is never met",
                        face));
    int presets = m_PresetFaces.contains(face) ? m_PresetFaces[face] : 0;
    int dealt = count > presets ? 2 * ((count - presets) / 2) : 0;
    if (presets + dealt < count)
      Fault("SetOtherTargetValueList",
            fmt::format("face {} can show only {} of the {} tiles asked for", face, presets + dealt, count));
    needed += std::max(count, 0);
  }
  if (needed > plain)
    Fault("SetOtherTargetValueList", fmt::format("asks for {} tiles among {}", needed, among));
}

std::unordered_map<Vector3Int, Vector3Int, Vector3IntHash> Checker::LiftedPositions(bool switched) const {
  std::unordered_map<Vector3Int, Vector3Int, Vector3IntHash> at;
  for (Vector3Int p : m_Order) at[p] = p;
  if (!m_Level.upDownCardPosList) return at;
  std::unordered_set<Vector3Int, Vector3IntHash> seen;
  for (const IntList& e : *m_Level.upDownCardPosList) {
    bool standing = (e[4] == 1) != switched;
    if (!seen.insert(Pos(e)).second || !standing) continue;
    for (Vector3Int c = Pos(e); IsTile(c); ++c.z) at[c] = c + Vector3Int{0, 0, e[3]};
  }
  return at;
}

void Checker::CheckGoalPartners() {
  std::vector<Vector3Int> goals;
  for (Vector3Int p : m_Order)
    if (m_Kinds[p] == SpecialType::Target) goals.push_back(p);
  if (goals.empty() || goals.size() > kMaxPairGoals) return;
  auto at = LiftedPositions();
  auto over = [&](Vector3Int high, Vector3Int low) {
    Vector3Int a = at[high], b = at[low], sa = m_Sizes[high], sb = m_Sizes[low];
    return a.z >= b.z + sb.z && std::abs(a.x - b.x) < sa.x + sb.x && std::abs(a.y - b.y) < sa.y + sb.y;
  };
  // Two goal tiles in one stack (one under the other, or under a tile that
  // is under the other) can never leave together.
  size_t n = goals.size();
  std::vector<uint32_t> partners(n, 0);
  for (size_t i = 0; i < n; ++i) {
    std::unordered_set<Vector3Int, Vector3IntHash> above;
    std::vector<Vector3Int> open{goals[i]};
    while (!open.empty()) {
      Vector3Int low = open.back();
      open.pop_back();
      for (Vector3Int t : m_Order)
        if (!above.contains(t) && over(t, low)) above.insert(t), open.push_back(t);
    }
    for (size_t j = 0; j < n; ++j)
      if (j != i && !above.contains(goals[j])) partners[i] |= 1u << j;
  }
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j)
      if (!(partners[j] & (1u << i))) partners[i] &= ~(1u << j);
  // Every goal tile must leave in a pair: the partners must pair them all.
  std::vector<int8_t> matched(size_t{1} << n, -1);
  auto pairsAll = [&](auto&& self, uint32_t left) -> bool {
    if (left == 0) return true;
    if (matched[left] >= 0) return matched[left];
    int i = std::countr_zero(left);
    bool ok = false;
    for (uint32_t rest = partners[i] & left; rest && !ok; rest &= rest - 1)
      ok = self(self, left & ~(1u << i) & ~(rest & -rest));
    matched[left] = ok;
    return ok;
  };
  if (pairsAll(pairsAll, (1u << n) - 1)) return;
  for (size_t i = 0; i < n; ++i) {
    if (partners[i]) continue;
    Vector3Int p = goals[i];
    Fault("targetCardPosList",
          fmt::format(
              "the goal tile at ({}, {}, {}) has every other goal tile in its own stack, so it can't pair",
              p.x, p.y, p.z));
    return;
  }
  Fault("targetCardPosList", "the goal tiles can't all pair: too many of them stand in one stack");
}

std::optional<std::pair<Vector3Int, Vector3Int>> Checker::OneOverAnother(
    const std::vector<Vector3Int>& tiles) {
  for (bool switched : {false, true}) {
    if (switched && !m_Level.upDownCardPosList) break;
    auto at = LiftedPositions(switched);
    auto over = [&](Vector3Int high, Vector3Int low) {
      Vector3Int a = at[high], b = at[low], sa = m_Sizes[high], sb = m_Sizes[low];
      return a.z >= b.z + sb.z && std::abs(a.x - b.x) < sa.x + sb.x && std::abs(a.y - b.y) < sa.y + sb.y;
    };
    for (Vector3Int low : tiles) {
      // Everything that must leave before this tile is free.
      std::unordered_set<Vector3Int, Vector3IntHash> above;
      std::vector<Vector3Int> open{low};
      while (!open.empty()) {
        Vector3Int under = open.back();
        open.pop_back();
        for (Vector3Int t : m_Order)
          if (!above.contains(t) && over(t, under)) above.insert(t), open.push_back(t);
      }
      for (Vector3Int high : tiles)
        if (above.contains(high)) return std::pair{high, low};
    }
  }
  return std::nullopt;
}

void Checker::CheckStackedGoals() {
  std::vector<Vector3Int> goals;
  for (Vector3Int p : m_Order)
    if (m_Kinds[p] == SpecialType::Target) goals.push_back(p);
  if (goals.size() < 2 || goals.size() > kMaxPairGoals) return;
  if (auto stacked = OneOverAnother(goals)) {
    auto [high, low] = *stacked;
    Fault("targetCardPosList",
          fmt::format("the goal tile at ({}, {}, {}) stands in the stack of the goal tile at ({}, {}, {}): "
                      "once the other goal tiles are paired, those two can't pair",
                      high.x, high.y, high.z, low.x, low.y, low.z));
  }
}

void Checker::CheckStackedPresets() {
  if (!m_Level.NormalSetValueList) return;
  // The deal leaves preset tiles out of its order, so nothing else is sure
  // to take their face.
  std::map<int, std::vector<Vector3Int>> byFace;
  for (const IntList& e : *m_Level.NormalSetValueList)
    if (IsTile(Pos(e))) byFace[DecodePresetFace(e[3]).face].push_back(Pos(e));
  for (const auto& [face, tiles] : byFace) {
    if (tiles.size() < 2 || tiles.size() > kMaxPairGoals) continue;
    if (auto stacked = OneOverAnother(tiles)) {
      auto [high, low] = *stacked;
      Fault("NormalSetValueList",
            fmt::format(
                "the preset tile at ({}, {}, {}) stands in the stack of the preset tile at ({}, {}, {}) "
                "of the same face {}: once the other tiles of that face are paired, those two can't pair",
                high.x, high.y, high.z, low.x, low.y, low.z, face));
      return;
    }
  }
}

void Checker::CheckSpan() {
  int minX = std::numeric_limits<int>::max(), minY = minX;
  int maxX = std::numeric_limits<int>::min(), maxY = maxX;
  for (Vector3Int p : m_Order) {
    Vector3Int size = m_Sizes[p];
    minX = std::min(minX, p.x - (size.x - 1)), maxX = std::max(maxX, p.x + (size.x - 1));
    minY = std::min(minY, p.y - (size.y - 1)), maxY = std::max(maxY, p.y + (size.y - 1));
  }
  if (m_Order.empty()) return;
  int64_t across = int64_t{maxX} - minX, high = int64_t{maxY} - minY;
  if (across <= kMaxSpan && high <= kMaxSpan) return;
  Fault("cardList",
        fmt::format("the tiles span {} by {} half tiles, from ({}, {}) to ({}, {}); a phone shows at "
                    "most {} by {} at a size a finger can tap",
                    across, high, minX, minY, maxX, maxY, kMaxSpan, kMaxSpan));
}

void Checker::CheckGoalsOpenAtStart() {
  bool moveGoal = m_Level.FlyCardSize > 0 ||
                  (m_Level.SetOtherTargetValueList && !m_Level.SetOtherTargetValueList->empty());
  int shells = 0;
  for (Vector3Int p : m_Order) {
    SpecialType k = m_Kinds[p];
    if (k == SpecialType::Target || k == SpecialType::Multilayer || k == SpecialType::Fishpond)
      moveGoal = true;
    if (k == SpecialType::AutoClearTarget) ++shells;
  }
  if (moveGoal) return;
  if (shells == 0) {
    // The goal is to clear the plain tiles; with every one dealt a Hint or
    // Bomb tile there are none, and the level is won as play starts.
    if (DealtPlainTiles() > 0) return;
    Fault("HintSize",
          "every plain tile is dealt a Hint or Bomb tile, so the level is won before the first move");
    return;
  }
  // Free shells leave by themselves, and may free more as they go.
  LevelData board(std::make_shared<const GameLevel>(m_Level), m_Level.difficulty);
  for (bool cleared = true; cleared;) {
    cleared = false;
    for (Vector3Int p : board.ShowPosList())
      if (CardData* c = board.Card(p); c && c->GetSpecialType() == SpecialType::AutoClearTarget) {
        board.RemoveCard(*c);
        cleared = true;
        break;
      }
  }
  for (Vector3Int p : board.RemainPosList())
    if (board.Card(p)->GetSpecialType() == SpecialType::AutoClearTarget) return;
  Fault("autoClearTargetPosList",
        fmt::format("all {} shells are free at the start, or freed by each other, and clear themselves: the "
                    "level is won before the first move",
                    shells));
}

void Checker::CheckDeal() {
  bool fixedFaces = m_Level.valueList && !m_Level.valueList->empty();
  bool markedFaceGoal = m_Level.FlyCardSize > 0 && m_Level.SetOtherTargetValueList;
  if (fixedFaces && !markedFaceGoal) return;
  Random saved = Random::Shared();
  auto level = std::make_shared<const GameLevel>(m_Level);
  LevelData board(level, m_Level.difficulty);
  board.CreateNewLayout(nullptr);
  Random::Shared() = saved;
  CheckRemovalOrder(board);
  if (m_Faults.empty()) CheckFaceGoalSupply(board);
}

void Checker::CheckRemovalOrder(const LevelData& board) {
  if (m_Level.valueList && !m_Level.valueList->empty()) return;  // fixed faces: nothing is dealt
  std::string sort = board.LastDeal().sort;
  if (sort == "passed" || sort == "revive") return;
  Fault("cardList", "no order takes every tile off by the free rule: the board can't be cleared");
}

// Moving goals mark plain pairs of any face, and a marked tile counts for the
// moving goal alone. Where a face goal has no tiles to spare for every mark,
// marks on its face can leave it short on an empty board.
void Checker::CheckFaceGoalSupply(const LevelData& board) {
  if (m_Level.FlyCardSize <= 0 || !m_Level.SetOtherTargetValueList) return;
  const int64_t marks = (int64_t{m_Level.FlyCardSize} + 1) / 2 * 2;
  std::map<int, int64_t> supply;  // face -> plain tiles sure to show it
  if (m_Level.valueList && !m_Level.valueList->empty()) {
    for (Vector3Int p : board.RemainPosList()) {
      const CardData* c = board.Card(p);
      if (c->GetSpecialType() == SpecialType::None) ++supply[c->Value()];
    }
  } else {
    // What every deal gives: the preset plain tiles and the forced pairs. A
    // pool too small for the board may deal more, but only by chance.
    for (const auto& slot : board.GetHasValueDic())
      if (const CardData* c = board.Card(slot.key); c && c->GetSpecialType() == SpecialType::None)
        ++supply[slot.value->Value()];
    if (auto forced = board.GetNeedAddTargetCount())
      for (const auto& [face, pairs] : *forced) supply[face] += 2 * int64_t{pairs};
  }
  for (const IntList& e : *m_Level.SetOtherTargetValueList) {
    int face = e[0], count = e[1];
    int64_t spare = supply[face] - count;
    if (spare >= marks) continue;
    Fault("FlyCardSize",
          fmt::format("the moving goals can mark {} tiles of face {}, which has {} beyond the {} its goal "
                      "asks for: a marked tile doesn't count for the face goal, so it can end short",
                      marks, face, std::max<int64_t>(spare, 0), count));
    return;
  }
}

bool Checker::Within(std::string_view member, int64_t value, int64_t low, int64_t high) {
  if (value >= low && value <= high) return true;
  Fault(member, fmt::format("{} is outside {} to {}", value, low, high));
  m_CountsOk = false;
  return false;
}

// Every count and size that a file gives is bounded by its board before
// anything is built from it: no sum overflows, and no list grows past what
// the board can hold.
void Checker::CheckCounts() {
  const int64_t tiles = static_cast<int64_t>(m_Order.size());
  Within("HintSize", m_Level.HintSize, 0, tiles);
  Within("BombSize", m_Level.BombSize, 0, tiles);
  Within("GoldFishSize", m_Level.GoldFishSize, 0, tiles);
  // The goals' own check bounds it by the plain tiles.
  Within("FlyCardSize", m_Level.FlyCardSize, 0, std::numeric_limits<int32_t>::max());
  // With no time at all the clock loses the level as play starts.
  Within("limitTime", m_Level.limitTime, 1, std::numeric_limits<int32_t>::max());
  if (m_Level.SetOtherTargetValueList)
    for (const IntList& e : *m_Level.SetOtherTargetValueList)
      // An entry met from the start is never counted as met.
      if (!Within("SetOtherTargetValueList", e[1], 1, tiles)) break;
  if (m_Level.autoClearTargetPosList)
    for (const IntList& e : *m_Level.autoClearTargetPosList)
      if (IsTile(Pos(e)) && (!Within("autoClearTargetPosList", e[3], 1, 2 * kMaxCoordinate) ||
                             !Within("autoClearTargetPosList", e[4], 1, 2 * kMaxCoordinate) ||
                             !Within("autoClearTargetPosList", e[5], 1, kMaxLayer)))
        break;
}

// The build counts each mark a kind list gives, and a later list overrides
// an earlier one's kind without lowering its count: a tile named twice would
// leave a goal counting a tile that the board doesn't have, which no play
// can meet.
void Checker::CheckKindMarks() {
  std::unordered_map<Vector3Int, std::string_view, Vector3IntHash> marked;
  auto mark = [&](std::string_view member, Vector3Int p) {
    if (!IsTile(p)) return;
    auto [at, fresh] = marked.emplace(p, member);
    if (!fresh)
      Fault(member, fmt::format("names the tile at ({}, {}, {}) that {} already made special", p.x, p.y, p.z,
                                at->second));
  };
  auto markAll = [&](std::string_view member, const std::optional<EntryList>& list) {
    if (list)
      for (const IntList& e : *list) mark(member, Pos(e));
  };
  markAll("autoClearTargetPosList", m_Level.autoClearTargetPosList);
  markAll("targetCardPosList", m_Level.targetCardPosList);
  markAll("multiLayerCardPosList", m_Level.multiLayerCardPosList);
  if (!m_Level.containerCardPos || !IsTile(Pos(*m_Level.containerCardPos))) return;
  mark("containerCardPos", Pos(*m_Level.containerCardPos));
  markAll("goodsCardPosList", m_Level.goodsCardPosList);
}

}  // namespace

std::string LevelFault::Text() const {
  if (member.empty()) return fmt::format("{}: {}", file, fault);
  return fmt::format("{}: {}: {}", file, member, fault);
}

std::optional<GameLevel> LevelValidator::Read(std::string_view text, std::string_view file,
                                              std::vector<LevelFault>& faults) {
  std::string error;
  std::optional<json::Value> v = json::Value::Parse(text, &error);
  if (!v) {
    faults.push_back({std::string(file), "", "unreadable JSON: " + error});
    return std::nullopt;
  }
  const json::Object* object = v->AsObject();
  if (!object) {
    faults.push_back({std::string(file), "", "not a JSON object"});
    return std::nullopt;
  }
  GameLevel level;
  json::Fields f = json::Fields::Reader(*object);
  level.Describe(f);
  if (f.Failed()) {
    faults.push_back({std::string(file), f.FailedMember(), "has the wrong type"});
    return std::nullopt;
  }
  std::vector<LevelFault> found = Check(level, file);
  faults.insert(faults.end(), found.begin(), found.end());
  return level;
}

namespace {

// Edits that turn one name into the other (letters added, dropped, changed).
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

}  // namespace

std::vector<LevelFault> LevelValidator::UnknownMembers(std::string_view text, std::string_view file) {
  std::vector<LevelFault> found;
  std::optional<json::Value> v = json::Value::Parse(text);
  const json::Object* object = v ? v->AsObject() : nullptr;
  if (!object) return found;  // the check itself names an unreadable file
  json::Object known;
  GameLevel blank;
  json::Fields writer = json::Fields::Writer(known);
  blank.Describe(writer);
  for (const auto& [name, value] : *object) {
    if (std::any_of(known.begin(), known.end(), [&](const auto& k) { return k.first == name; })) continue;
    std::string_view nearest;
    size_t best = 3;  // a slip of more than two letters is another name
    for (const auto& k : known)
      if (size_t d = Distance(name, k.first); d < best) best = d, nearest = k.first;
    std::string fault = "is not a member of a level file; the game ignores it";
    if (!nearest.empty()) fault += fmt::format(" (did you mean \"{}\"?)", nearest);
    found.push_back({std::string(file), name, std::move(fault)});
  }
  return found;
}

std::vector<LevelFault> LevelValidator::CheckText(std::string_view text, std::string_view file) {
  std::vector<LevelFault> faults;
  Read(text, file, faults);
  return faults;
}

std::vector<LevelFault> LevelValidator::Check(const GameLevel& level, std::string_view file) {
  return Checker(level, file).Run();
}
