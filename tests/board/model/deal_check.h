#pragma once
// Deals a level with the game's own model and hands the board, its order and
// its special tiles to the fast independent player: what the replay tests
// and the level-set sweep check on every deal and re-deal.
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/model/fast_replay.h"
#include "board/model/level_data.h"
#include "engine/core/json.h"

namespace deal_check {

inline fast_replay::P3 ToP3(Vector3Int p) { return {p.x, p.y, p.z}; }

inline fast_replay::Kind KindOf(SpecialType t) {
  using K = fast_replay::Kind;
  switch (t) {
    case SpecialType::None:
      return K::Plain;
    case SpecialType::Multilayer:
      return K::Multilayer;
    case SpecialType::TurnOverTarget:
      return K::TurnOver;
    case SpecialType::Target:
      return K::Target;
    case SpecialType::MoveTarget:
      return K::MoveTarget;
    case SpecialType::GoldFish:
      return K::GoldFish;
    case SpecialType::AutoClearTarget:
      return K::AutoClear;
    case SpecialType::Fishpond:
      return K::Pond;
    case SpecialType::InPondFish:
      return K::Fish;
    default:
      return SpecialTypeManager::IsSingleProp(t) ? K::Prop : K::Other;
  }
}

// The cells of a level's board as it is built: every tile of its tile map
// (the same for every deal of the level) and its standing elevators.
inline std::shared_ptr<fast_replay::Layout> LayoutOf(const LevelData& board, const GameLevel& level) {
  std::vector<fast_replay::P3> positions, sizes;
  for (const auto& slot : board.CardDic()) {
    positions.push_back(ToP3(slot.key));
    sizes.push_back(ToP3(slot.value->Size()));
  }
  std::vector<fast_replay::Pillar> pillars;
  std::set<fast_replay::P3> seen;
  if (level.upDownCardPosList)
    for (const IntList& e : *level.upDownCardPosList)
      if (seen.insert({e[0], e[1], e[2]}).second && e[4] == 1) pillars.push_back({{e[0], e[1], e[2]}, e[3]});
  return std::make_shared<fast_replay::Layout>(positions, sizes, pillars);
}

// Follows the board's last order (or `steps`) from its present state; tiles
// the order does not name (preset faces) leave first. Nothing when the board
// empties.
inline std::optional<std::string> Replay(const LevelData& board, const fast_replay::Layout& layout,
                                         const std::vector<PosPair>* steps = nullptr) {
  std::vector<fast_replay::Step> order;
  std::set<fast_replay::P3> named;
  for (const PosPair& e : steps ? *steps : board.LastDeal().order) {
    named.insert(ToP3(e.first));
    if (e.second != NullV3Int) named.insert(ToP3(e.second));
    order.push_back({ToP3(e.first),
                     e.second == NullV3Int ? std::nullopt : std::optional<fast_replay::P3>(ToP3(e.second))});
  }
  std::vector<fast_replay::Tile> tiles(layout.Tiles());
  std::vector<bool> live(layout.Tiles(), false);
  for (const auto& slot : board.CardDic()) {
    std::optional<int> i = layout.IndexOf(ToP3(slot.key));
    if (!i) return "a tile moved off its layout at " + fast_replay::Text(ToP3(slot.key));
    const CardData& c = *slot.value;
    tiles[*i] = {ToP3(slot.key), ToP3(c.Size()), KindOf(c.GetSpecialType()), c.ShownFaces()};
    live[*i] = c.IsLive() && named.contains(ToP3(slot.key));
  }
  return fast_replay::Game(layout, std::move(tiles), live).Play(order);
}

// What a re-deal must keep: the number of tiles of each special kind.
inline std::map<SpecialType, int> SpecialCounts(const LevelData& board) {
  std::map<SpecialType, int> out;
  for (Vector3Int p : board.RemainPosList())
    if (SpecialType t = board.Card(p)->GetSpecialType();
        t != SpecialType::None && t != SpecialType::MoveTarget)
      ++out[t];
  return out;
}

// How many of the tiles left are of this kind.
inline int CountKind(const LevelData& board, SpecialType t) {
  int n = 0;
  for (Vector3Int p : board.RemainPosList()) n += board.Card(p)->GetSpecialType() == t;
  return n;
}

// Every pair of free tiles that may be taken together, in the order of the
// free list.
inline std::vector<std::pair<CardData*, CardData*>> FreePairs(LevelData& board) {
  std::vector<std::pair<CardData*, CardData*>> out;
  const std::vector<Vector3Int> free = board.ShowPosList();
  for (size_t a = 0; a < free.size(); ++a)
    for (size_t b = a + 1; b < free.size(); ++b)
      if (CardData::CheckCanPair(board.Card(free[a]), board.Card(free[b])))
        out.push_back({board.Card(free[a]), board.Card(free[b])});
  return out;
}

// What the tile views do after every deal: a multilayer tile shows its first face.
inline void ShowFaces(LevelData& board) {
  for (Vector3Int p : board.RemainPosList())
    if (CardData* c = board.Card(p); c->GetSpecialType() == SpecialType::Multilayer && c->Value() == 0)
      c->ShowMultiValue();
}

// A player on the bare model: takes the first `count` entries of the order.
inline void PlayAlong(LevelData& board, const std::vector<PosPair>& order, size_t count) {
  for (size_t i = 0; i < count && i < order.size(); ++i) {
    CardData* a = board.Card(order[i].first);
    CardData* b = order[i].second == NullV3Int ? nullptr : board.Card(order[i].second);
    if (!b) {
      board.RemoveCardData(*a);
    } else if (b->GetSpecialType() == SpecialType::Fishpond) {
      board.RemoveCardData(*a);
      board.RemoveCardData(*b);
    } else {
      board.PairCard(*a, *b, 1);
    }
  }
}

// A shipped level as the loader reads it.
inline GameLevel Shipped(int id) {
  std::ifstream in(
      std::string(LUMBREL_SOURCE_ASSETS) + "/Levels/Release/level_" + std::to_string(id) + ".txt",
      std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  GameLevel level = json::Read<GameLevel>(s.str()).value_or(GameLevel{});
  level.id = id;
  return level;
}

}  // namespace deal_check
