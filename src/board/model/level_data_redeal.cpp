// Re-deals of a running board (shuffle, revive) and the bomb.
#include <algorithm>

#include "board/model/level_data.h"
#include "engine/core/random.h"

namespace {

// The highest z a cleared tile may return to on a revive: z 0 and 1 qualify, z 2 doesn't.
constexpr int kReviveTopLayer = 1;

}  // namespace

// Sorts the remaining tiles into the creator's input, and isn't a pure read: tiles that will get
// new contents are reset on the way, so a deal has to follow. Every remaining position enters
// `remain`, but `notTarget` gets only the reset ones. Goal, shell, pond, fish, multilayer and
// turn-over tiles keep their kind and leave the loop early.
LevelData::RedealInput LevelData::GetShuffleCardData(const PresetMap& held) {
  RedealInput in;
  auto addDouble = [&](SpecialType t) {
    auto it = std::find_if(in.doubleProps.begin(), in.doubleProps.end(),
                           [&](const auto& e) { return e.first == t; });
    if (it == in.doubleProps.end())
      in.doubleProps.push_back({t, 1});
    else
      ++it->second;
  };
  for (Vector3Int p : m_RemainPosList) {
    CardData& c = *Card(p);
    in.remain.push_back(p);
    SpecialType t = c.GetSpecialType();
    if (t == SpecialType::InPondFish) {
      in.fish.push_back(p);
      continue;
    }
    if (t == SpecialType::Target || t == SpecialType::AutoClearTarget || t == SpecialType::Fishpond) continue;
    if (t == SpecialType::Multilayer) {
      for (int v : c.GetValueList()) in.pool.push_back(v);
      continue;
    }
    if (t == SpecialType::TurnOverTarget) {
      in.pool.push_back(c.Value());
      // The face has just moved into the pool, so the tile gives it up here; otherwise it would be
      // counted twice.
      c.SetValue(0);
      continue;
    }
    if (SpecialTypeManager::IsSingleProp(t)) in.singleProps.push_back(t);
    // Counts tiles, not pairs: two GoldFish tiles give one entry with 2.
    if (t == SpecialType::GoldFish) addDouble(t);
    // Only the faces being dealt again go into the pool: a held preset keeps
    // its own.
    if (t == SpecialType::None && !held.Contains(p)) in.pool.push_back(c.Value());
    // The reset comes last because the kind and face read above decide which lists the tile feeds.
    c.SetDefault();
    in.notTarget.push_back(p);
  }
  return in;
}

void LevelData::RunRedeal(RedealInput& in, const PresetMap& held, std::vector<int> pool, bool isRevive,
                          bool isShuffle) {
  m_Creator.SetLevelData(m_ShowPosList, m_TopPosList, in.remain, in.notTarget, in.fish, in.singleProps,
                         in.doubleProps, nullptr, &held, m_Difficulty);
  m_Creator.CreateNewLayout(std::move(pool), m_MoveTargetCount, isRevive, isShuffle, GetNeedAddTargetCount());
  m_LastDeal = m_Creator.LastRun();
  // The count follows the marks the deal could place again, so that the
  // moving goal marks the missing pairs anew rather than waiting on them.
  if (m_MoveTargetCount > 0) {
    // The creator was given the old count, so the recount has to wait until the deal is done. If 6
    // marks were asked for and 4 were placed, the count becomes 4.
    m_MoveTargetCount = 0;
    for (Vector3Int p : m_RemainPosList)
      if (Card(p)->GetSpecialType() == SpecialType::MoveTarget) ++m_MoveTargetCount;
  }
  // A re-deal ends a moving-goal failure; the controller shows the moving
  // goals again after the deal-in.
  m_IsMoveTargetFailure = false;
}

void LevelData::CreateNewLayout(bool isRevive, bool isShuffle) {
  PresetMap held = HeldPresets({});
  RedealInput in = GetShuffleCardData(held);
  std::vector<int> pool = in.pool;
  RunRedeal(in, held, std::move(pool), isRevive, isShuffle);
  RecountNoneGoal();
}

// Brings cleared single-size tiles of the low layers back and deals the whole board again. The
// result lists the tiles that were still there first, then the returned ones.
std::vector<CardData*> LevelData::ReviveAddCard() {
  m_IsMoveTargetFailure = false;
  std::vector<CardData*> candidates;
  for (const auto& slot : CardDic()) {
    CardData* c = slot.value;
    if (c->IsLive() || ListHolds(m_RemainPosList, c->Pos())) continue;
    if (c->Pos().z > kReviveTopLayer || c->Size() != Vector3Int{1, 1, 1}) continue;
    candidates.push_back(c);
  }
  // Tiles leave in pairs, so an even number must return: of 7 candidates a random one stays away
  // and 6 come back.
  if (candidates.size() % 2 == 1)
    candidates.erase(candidates.begin() + Random::Shared().Range(0, static_cast<int>(candidates.size())));
  std::vector<Vector3Int> returning;
  for (CardData* c : candidates) returning.push_back(c->Pos());
  PresetMap held = HeldPresets(returning);
  RedealInput in = GetShuffleCardData(held);
  std::vector<CardData*> out;
  for (Vector3Int p : m_RemainPosList) out.push_back(Card(p));
  for (CardData* c : candidates) {
    // The input was gathered before these tiles rejoined the board, so they are added to it by
    // hand. The faces come from GetValuePool, called after they are back, and not from `in.pool`.
    in.remain.push_back(c->Pos());
    in.notTarget.push_back(c->Pos());
    out.push_back(c);
    c->SetDefault();
    AllCellData::AddCard(*c);
  }
  RunRedeal(in, held, GetValuePool(), false, false);
  return out;
}

// Tries the sources in order of preference and starts again from the top tiles after each pair
// found. When all four fail it stops, so the result can hold fewer than `n` pairs.
std::vector<DepartedPair> LevelData::GetBombPairDataList(int n) {
  std::vector<DepartedPair> out;
  while (static_cast<int>(out.size()) < n) {
    if (GetPairDataList(m_TopPosList, true, out)) continue;
    if (GetPairDataList(m_RemainPosList, false, out)) continue;
    if (GetMultiDataList(out)) continue;
    if (GetSwapDataList(out)) continue;
    break;
  }
  return out;
}

// Walks the tiles in random order and takes out one pair, matched by face or by kind. With
// `twoWanted` it waits for two possible pairs and picks one of them; a list that offers just one
// pair returns false, and the bomb moves on to the next source.
bool LevelData::GetPairDataList(const std::vector<Vector3Int>& positions, bool twoWanted,
                                std::vector<DepartedPair>& out) {
  std::vector<std::pair<int, CardData*>> byFace;
  std::vector<std::pair<SpecialType, CardData*>> byKind;
  std::vector<std::pair<CardData*, CardData*>> candidates;
  auto meet = [&](auto& waiting, auto key, CardData* c) {
    auto it = std::find_if(waiting.begin(), waiting.end(), [&](const auto& w) { return w.first == key; });
    if (it == waiting.end() || !it->second) {
      if (it == waiting.end())
        waiting.push_back({key, c});
      else
        it->second = c;
      return false;
    }
    candidates.push_back({it->second, c});
    // An emptied slot lets the key start over: of three tiles with face 5, the first two pair and
    // the third waits for a fourth.
    it->second = nullptr;
    return true;
  };
  for (Vector3Int p : CloneRandomList(positions)) {
    CardData* c = Card(p);
    SpecialType t = c->GetSpecialType();
    bool made = false;
    if (SpecialTypeManager::IsValuePairCard(t))
      made = meet(byFace, c->Value(), c);
    else if (SpecialTypeManager::IsTypePairCard(t))
      made = meet(byKind, t, c);
    if (!made || (twoWanted && candidates.size() < 2)) continue;
    auto [a, b] = candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];
    out.push_back(PairCard(*a, *b, 0));
    return true;
  }
  return false;
}

// Pairs a tile with a face buried in a multilayer stack. Two tiles showing the same face are taken
// first, so past the first loop `waiting` holds each face once.
bool LevelData::GetMultiDataList(std::vector<DepartedPair>& out) {
  std::vector<std::pair<int, CardData*>> waiting;
  std::vector<CardData*> multis;
  for (Vector3Int p : CloneRandomList(m_RemainPosList)) {
    CardData* c = Card(p);
    if (!SpecialTypeManager::IsValuePairCard(c->GetSpecialType())) continue;
    auto it =
        std::find_if(waiting.begin(), waiting.end(), [&](const auto& w) { return w.first == c->Value(); });
    if (it != waiting.end()) {
      out.push_back(PairCard(*it->second, *c, 0));
      return true;
    }
    waiting.push_back({c->Value(), c});
    if (c->GetSpecialType() == SpecialType::Multilayer) multis.push_back(c);
  }
  for (CardData* m : multis) {
    for (auto& [face, tile] : waiting) {
      // A multilayer tile pairs with a copy of its own face in its stack too.
      if (!m->TryRemoveMultiValue(face)) continue;
      // The buried face has no board tile of its own, so a stand-alone card represents it and that
      // half's tile pointer is null.
      auto layer = std::make_shared<CardData>(SpecialType::None, m->Pos(), face);
      layer->SetIsFind(true);
      out.push_back({RemoveCardData(*tile), {nullptr, layer}});
      return true;
    }
  }
  return false;
}

bool LevelData::GetSwapDataList(std::vector<DepartedPair>& out) {
  std::vector<CardData*> swaps;
  for (Vector3Int p : CloneRandomList(m_RemainPosList)) {
    CardData* c = Card(p);
    if (c->GetSpecialType() != SpecialType::Swap) continue;
    swaps.push_back(c);
    if (swaps.size() == 2) break;
  }
  if (swaps.empty()) return false;
  // A lone Swap tile leaves by itself, with the second half of the pair empty.
  DepartedPair pair{RemoveCardData(*swaps[0]), {}};
  if (swaps.size() > 1) pair.second = RemoveCardData(*swaps[1]);
  out.push_back(pair);
  return true;
}
