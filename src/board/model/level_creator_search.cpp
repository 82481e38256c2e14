// The removal-order search: a depth-first search with undo on the shared
// board, its steps tried in priority order and their candidates in a fresh
// random order. Each attempt has a node budget; attempts restart with new
// random orders, then fall back to one-pair steps and the fallback sorts.
#include <algorithm>

#include "board/model/level_creator.h"
#include "engine/core/random.h"

namespace {

// Search nodes one attempt may visit before it gives up and restarts.
constexpr int kNodeBudget = 1500;
// Attempts of the main sort taking several pairs a step, then one at a time.
constexpr int kPassedRestarts = 3;
constexpr int kOnePairRestarts = 3;
// Attempts of each fallback sort.
constexpr int kFallbackRestarts = 2;
// The checker's single attempt.
constexpr int kCheckerBudget = 20000;
// From this difficulty on, a common-pair step takes one pair.
constexpr int kOnePairDifficulty = 4;
constexpr int kThreePairDifficulty = 2;

bool IsCommonKind(SpecialType t) {
  return t == SpecialType::None || t == SpecialType::Multilayer || t == SpecialType::TurnOverTarget ||
         t == SpecialType::GoldFish;
}

}  // namespace

bool LevelCreator::RunSort(SortKind kind, const Attempt& attempt) {
  passedList.clear();
  m_Attempt = attempt;
  m_NodeLimit = m_Nodes + attempt.budget;
  m_Aborted = false;
  if (m_RemainPosList.empty()) return true;
  return Sort(kind);
}

bool LevelCreator::Sort(SortKind kind) {
  if (m_RemainPosList.empty()) return true;
  if (++m_Nodes > m_NodeLimit) {
    m_Aborted = true;
    return false;
  }
  if (PairGoalStranded()) return false;
  if (StepFish(kind) || m_Aborted) return !m_Aborted;
  if (StepSingles(kind, m_ShowSingleTargetList) || m_Aborted) return !m_Aborted;
  if (StepDoubleTargets(kind) || m_Aborted) return !m_Aborted;
  switch (kind) {
    case SortKind::Passed:
      if (StepSingles(kind, m_ShowSinglePropList) || m_Aborted) return !m_Aborted;
      if (StepCommonPair(kind) || m_Aborted) return !m_Aborted;
      return StepOneDoubleTarget(kind);
    case SortKind::Revive:
    case SortKind::ReviveCheck:
      if (StepCommonPair(kind) || m_Aborted) return !m_Aborted;
      if (StepCreateSingleProp(kind) || m_Aborted) return !m_Aborted;
      return kind == SortKind::Revive && StepOneDoubleTarget(kind);
    case SortKind::Dead:
      if (StepCommonPair(kind) || m_Aborted) return !m_Aborted;
      if (m_SinglePropTypeList.empty() ? StepDiePair(kind) : StepCreateSingleProp(kind)) return true;
      if (m_Aborted) return false;
      return StepOneDoubleTarget(kind);
    case SortKind::CommonPass:
      if (StepValueCommonPair(kind) || m_Aborted) return !m_Aborted;
      return StepSingles(kind, m_ShowSinglePropList);
  }
  return false;
}

void LevelCreator::Take(PosPair entry) {
  passedList.push_back(entry);
  Remove(entry);
}

void LevelCreator::Untake(PosPair entry) {
  passedList.pop_back();
  Restore(entry);
}

bool LevelCreator::TryEntry(SortKind kind, PosPair entry) {
  Take(entry);
  if (Sort(kind)) return true;
  Untake(entry);
  return false;
}

bool LevelCreator::TryEachPair(SortKind kind, const std::vector<Vector3Int>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      if (TryEntry(kind, {list[i], list[j]})) return true;
      if (m_Aborted) return false;
    }
  }
  return false;
}

bool LevelCreator::StepFish(SortKind kind) {
  if (m_ShowFishPond == NullV3Int || m_ShowInPondFishList.empty()) return false;
  Vector3Int pond = m_ShowFishPond;
  for (Vector3Int fish : CloneRandomList(m_ShowInPondFishList)) {
    if (TryEntry(kind, {fish, LiveFishCount() == 1 ? pond : NullV3Int})) return true;
    if (m_Aborted) return false;
  }
  return false;
}

bool LevelCreator::StepSingles(SortKind kind, const std::vector<Vector3Int>& list) {
  if (list.empty()) return false;
  for (Vector3Int p : CloneRandomList(list)) {
    if (TryEntry(kind, {p, NullV3Int})) return true;
    if (m_Aborted) return false;
  }
  return false;
}

bool LevelCreator::StepDoubleTargets(SortKind kind) {
  if (m_ShowDoubleTargetList.size() < 2) return false;
  return TryEachPair(kind, CloneRandomList(m_ShowDoubleTargetList));
}

bool LevelCreator::StepCommonPair(SortKind kind) {
  if (m_ShowCommonList.size() < 2) return false;
  std::vector<Vector3Int> list = CloneRandomList(m_ShowCommonList);
  size_t n = list.size();
  int pairs = 1;
  if (!m_Attempt.onePair && m_Difficulty < kOnePairDifficulty && n >= 4)
    pairs = (m_Difficulty <= kThreePairDifficulty && n >= 6) ? 3 : 2;
  return TakeCommonPairs(kind, list, 0, pairs);
}

bool LevelCreator::TakeCommonPairs(SortKind kind, const std::vector<Vector3Int>& list, size_t start,
                                   int pairsLeft) {
  size_t n = list.size();
  for (size_t i = start; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      // A pair after which no further pair of this step fits is not tried.
      if (pairsLeft > 1 && n - (j + 1) < 2) continue;
      PosPair entry{list[i], list[j]};
      Take(entry);
      bool done = pairsLeft > 1 ? TakeCommonPairs(kind, list, j + 1, pairsLeft - 1) : Sort(kind);
      if (done) return true;
      Untake(entry);
      if (m_Aborted) return false;
    }
  }
  return false;
}

bool LevelCreator::StepValueCommonPair(SortKind kind) {
  if (m_ShowCommonList.size() < 2) return false;
  std::vector<std::pair<int, std::vector<Vector3Int>>> groups;
  for (Vector3Int p : m_ShowCommonList) {
    int face = Card(p)->Value();
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == face; });
    if (it == groups.end()) {
      groups.push_back({face, {p}});
    } else {
      it->second.push_back(p);
    }
  }
  for (auto& [face, members] : groups) {
    if (members.size() < 2) continue;
    if (TryEachPair(kind, CloneRandomList(members))) return true;
    if (m_Aborted) return false;
  }
  return false;
}

bool LevelCreator::StepCreateSingleProp(SortKind kind) {
  if (m_SinglePropTypeList.empty()) return false;
  // Only a plain tile may become a prop: a multilayer or turned-over tile
  // would lose its goal.
  auto it = std::find_if(m_ShowCommonList.begin(), m_ShowCommonList.end(),
                         [&](Vector3Int p) { return Card(p)->GetSpecialType() == SpecialType::None; });
  if (it == m_ShowCommonList.end()) return false;
  Vector3Int pos = *it;
  CreateSingleProp(pos);
  if (TryEntry(kind, {pos, NullV3Int})) return true;
  RestoreSingleProp(*Card(pos));
  return false;
}

bool LevelCreator::StepDiePair(SortKind kind) {
  if (m_ShowCommonList.empty()) return false;
  Vector3Int first = m_ShowCommonList.front();
  // With nothing else left the tile leaves alone.
  return TryEntry(kind, {first, DiePartner(first)});
}

bool LevelCreator::CanLeaveDoubleTargetAlone() const {
  int live = 0;
  for (Vector3Int p : m_RemainPosList)
    if (SpecialTypeManager::IsTypePairTarget(Card(p)->GetSpecialType())) ++live;
  return live % 2 == 1;
}

bool LevelCreator::StepOneDoubleTarget(SortKind kind) {
  if (m_ShowDoubleTargetList.empty()) return false;
  if (kind != SortKind::Dead && !CanLeaveDoubleTargetAlone()) return false;
  return StepSingles(kind, m_ShowDoubleTargetList);
}

void LevelCreator::FindStackedPairGoals() {
  m_PairGoals.clear();
  m_PairGoalStacked.clear();
  for (Vector3Int p : m_RemainPosList)
    if (CardData* c = Card(p); SpecialTypeManager::IsTypePairTarget(c->GetSpecialType()))
      m_PairGoals.push_back(c);
  if (m_PairGoals.empty()) return;
  auto over = [](const CardData& high, const CardData& low) {
    Vector3Int a = high.Pos(), sa = high.Size(), b = low.Pos(), sb = low.Size();
    return a.z >= b.z + sb.z && std::abs(a.x - b.x) < sa.x + sb.x && std::abs(a.y - b.y) < sa.y + sb.y;
  };
  std::vector<CardData*> tiles;
  for (Vector3Int p : m_RemainPosList) tiles.push_back(Card(p));
  size_t n = m_PairGoals.size();
  m_PairGoalStacked.assign(n, std::vector<bool>(n, false));
  for (size_t i = 0; i < n; ++i) {
    // Every tile that must leave before this goal tile can: those above it,
    // and those above them.
    std::vector<bool> seen(tiles.size(), false);
    std::vector<const CardData*> open{m_PairGoals[i]};
    while (!open.empty()) {
      const CardData* low = open.back();
      open.pop_back();
      for (size_t t = 0; t < tiles.size(); ++t) {
        if (seen[t] || !over(*tiles[t], *low)) continue;
        seen[t] = true;
        open.push_back(tiles[t]);
      }
    }
    for (size_t j = 0; j < n; ++j) {
      auto at = std::find(tiles.begin(), tiles.end(), m_PairGoals[j]);
      if (j != i && seen[static_cast<size_t>(at - tiles.begin())])
        m_PairGoalStacked[i][j] = m_PairGoalStacked[j][i] = true;
    }
  }
}

bool LevelCreator::PairGoalStranded() const {
  size_t n = m_PairGoals.size();
  for (size_t i = 0; i < n; ++i) {
    const CardData* a = m_PairGoals[i];
    if (!a->IsLive() || a->GetSpecialType() != m_PairGoals[i]->GetSpecialType()) continue;
    bool partner = false;
    int live = 0;
    for (size_t j = 0; j < n && !partner; ++j) {
      const CardData* b = m_PairGoals[j];
      if (j == i || !b->IsLive() || b->GetSpecialType() != a->GetSpecialType()) continue;
      ++live;
      partner = !m_PairGoalStacked[i][j];
    }
    if (live > 0 && !partner) return true;
  }
  return false;
}

int LevelCreator::LiveFishCount() const {
  int live = 0;
  for (Vector3Int p : m_AllFishTargetList)
    if (CardData* c = Card(p); c && c->IsLive()) ++live;
  return live;
}

bool LevelCreator::OrderIsPossible() const {
  int units = 0;
  bool pond = false;
  for (Vector3Int p : m_RemainPosList) {
    CardData* c = Card(p);
    if (IsCommonKind(c->GetSpecialType()))
      units += c->GetSpecialType() == SpecialType::Multilayer ? std::max(c->ValueCount(), 0) : 1;
    pond = pond || c->GetSpecialType() == SpecialType::Fishpond;
  }
  if (pond && LiveFishCount() == 0) return false;
  return units % 2 == 0;
}

bool LevelCreator::FindOrder() {
  m_Nodes = 0;
  FindStackedPairGoals();
  bool possible = OrderIsPossible();
  for (int i = 0; possible && i < kPassedRestarts + kOnePairRestarts; ++i) {
    bool onePair = i >= kPassedRestarts;
    if (RunSort(SortKind::Passed, {.budget = kNodeBudget, .onePair = onePair})) {
      m_Report.sort = "passed";
      m_Report.nodes = m_Nodes;
      return true;
    }
    // A search that ran to its end tried every order its steps allow: in
    // another random order it would only try them again.
    if (!m_Aborted && onePair) break;
    if (!m_Aborted) i = kPassedRestarts - 1;
  }
  // The fallbacks place props themselves: every placed one turns plain again.
  while (!m_SinglePropPosList.empty()) {
    CardData* c = Card(m_SinglePropPosList.back());
    if (!c) {
      m_SinglePropPosList.pop_back();
      continue;
    }
    RestoreSingleProp(*c);
  }
  for (Vector3Int p : m_ShowSinglePropList) m_ShowCommonList.push_back(p);
  m_ShowSinglePropList.clear();
  // With no prop to place, the first fallback is the main search again.
  for (int i = 0; !m_SinglePropTypeList.empty() && i < kFallbackRestarts; ++i) {
    if (RunSort(SortKind::Revive, {.budget = kNodeBudget, .onePair = i > 0})) {
      PlaceLeftoverProps();
      m_Report.sort = "revive";
      m_Report.nodes = m_Nodes;
      return true;
    }
  }
  for (int i = 0; i < kFallbackRestarts; ++i) {
    if (RunSort(SortKind::Dead, {.budget = kNodeBudget, .onePair = i > 0})) {
      m_Report.sort = "dead";
      m_Report.nodes = m_Nodes;
      return true;
    }
  }
  FillDeadOrder();
  m_Report.sort = "dead";
  m_Report.nodes = m_Nodes;
  return false;
}

void LevelCreator::FillDeadOrder() {
  passedList.clear();
  // Goal tiles that can't pair any more are taken off on their own; the rest
  // leave as the search would take them, so every special tile and every
  // face pair is dealt as on a sound board. Every step takes a tile or a
  // layer off, so the walk ends; the bound only guards against a board whose
  // lists disagree.
  for (size_t steps = 4 * m_RemainPosList.size() + 4; !m_RemainPosList.empty() && steps > 0; --steps) {
    if (m_ShowFishPond != NullV3Int && !m_ShowInPondFishList.empty()) {
      Vector3Int fish = m_ShowInPondFishList.front();
      Take({fish, LiveFishCount() == 1 ? m_ShowFishPond : NullV3Int});
    } else if (!m_ShowSingleTargetList.empty()) {
      Take({m_ShowSingleTargetList.front(), NullV3Int});
    } else if (m_ShowDoubleTargetList.size() >= 2) {
      Take({m_ShowDoubleTargetList[0], m_ShowDoubleTargetList[1]});
    } else if (!m_ShowSinglePropList.empty()) {
      Take({m_ShowSinglePropList.front(), NullV3Int});
    } else if (auto plain =
                   std::find_if(m_ShowCommonList.begin(), m_ShowCommonList.end(),
                                [&](Vector3Int p) { return Card(p)->GetSpecialType() == SpecialType::None; });
               !m_SinglePropTypeList.empty() && plain != m_ShowCommonList.end()) {
      Vector3Int pos = *plain;
      CreateSingleProp(pos);
      Take({pos, NullV3Int});
    } else if (m_ShowCommonList.size() >= 2) {
      std::vector<Vector3Int> list = CloneRandomList(m_ShowCommonList);
      Take({list[0], list[1]});
    } else if (!m_ShowCommonList.empty()) {
      Take({m_ShowCommonList.front(), DiePartner(m_ShowCommonList.front())});
    } else if (!m_ShowDoubleTargetList.empty()) {
      Take({m_ShowDoubleTargetList.front(), NullV3Int});
    } else {
      // Nothing is free (a covered pond with no fish left): the first tile
      // left goes, with a partner when it needs a face.
      Vector3Int first = m_RemainPosList.front();
      Take({first, IsCommonKind(Card(first)->GetSpecialType()) ? DiePartner(first) : NullV3Int});
    }
  }
}

Vector3Int LevelCreator::DiePartner(Vector3Int first) const {
  // Only a tile that takes a face: any other would leave its partner's face
  // without a pair.
  std::vector<Vector3Int> others;
  for (Vector3Int p : m_RemainPosList)
    if (p != first && IsCommonKind(Card(p)->GetSpecialType())) others.push_back(p);
  return others.empty() ? NullV3Int : others[Random::Shared().Range(0, static_cast<int>(others.size()))];
}

bool LevelCreator::IsPlainPair(const PosPair& e) const {
  CardData* a = Card(e.first);
  CardData* b = e.second == NullV3Int ? nullptr : Card(e.second);
  return a && b && a->GetSpecialType() == SpecialType::None && b->GetSpecialType() == SpecialType::None;
}

void LevelCreator::PlaceLeftoverProps() {
  size_t times = m_SinglePropTypeList.size() / 2;
  for (size_t t = 0; t < times; ++t) {
    // Both tiles must be plain, or a multilayer tile would lose its goal.
    std::vector<size_t> plain;
    for (size_t i = 0; i < passedList.size(); ++i) {
      if (IsPlainPair(passedList[i])) plain.push_back(i);
    }
    if (plain.empty()) return;
    size_t at = plain[Random::Shared().Range(0, static_cast<int>(plain.size()))];
    PosPair e = passedList[at];
    CreateSingleProp(e.first);
    CreateSingleProp(e.second);
    passedList[at] = {e.second, NullV3Int};
    passedList.insert(passedList.begin() + static_cast<std::ptrdiff_t>(at) + 1, {e.first, NullV3Int});
  }
}

std::vector<PosPair> LevelCreator::GetCommonPairList() {
  m_Report = {};
  m_Nodes = 0;
  FindStackedPairGoals();
  RunSort(SortKind::CommonPass, {.budget = kCheckerBudget});
  m_Report.sort = "fixed";
  m_Report.nodes = m_Nodes;
  m_Report.order = passedList;
  std::vector<PosPair> out;
  for (const PosPair& e : passedList)
    if (IsPlainPair(e)) out.push_back(e);
  return out;
}
