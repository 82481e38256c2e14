// Moving goals: ordinary pairs marked a pair at a time; a matched marked pair
// hands its mark on to a new pair.
#include <algorithm>
#include <any>

#include "board/model/level_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/event_manager.h"

namespace {

// One above the highest face the pool can draw, 36, so goldfish never share a group with a face.
constexpr int kGoldFishGroup = 37;

// Face -> positions, in insertion order.
using Group = std::vector<std::pair<int, std::vector<Vector3Int>>>;

// Tiles grouped by how deep they lie: uncovered, nearly uncovered, and the rest. freeMoveTarget
// records that a marked tile is already uncovered.
struct Groups {
  Group free, nearly, buried;
  bool freeMoveTarget = false;
};

void AddTo(Group& g, int face, Vector3Int p) {
  auto it = std::find_if(g.begin(), g.end(), [&](const auto& e) { return e.first == face; });
  if (it == g.end())
    g.push_back({face, {p}});
  else
    it->second.push_back(p);
}

// The drawn position leaves the list, so the same tile can't serve twice in a pair or in two
// pairs. The list must not be empty.
Vector3Int DrawPos(std::vector<Vector3Int>& list) {
  int at = Random::Shared().Range(0, static_cast<int>(list.size()));
  Vector3Int p = list[at];
  list.erase(list.begin() + at);
  return p;
}

// Takes one tile from each of two depths with the same face. The face is drawn evenly among those
// possible, however many tiles each has. Lists emptied by earlier draws are skipped.
std::optional<PosPair> TwoLayerPair(Group& a, Group& b) {
  std::vector<int> faces;
  for (auto& [face, list] : a) {
    if (list.empty()) continue;
    auto it =
        std::find_if(b.begin(), b.end(), [&](const auto& e) { return e.first == face && !e.second.empty(); });
    if (it != b.end()) faces.push_back(face);
  }
  if (faces.empty()) return std::nullopt;
  int face = faces[Random::Shared().Range(0, static_cast<int>(faces.size()))];
  auto& la = std::find_if(a.begin(), a.end(), [&](const auto& e) { return e.first == face; })->second;
  auto& lb = std::find_if(b.begin(), b.end(), [&](const auto& e) { return e.first == face; })->second;
  Vector3Int pa = DrawPos(la);
  Vector3Int pb = DrawPos(lb);
  return PosPair{pa, pb};
}

std::optional<PosPair> OneLayerPair(Group& g) {
  std::vector<int> faces;
  for (auto& [face, list] : g)
    if (list.size() > 1) faces.push_back(face);
  if (faces.empty()) return std::nullopt;
  int face = faces[Random::Shared().Range(0, static_cast<int>(faces.size()))];
  auto& list = std::find_if(g.begin(), g.end(), [&](const auto& e) { return e.first == face; })->second;
  Vector3Int a = DrawPos(list);
  Vector3Int b = DrawPos(list);
  return PosPair{a, b};
}

// Prefers one uncovered tile with a nearly uncovered partner, so the new pair usually needs a
// little digging. Two uncovered tiles, which could be matched at once, come next to last.
std::optional<PosPair> GoodPair(Groups& g) {
  if (auto p = TwoLayerPair(g.free, g.nearly)) return p;
  if (auto p = OneLayerPair(g.nearly)) return p;
  if (auto p = TwoLayerPair(g.free, g.buried)) return p;
  if (auto p = TwoLayerPair(g.nearly, g.buried)) return p;
  if (auto p = OneLayerPair(g.free)) return p;
  return OneLayerPair(g.buried);
}

// Used when a marked tile is already uncovered or for the second pair of the opening. It tries
// covered tiles first and two uncovered ones last.
std::optional<PosPair> SecondPair(Groups& g) {
  if (auto p = OneLayerPair(g.nearly)) return p;
  if (auto p = TwoLayerPair(g.nearly, g.buried)) return p;
  if (auto p = OneLayerPair(g.buried)) return p;
  if (auto p = TwoLayerPair(g.free, g.nearly)) return p;
  if (auto p = TwoLayerPair(g.free, g.buried)) return p;
  return OneLayerPair(g.free);
}

}  // namespace

void LevelData::TryCreateMoveTarget(const CardData& first, const CardData& /*second*/) {
  if (first.GetSpecialType() == SpecialType::MoveTarget) UpdateMoveTargetList(true);
}

void LevelData::UpdateMoveTargetList(bool found) {
  // A matched pair takes two marks off the board. PairCard removes the tiles first, so the goal is
  // already lowered as well: from goal 4 with 4 marks, both fall to 2 and the test below adds no
  // pair.
  if (found) m_MoveTargetCount = std::max(m_MoveTargetCount - 2, 0);
  auto* goal = m_TargetDataDic.Find(SpecialType::MoveTarget);
  if (!goal || (*goal)->m_Count <= 0) return;
  if (m_MoveTargetCount >= (*goal)->m_Count) return;
  std::vector<CardData*> marked;
  if (!GetNewMoveTargetValue(found, marked)) {
    logging::Info("the moving goal has no more tiles to mark: the level can't go on");
    // CheckGameOver reads this flag and ends the game, unless all goals are met.
    m_IsMoveTargetFailure = true;
    return;
  }
  std::vector<Vector3Int> positions;
  for (CardData* c : marked) positions.push_back(c->Pos());
  EventManager::Instance().TriggerEvent(events::GameChangeMoveTarget, positions);
  // After a match, the new pair waits in the queue until FindMoveTargetPair supplies the start
  // positions. Otherwise the event goes out at once, without data.
  if (found && marked.size() >= 2) {
    m_NewMoveTargetPairList.push_back({marked[0], marked[1]});
  } else if (!found) {
    EventManager::Instance().TriggerEvent(events::GameCollectMoveTargetCard);
  }
}

bool LevelData::GetNewMoveTargetValue(bool found, std::vector<CardData*>& marked) {
  Groups g;
  for (Vector3Int p : m_RemainPosList) {
    CardData* c = Card(p);
    SpecialType t = c->GetSpecialType();
    if (t == SpecialType::MoveTarget && !c->CheckIsCovered()) g.freeMoveTarget = true;
    // Only plain tiles and goldfish can take a mark, so other special tiles keep their kind.
    if (t != SpecialType::None && t != SpecialType::GoldFish) continue;
    int key = t == SpecialType::GoldFish ? kGoldFishGroup : c->Value();
    if (!c->CheckIsCovered())
      AddTo(g.free, key, p);
    else if (!c->IsTopCovered() || c->HasOneHighCard())
      AddTo(g.nearly, key, p);
    else
      AddTo(g.buried, key, p);
  }
  auto pair = g.freeMoveTarget ? SecondPair(g) : GoodPair(g);
  if (!pair) return false;
  marked.push_back(Card(pair->first));
  marked.push_back(Card(pair->second));
  m_MoveTargetCount += 2;
  bool ok = true;
  auto* goal = m_TargetDataDic.Find(SpecialType::MoveTarget);
  // At the opening, a goal of 3 or more gets a second pair. With a goal of 6 the marks go from 0
  // to 2 and then to 4; with a goal of 2 there is just one pair.
  if (!found && goal && (*goal)->m_Count >= 3 && m_MoveTargetCount <= 3) {
    auto second = SecondPair(g);
    ok = second.has_value();
    if (second) {
      marked.push_back(Card(second->first));
      marked.push_back(Card(second->second));
      m_MoveTargetCount += 2;
    }
  }
  // Kinds change only after both pairs are drawn. The groups aren't rebuilt in between; the draws
  // themselves keep the pairs apart.
  for (CardData* c : marked) c->SetSpecialType(SpecialType::MoveTarget);
  return ok;
}

// Serves the oldest waiting pair first and sends one event per start position, two at most. The
// last argument is true for the first tile only.
void LevelData::FindMoveTargetPair(const std::vector<std::array<float, 3>>& startPositions) {
  if (m_NewMoveTargetPairList.empty()) return;
  std::array<CardData*, 2> pair = m_NewMoveTargetPairList.front();
  m_NewMoveTargetPairList.erase(m_NewMoveTargetPairList.begin());
  for (size_t i = 0; i < startPositions.size() && i < pair.size(); ++i)
    EventManager::Instance().TriggerEvent(
        events::GameCollectMoveTargetCard,
        std::any(MoveTargetData(pair[i]->Pos(), startPositions[i], i == 0)));
}
