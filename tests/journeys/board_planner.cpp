#include "journeys/board_planner.h"

#include <algorithm>
#include <random>

#include "board/model/cover_geometry.h"
#include "board/model/xyz_range.h"

namespace journey {

namespace {

// Above any count of tiles that a move opens.
constexpr int kBothLive = 1 << 16;
constexpr int kForAGoal = 1 << 12;

// Tiles of these kinds leave by themselves once nothing holds them.
bool LeavesWhenFree(SpecialType t) { return SpecialTypeManager::IsUnableToSelectCard(t); }

// Equal keys pair: faces for the face tiles, the kind for the kind tiles.
// Other kinds never pair.
int64_t PairKey(SpecialType kind, int64_t face) {
  if (SpecialTypeManager::IsValuePairCard(kind)) return face;
  if (SpecialTypeManager::IsTypePairCard(kind)) return -1000 - static_cast<int64_t>(kind);
  return INT64_MIN;
}

Vector3Int Triple(const json::Value& v) {
  const json::Array& a = *v.AsArray();
  return {static_cast<int>(*a[0].AsInt()), static_cast<int>(*a[1].AsInt()), static_cast<int>(*a[2].AsInt())};
}

XyzRange RangeOf(Vector3Int pos, Vector3Int size) { return XyzRange(CellData(size, pos)); }

}  // namespace

BoardPlanner::BoardPlanner(const json::Value& board) {
  for (const json::Value& t : *board.Find("tiles")->AsArray()) {
    Tile tile;
    tile.pos = Triple(*t.Find("pos"));
    tile.size = Triple(*t.Find("size"));
    tile.kind = SpecialTypeFromName(*t.Find("kind")->AsString()).value_or(SpecialType::Pillar);
    tile.face = *t.Find("face")->AsInt();
    tile.key = PairKey(tile.kind, tile.face);
    tile.rootFree = *t.Find("free")->AsBool();
    if (const json::Value* tap = t.Find("tap"))
      tile.tap = Point{static_cast<int>(*(*tap->AsArray())[0].AsInt()),
                       static_cast<int>(*(*tap->AsArray())[1].AsInt())};
    m_Tiles.push_back(std::move(tile));
  }
  for (const json::Value& g : *board.Find("goals")->AsArray()) {
    Goal goal;
    goal.kind = SpecialTypeFromName(*g.Find("kind")->AsString()).value_or(SpecialType::None);
    goal.count = static_cast<int>(*g.Find("count")->AsInt());
    if (const json::Value* faces = g.Find("faces"))
      for (const json::Value& f : *faces->AsArray())
        goal.faces.emplace_back(*(*f.AsArray())[0].AsInt(), static_cast<int>(*(*f.AsArray())[1].AsInt()));
    m_Goals.push_back(std::move(goal));
  }
  // The neighbour lists of the game's free rule, by index.
  std::vector<XyzRange> ranges;
  for (const Tile& t : m_Tiles) ranges.push_back(RangeOf(t.pos, t.size));
  for (size_t i = 0; i < m_Tiles.size(); ++i)
    for (size_t j = 0; j < m_Tiles.size(); ++j) {
      if (i == j) continue;
      const XyzRange& a = ranges[i];
      const XyzRange& b = ranges[j];
      if (b.m_PosZ > a.m_TopZ) {
        if (cover::IsHighCovered(a, b)) m_Tiles[i].above.push_back(static_cast<int>(j));
      } else if (b.m_TopZ >= a.m_PosZ) {
        if (cover::IsLeftCovered(a, b)) m_Tiles[i].left.push_back(static_cast<int>(j));
        if (cover::IsRightCovered(a, b)) m_Tiles[i].right.push_back(static_cast<int>(j));
      }
    }
  for (size_t i = 0; i < m_Tiles.size(); ++i)
    for (const auto* list : {&m_Tiles[i].above, &m_Tiles[i].left, &m_Tiles[i].right})
      for (int j : *list) m_Tiles[static_cast<size_t>(j)].held.push_back(static_cast<int>(i));
  // A tile that the board holds although the geometry frees it is held by
  // something the search can't see (an elevator, a guide): it stays held.
  State all{std::vector<uint8_t>(m_Tiles.size(), kLive), m_Goals, 0};
  for (size_t i = 0; i < m_Tiles.size(); ++i)
    m_Tiles[i].blocked = !m_Tiles[i].rootFree && Free(all, static_cast<int>(i), false);
  std::mt19937_64 random(m_Tiles.size());
  for (size_t i = 0; i < m_Tiles.size(); ++i) m_Zobrist.push_back(random());
}

bool BoardPlanner::Free(const State& s, int i, bool root) const {
  const Tile& t = m_Tiles[static_cast<size_t>(i)];
  if (!s.live[static_cast<size_t>(i)] || t.blocked) return false;
  // A guide may leave one tile of a pair live until the other is chosen.
  if (root) return t.rootFree;
  auto live = [&](const std::vector<int>& list) {
    return std::any_of(list.begin(), list.end(), [&](int j) { return s.live[static_cast<size_t>(j)]; });
  };
  if (live(t.above)) return false;
  return !(live(t.left) && live(t.right));
}

bool BoardPlanner::Won(const State& s) const {
  if (!s.goals.empty())
    return std::all_of(s.goals.begin(), s.goals.end(), [](const Goal& g) { return g.count <= 0; });
  return Left(s) == 0;
}

int BoardPlanner::Left(const State& s) const {
  int n = 0;
  for (size_t i = 0; i < m_Tiles.size(); ++i) n += s.live[i] && m_Tiles[i].kind != SpecialType::Pillar;
  return n;
}

// The tiles that this move frees: the search tries the most opening first.
int BoardPlanner::Opens(const State& s, const Step& m) const {
  State after{s.live, {}, 0};
  after.live[static_cast<size_t>(m.a)] = kGone;
  if (m.b >= 0) after.live[static_cast<size_t>(m.b)] = kGone;
  int n = 0;
  for (int gone : {m.a, m.b}) {
    if (gone < 0) continue;
    for (int i : m_Tiles[static_cast<size_t>(gone)].held) n += Free(after, i, false) && !Free(s, i, false);
  }
  return n;
}

std::vector<BoardPlanner::Step> BoardPlanner::Moves(const State& s, bool root) const {
  std::vector<int> open;
  for (size_t i = 0; i < m_Tiles.size(); ++i)
    if (Free(s, static_cast<int>(i), root)) open.push_back(static_cast<int>(i));
  std::vector<Step> moves;
  auto tappable = [&](int i) { return !root || m_Tiles[static_cast<size_t>(i)].tap.has_value(); };
  // A hint or a clock tile costs nothing; a bomb takes pairs of its own
  // choosing, which may leave a face buried under itself, so it comes after
  // every pair.
  std::vector<Step> bombs;
  for (int i : open) {
    SpecialType kind = m_Tiles[static_cast<size_t>(i)].kind;
    if (!SpecialTypeManager::IsSingleClickProp(kind) || !tappable(i)) continue;
    if (kind != SpecialType::Bomb) return {{i, -1}};
    bombs.push_back({i, -1});
  }
  for (size_t x = 0; x < open.size(); ++x)
    for (size_t y = x + 1; y < open.size(); ++y) {
      auto i = static_cast<size_t>(open[x]), j = static_cast<size_t>(open[y]);
      bool seen = s.live[i] == kLive && s.live[j] == kLive;
      if (!seen || m_Tiles[i].key != m_Tiles[j].key || m_Tiles[i].key == INT64_MIN) continue;
      // The first tap goes to a tile that answers now.
      if (tappable(open[x]))
        moves.push_back({open[x], open[y]});
      else if (tappable(open[y]))
        moves.push_back({open[y], open[x]});
    }
  // A face whose every live tile is free can be taken now at no cost.
  for (const Step& m : moves) {
    const Tile& a = m_Tiles[static_cast<size_t>(m.a)];
    if (a.kind == SpecialType::Multilayer ||
        m_Tiles[static_cast<size_t>(m.b)].kind == SpecialType::Multilayer)
      continue;
    int live = 0, reachable = 0;
    for (size_t i = 0; i < m_Tiles.size(); ++i)
      if (s.live[i] == kLive && m_Tiles[i].key == a.key) {
        ++live;
        reachable += std::find(open.begin(), open.end(), static_cast<int>(i)) != open.end();
      }
    if (live == reachable && live % 2 == 0) return {m};
  }
  std::vector<std::pair<int, Step>> scored;
  // A lightning tile clears a face wherever it lies: tried after the pairs.
  for (int l : open) {
    if (m_Tiles[static_cast<size_t>(l)].kind != SpecialType::Lightning || !tappable(l)) continue;
    for (int t : open) {
      SpecialType kind = m_Tiles[static_cast<size_t>(t)].kind;
      if (s.live[static_cast<size_t>(t)] == kLive && SpecialTypeManager::IsPairCard(kind))
        scored.emplace_back(-1, Step{l, t, true});
    }
    break;
  }
  // Pairs whose both tiles answer now come first, then those that serve a
  // goal: a moving goal that is not taken in time has no pair left to move to.
  for (const Step& m : moves)
    scored.emplace_back(Opens(s, m) + (tappable(m.b) ? kBothLive : 0) + (Serves(s, m.a) ? kForAGoal : 0), m);
  std::stable_sort(scored.begin(), scored.end(), [](auto& p, auto& q) { return p.first > q.first; });
  moves.clear();
  for (auto& [score, m] : scored) moves.push_back(m);
  moves.insert(moves.end(), bombs.begin(), bombs.end());
  return moves;
}

// Whether taking this tile counts toward a goal that is still open.
bool BoardPlanner::Serves(const State& s, int i) const {
  const Tile& t = m_Tiles[static_cast<size_t>(i)];
  for (const Goal& g : s.goals) {
    if (g.count <= 0) continue;
    if (g.kind == SpecialType::NormalValue && t.kind == SpecialType::None)
      for (auto& [face, count] : g.faces)
        if (face == t.face && count > 0) return true;
    if (g.kind == t.kind && t.kind != SpecialType::None) return true;
  }
  return false;
}

void BoardPlanner::Take(State& s, int i) const {
  const Tile& t = m_Tiles[static_cast<size_t>(i)];
  auto at = static_cast<size_t>(i);
  // A layered tile stays with a face that the board shows only then: the
  // search pairs it no more, and counts no goal for it.
  if (t.kind == SpecialType::Multilayer) {
    if (s.live[at] == kLive) s.hash ^= m_Zobrist[at] * 31;
    s.live[at] = kUnseen;
    return;
  }
  s.live[at] = kGone;
  s.hash ^= m_Zobrist[at];
  SpecialType kind = t.kind == SpecialType::GoldFish ? SpecialType::None : t.kind;
  for (Goal& g : s.goals) {
    if (g.kind == SpecialType::NormalValue && kind == SpecialType::None) {
      for (auto& [face, count] : g.faces)
        if (face == t.face && count > 0 && --count == 0) --g.count;
    } else if (g.kind == kind) {
      --g.count;
    }
  }
}

// The struck face leaves in pairs wherever it lies; a kind, two pairs at most.
void BoardPlanner::Strike(State& s, int target) const {
  const Tile& t = m_Tiles[static_cast<size_t>(target)];
  std::vector<int> alike{target};
  for (size_t i = 0; i < m_Tiles.size(); ++i)
    if (static_cast<int>(i) != target && s.live[i] == kLive && m_Tiles[i].key == t.key)
      alike.push_back(static_cast<int>(i));
  size_t most = SpecialTypeManager::IsTypePairCard(t.kind) ? 4 : alike.size();
  size_t leaving = std::min(most, alike.size()) / 2 * 2;
  for (size_t i = 0; i < leaving; ++i) Take(s, alike[i]);
}

void BoardPlanner::Apply(State& s, const Step& m) const {
  Take(s, m.a);
  if (m.strike)
    Strike(s, m.b);
  else if (m.b >= 0)
    Take(s, m.b);
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t i = 0; i < m_Tiles.size(); ++i)
      if (s.live[i] && LeavesWhenFree(m_Tiles[i].kind) && Free(s, static_cast<int>(i), false)) {
        Take(s, static_cast<int>(i));
        changed = true;
      }
  }
}

void BoardPlanner::Search(State& s, std::vector<Step>& path, Line& best) {
  if (best.wins || m_Nodes >= m_Budget) return;
  ++m_Nodes;
  bool won = Won(s);
  // The longest line plays the most pairs; a win ends the search.
  if (won || static_cast<int>(path.size()) > best.depth)
    best = {static_cast<int>(path.size()), Left(s), won, path};
  if (won || !m_Seen.insert(s.hash).second) return;
  for (const Step& m : Moves(s, path.empty())) {
    State next = s;
    Apply(next, m);
    path.push_back(m);
    Search(next, path, best);
    path.pop_back();
    if (best.wins || m_Nodes >= m_Budget) return;
  }
}

std::optional<PlannedMove> BoardPlanner::Next(int nodeBudget) {
  m_Budget = nodeBudget;
  m_Nodes = 0;
  m_Seen.clear();
  State start{std::vector<uint8_t>(m_Tiles.size(), kLive), m_Goals, 0};
  std::vector<Step> path;
  Line best;
  Search(start, path, best);
  if (best.steps.empty()) return std::nullopt;
  const Step& first = best.steps.front();
  const Tile& a = m_Tiles[static_cast<size_t>(first.a)];
  PlannedMove move;
  move.kind = first.b < 0 ? PlannedMove::Kind::Single : PlannedMove::Kind::Pair;
  move.first = *a.tap;
  if (first.b >= 0) {
    move.second = m_Tiles[static_cast<size_t>(first.b)].tap;
    move.secondPos = m_Tiles[static_cast<size_t>(first.b)].pos;
  }
  move.leftAtEnd = best.left;
  move.wins = best.wins;
  return move;
}

}  // namespace journey
