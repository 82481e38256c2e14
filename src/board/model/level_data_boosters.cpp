// Booster tiles placed on common pairs of the first deal when play starts.
#include <algorithm>
#include <any>

#include "board/model/draw_from.h"
#include "board/model/level_data.h"
#include "engine/core/random.h"
#include "framework/core/event_manager.h"

void LevelData::CommonToSpecial(Vector3Int pos, SpecialType kind, std::vector<Vector3Int>& changed,
                                int& removedCount) {
  CardData* c = Card(pos);
  if (!c) return;
  changed.push_back(pos);
  c->SetSpecialType(kind);
  if (kind != SpecialType::GoldFish) ++removedCount;
}

bool LevelData::PlaceBoosterPair(const PosPair& pair, SpecialType first, SpecialType second, bool hadMove,
                                 std::vector<Vector3Int>& changed, int& removedCount) {
  CardData* a = Card(pair.first);
  CardData* b = Card(pair.second);
  if (!a || !b) return false;
  SpecialType wasA = a->GetSpecialType(), wasB = b->GetSpecialType();
  a->SetSpecialType(first);
  b->SetSpecialType(second);
  bool keepsMove = !hadMove || CheckCanMove();
  a->SetSpecialType(wasA);
  b->SetSpecialType(wasB);
  if (!keepsMove) return false;
  CommonToSpecial(pair.first, first, changed, removedCount);
  CommonToSpecial(pair.second, second, changed, removedCount);
  return true;
}

std::optional<PosPair> LevelData::RandomTopOneProp(bool remove) {
  auto dry = [&](Vector3Int p) { return !Card(p)->HasWaterDrop(); };
  // The pairs that hold a top tile and no water drop; drawing a top tile at
  // random until one fits picks among exactly these, but always ends.
  std::vector<Vector3Int> tops;
  for (Vector3Int t : m_TopPosList) {
    bool fits = std::any_of(m_CommonPairList.begin(), m_CommonPairList.end(), [&](const PosPair& e) {
      return (e.first == t || e.second == t) && dry(e.first) && dry(e.second);
    });
    if (fits) tops.push_back(t);
  }
  if (tops.empty()) return std::nullopt;
  Vector3Int top = tops[Random::Shared().Range(0, static_cast<int>(tops.size()))];
  for (size_t i = 0; i < m_CommonPairList.size(); ++i) {
    const PosPair e = m_CommonPairList[i];
    if ((e.first != top && e.second != top) || !dry(e.first) || !dry(e.second)) continue;
    if (remove) m_CommonPairList.erase(m_CommonPairList.begin() + static_cast<std::ptrdiff_t>(i));
    return e;
  }
  return std::nullopt;
}

std::optional<PosPair> LevelData::TakeCommonPair(bool preferTop) {
  if (preferTop)
    if (auto top = RandomTopOneProp(true)) return top;
  if (m_CommonPairList.empty()) return std::nullopt;
  return DrawFrom(m_CommonPairList);
}

bool LevelData::ShowsGoalFace(Vector3Int pos) const {
  auto* goal = m_TargetDataDic.Find(SpecialType::NormalValue);
  const CardData* c = Card(pos);
  if (!goal || !c) return false;
  const auto& entries = (*goal)->normal;
  return std::any_of(entries.begin(), entries.end(),
                     [&](const NormalTargetData& e) { return e.Value == c->Value(); });
}

std::vector<PosPair> LevelData::SameFacePlainPairs() const {
  std::vector<std::pair<int, Vector3Int>> waiting;  // face -> a tile without its partner yet
  std::vector<PosPair> out;
  for (Vector3Int p : m_RemainPosList) {
    const CardData* c = Card(p);
    int face = c->Value();
    if (c->GetSpecialType() != SpecialType::None || face <= 0 || ShowsGoalFace(p)) continue;
    auto it = std::find_if(waiting.begin(), waiting.end(), [&](const auto& w) { return w.first == face; });
    if (it == waiting.end()) {
      waiting.push_back({face, p});
      continue;
    }
    out.push_back({it->second, p});
    waiting.erase(it);
  }
  return out;
}

std::vector<Vector3Int> LevelData::ChangeLevelProp(const KindCounts& boosters) {
  // A booster tile no longer counts for the face goal, so boosters keep off
  // its faces, as the dealt pairs already do; where the faces are the file's
  // own, the checker's pairs may show them.
  std::erase_if(m_CommonPairList,
                [&](const PosPair& e) { return ShowsGoalFace(e.first) || ShowsGoalFace(e.second); });
  // With no common pair of the deal left, the boosters go on plain tiles that
  // pair with each other.
  if (m_CommonPairList.empty()) m_CommonPairList = SameFacePlainPairs();
  std::vector<SpecialType> kinds;
  for (const auto& [kind, count] : boosters) kinds.insert(kinds.end(), std::max(count, 0), kind);
  std::vector<std::pair<SpecialType, SpecialType>> swapPairs, kindPairs;
  for (size_t i = 0; i + 1 < kinds.size(); i += 2) {
    bool swap = kinds[i] == SpecialType::Swap || kinds[i + 1] == SpecialType::Swap;
    (swap ? swapPairs : kindPairs).push_back({kinds[i], kinds[i + 1]});
  }
  std::vector<Vector3Int> changed;
  int removedCount = 0;

  std::vector<PosPair> groups[4];  // A, B, C, D in the order they are used
  if (!swapPairs.empty()) {
    for (const PosPair& e : m_CommonPairList) {
      int za = e.first.z;
      int zb = e.second.z;
      if (za == 0 && zb == 0)
        groups[0].push_back(e);
      else if (za > 0 && zb == 0)
        groups[3].push_back(e);
      else if (std::max(za, zb) == 1)
        groups[1].push_back(e);
      else
        groups[2].push_back(e);
    }
  }
  // Boosters keep off the last move: two lightning tiles on the only free
  // pair would lose the level before the first tap.
  const bool hadMove = CheckCanMove();
  for (const auto& [first, second] : swapPairs) {
    bool placed = false;
    while (!placed) {
      std::vector<PosPair>* source = nullptr;
      for (auto& g : groups)
        if (!source && !g.empty()) source = &g;
      if (!source) break;  // fewer boosters when the common pairs run out
      PosPair e = DrawFrom(*source);
      placed = PlaceBoosterPair(e, first, second, hadMove, changed, removedCount);
      if (placed) std::erase(m_CommonPairList, e);
    }
    if (!placed) break;
  }
  std::vector<SpecialType> leaders;
  for (const auto& [first, second] : kindPairs) {
    bool firstOfKind = std::find(leaders.begin(), leaders.end(), first) == leaders.end();
    leaders.push_back(first);
    bool placed = false;
    std::vector<PosPair> refused;  // pairs this booster would take the last move from
    while (auto e = TakeCommonPair(firstOfKind)) {
      if ((placed = PlaceBoosterPair(*e, first, second, hadMove, changed, removedCount))) break;
      refused.push_back(*e);
    }
    m_CommonPairList.insert(m_CommonPairList.end(), refused.begin(), refused.end());
    if (!placed) break;
  }
  if (auto* goal = m_TargetDataDic.Find(SpecialType::None)) {
    (*goal)->m_Count -= removedCount;
    EventManager::Instance().TriggerEvent(events::UpdateTargetData,
                                          std::vector<std::any>{SpecialType::None, (*goal)->m_Count});
  }
  return changed;
}

std::vector<CardData*> LevelData::KeepDropsOffProps() {
  std::vector<CardData*> dry;
  for (Vector3Int p : m_RemainPosList) {
    CardData* c = Card(p);
    if (c->GetSpecialType() == SpecialType::None && !c->HasWaterDrop()) dry.push_back(c);
  }
  std::vector<CardData*> took;
  for (Vector3Int p : m_RemainPosList) {
    CardData* c = Card(p);
    if (!c->HasWaterDrop() || !SpecialTypeManager::IsSingleProp(c->GetSpecialType())) continue;
    c->SetHasWaterDrop(false);
    std::erase(m_WaterDropList, c);
    if (dry.empty()) continue;
    CardData* to = DrawFrom(dry);
    to->SetHasWaterDrop(true);
    m_WaterDropList.push_back(to);
    took.push_back(to);
  }
  return took;
}
