// The rules of play: removing pairs and single tiles, counting goals, the
// move and shuffle tests, hints, and the Swap and Lightning props.
#include <algorithm>
#include <any>

#include "board/model/draw_from.h"
#include "board/model/level_data.h"
#include "engine/core/random.h"
#include "framework/core/event_manager.h"

namespace {

// A shuffle needs more than this many tiles: 7 will do, 6 won't.
constexpr int kShuffleMinRemain = 6;

}  // namespace

// Returns the tile itself when it leaves whole, or just a record of the departed layer for a
// Multilayer tile. Such a tile counts towards its goal only when RemoveValueCount reports that it
// is used up, not once per layer.
DepartedCard LevelData::RemoveCardData(CardData& card) {
  if (card.GetSpecialType() != SpecialType::Multilayer) {
    AllCellData::RemoveCard(card);
    UpdateTargetData(card.GetSpecialType(), card.Value());
    return {&card, nullptr};
  }
  if (card.RemoveValueCount()) {
    AllCellData::RemoveCard(card);
    UpdateTargetData(SpecialType::Multilayer, card.Value());
  }
  // The record of the layer that left; the next face moves up.
  return {nullptr, card.ShowMultiValue()};
}

DepartedPair LevelData::PairCard(CardData& first, CardData& second, int /*step*/) {
  // Both tiles go before a new pair is marked, since UpdateMoveTargetList compares the marks with
  // the goal count that these removals lower.
  DepartedPair out{RemoveCardData(first), RemoveCardData(second)};
  if (first.GetSpecialType() == SpecialType::MoveTarget) TryCreateMoveTarget(first, second);
  return out;
}

void LevelData::UpdateTargetData(SpecialType kind, int face) {
  // Goldfish are booked as plain tiles, in line with RecountNoneGoal.
  SpecialType key = kind == SpecialType::GoldFish ? SpecialType::None : kind;
  auto* normal = m_TargetDataDic.Find(SpecialType::NormalValue);
  if (!m_TargetDataDic.Contains(key) && !normal) return;
  // With a face goal, a plain tile counts only if its face is listed. For an entry {5, 2}, the
  // first 5 removed leaves 1 and the second leaves 0, which also closes one of the goal's faces.
  if (key == SpecialType::None && normal) {
    auto& entries = (*normal)->normal;
    if (std::none_of(entries.begin(), entries.end(), [&](const auto& e) { return e.Value == face; })) return;
    key = SpecialType::NormalValue;
  } else if (!m_TargetDataDic.Contains(key)) {
    return;
  }
  std::vector<std::any> values;
  if (key == SpecialType::NormalValue) {
    TargetData& goal = **normal;
    auto it =
        std::find_if(goal.normal.begin(), goal.normal.end(), [&](const auto& e) { return e.Value == face; });
    if (it->Count <= 0) return;
    if (--it->Count == 0) --goal.m_Count;
    values = {SpecialType::NormalValue, it->Count, face};
  } else {
    TargetData& goal = **m_TargetDataDic.Find(key);
    // This count has no lower bound, which is why CheckIsComplete tests for greater than 0 and not
    // for equality.
    --goal.m_Count;
    values = {key, goal.m_Count, face};
  }
  EventManager::Instance().TriggerEvent(events::UpdateTargetData, std::move(values));
}

bool LevelData::CheckIsComplete() const {
  for (const auto& slot : m_TargetDataDic)
    if (slot.value->m_Count > 0) return false;
  return true;
}

// Walks the showing tiles once and compares each with those before it. The flags remember both
// props and possible targets, so a prop and its target are recognised in either order.
bool LevelData::CheckCanMove() const {
  bool swap = false;
  bool lightning = false;
  bool swapTarget = false;
  bool lightningTarget = false;
  std::vector<int> faces;
  std::vector<SpecialType> kinds;
  for (Vector3Int p : m_ShowPosList) {
    const CardData* c = Card(p);
    if (!c) continue;
    SpecialType t = c->GetSpecialType();
    if (SpecialTypeManager::IsSingleClickProp(t)) return true;
    if (t == SpecialType::Lightning || t == SpecialType::Swap) {
      bool& flag = t == SpecialType::Lightning ? lightning : swap;
      // Read before this tile registers itself, so a lone prop is not taken for its own target.
      bool seen = t == SpecialType::Lightning ? lightningTarget : swapTarget;
      flag = true;
      if (seen) return true;
      // Either prop may act on a swap tile, but a lightning tile struck by
      // another does nothing (the tap only bounces it), so two lightning
      // tiles alone are no move.
      swapTarget = true;
      if (t == SpecialType::Swap) lightningTarget = true;
      continue;
    }
    if (!SpecialTypeManager::IsPairCard(t)) continue;
    bool canSwap = SpecialTypeManager::IsSwapCardTarget(t);
    bool canStrike = SpecialTypeManager::IsLightningCardTarget(t);
    if ((swap && canSwap) || (lightning && canStrike)) return true;
    swapTarget = swapTarget || canSwap;
    lightningTarget = lightningTarget || canStrike;
    // Faces and kinds are kept apart: two tiles with equal faces match here only if both pair by
    // face, while the others need the same kind.
    if (SpecialTypeManager::IsValuePairCard(t)) {
      if (std::find(faces.begin(), faces.end(), c->Value()) != faces.end()) return true;
      faces.push_back(c->Value());
    } else {
      if (std::find(kinds.begin(), kinds.end(), t) != kinds.end()) return true;
      kinds.push_back(t);
    }
  }
  return false;
}

bool LevelData::CheckGameOver(bool& complete, bool& failure, bool& noTarget) const {
  complete = failure = noTarget = false;
  // Completion is tested first, so a board that meets its goals is won even when no move is left.
  if (CheckIsComplete()) {
    complete = true;
    return true;
  }
  if (m_IsMoveTargetFailure) {
    failure = noTarget = true;
    return true;
  }
  failure = !CheckCanMove();
  return failure;
}

bool LevelData::CheckCanShuffle() const {
  return m_ShowPosList.size() != 1 && static_cast<int>(m_RemainPosList.size()) > kShuffleMinRemain;
}

// Looks for a hint in a fixed order: partners of the selected tile, a random face group, a random
// kind group, then a single prop. A selected tile without a partner falls through to the rest. The
// whole group is returned, so it can hold more than two positions.
std::optional<std::vector<Vector3Int>> LevelData::GetHintList(const CardData* selected) const {
  using Groups = std::vector<std::pair<int, std::vector<Vector3Int>>>;
  Groups faces, kinds, props;
  auto add = [](Groups& g, int key, Vector3Int p) {
    auto it = std::find_if(g.begin(), g.end(), [&](const auto& e) { return e.first == key; });
    if (it == g.end())
      g.push_back({key, {p}});
    else
      it->second.push_back(p);
  };
  for (Vector3Int p : m_ShowPosList) {
    const CardData* c = Card(p);
    SpecialType t = c->GetSpecialType();
    if (SpecialTypeManager::IsValuePairCard(t))
      add(faces, c->Value(), p);
    else if (SpecialTypeManager::IsTypePairCard(t))
      add(kinds, static_cast<int>(t), p);
    else if (SpecialTypeManager::IsSingleProp(t))
      add(props, static_cast<int>(t), p);
  }
  if (selected) {
    SpecialType t = selected->GetSpecialType();
    const Groups* g = SpecialTypeManager::IsValuePairCard(t)  ? &faces
                      : SpecialTypeManager::IsTypePairCard(t) ? &kinds
                                                              : nullptr;
    int key = g == &faces ? selected->Value() : static_cast<int>(t);
    if (g)
      for (const auto& [k, list] : *g)
        if (k == key && list.size() > 1) return list;
  }
  for (const Groups* g : {&faces, &kinds}) {
    std::vector<const std::vector<Vector3Int>*> many;
    for (const auto& [k, list] : *g)
      if (list.size() > 1) many.push_back(&list);
    if (!many.empty()) return *many[Random::Shared().Range(0, static_cast<int>(many.size()))];
  }
  if (!props.empty()) return props[Random::Shared().Range(0, static_cast<int>(props.size()))].second;
  return std::nullopt;
}

std::vector<Vector3Int> LevelData::GetSameList(const CardData& card) const {
  std::vector<Vector3Int> out;
  for (Vector3Int p : m_ShowPosList) {
    const CardData* c = Card(p);
    if (c && c != &card && CardData::CheckCanPair(c, &card)) out.push_back(p);
  }
  return out;
}

// The target's data is read before anything is written, because turning it into a Swap tile wipes
// its face and drop. A Multilayer target stays as it is, and the swap tile becomes a plain tile
// with the face it shows.
bool LevelData::SwitchTargetCardData(CardData& swap, CardData& target) {
  int face = target.Value();
  int icon = target.IconValue();
  bool turnOver = target.IsTurnOver();
  bool drop = target.HasWaterDrop();
  SpecialType kind = target.GetSpecialType();
  if (kind == SpecialType::Multilayer) {
    kind = SpecialType::None;
  } else {
    target.SetSwitchCardData(SpecialType::Swap, 0, 0, false, false);
  }
  swap.SetSwitchCardData(kind, face, icon, turnOver, drop);
  // m_WaterDropList holds tile pointers, so when a drop changes tiles the list must follow.
  if (drop) {
    std::erase(m_WaterDropList, &target);
    m_WaterDropList.push_back(&swap);
  }
  return true;
}

bool LevelData::LightningTriggerPairCard(CardData& struck, std::vector<DepartedPair>& removed) {
  SpecialType t = struck.GetSpecialType();
  if (SpecialTypeManager::IsValuePairCard(t))
    ProcessValuePairCard(struck, removed);
  else if (SpecialTypeManager::IsTypePairCard(t))
    ProcessTypePairCard(struck, removed);
  return !removed.empty();
}

// Clears the struck face from the board in three rounds: copies inside stacks, Multilayer tiles
// showing it, then ordinary tiles. With the struck tile, two more ordinary ones and one stacked
// copy, the copy leaves with the struck tile and the other two pair up.
void LevelData::ProcessValuePairCard(CardData& struck, std::vector<DepartedPair>& removed) {
  int v = struck.Value();
  std::vector<CardData*> commons{&struck};
  std::vector<CardData*> multis;
  struct Stacked {
    CardData* owner;
    size_t index;  // where the face sat in the owner's stack
    std::shared_ptr<CardData> record;
  };
  std::vector<Stacked> stacked;
  for (Vector3Int p : m_RemainPosList) {
    CardData* c = Card(p);
    if (c == &struck || !SpecialTypeManager::IsValuePairCard(c->GetSpecialType())) continue;
    if (c->GetSpecialType() != SpecialType::Multilayer) {
      if (c->Value() == v) commons.push_back(c);
      continue;
    }
    // A stack can hold the face several times, so the search starts again after each removal. The
    // index is kept so that a copy left without a partner can return to its place.
    for (;;) {
      const auto& stack = c->MultiValueList();
      auto it = std::find(stack.begin(), stack.end(), v);
      if (it == stack.end()) break;
      size_t index = static_cast<size_t>(it - stack.begin());
      c->TryRemoveMultiValue(v);
      stacked.push_back({c, index, std::make_shared<CardData>(SpecialType::None, c->Pos(), v)});
      stacked.back().record->SetIsFind(true);
    }
    if (c->Value() == v) multis.push_back(c);
  }
  auto nextCommon = [&]() -> CardData* {
    if (commons.empty()) return nullptr;
    // The struck tile is handed out before the others, so it is part of the first pair that takes
    // an ordinary tile. The rest come at random.
    if (commons.front() == &struck) {
      commons.erase(commons.begin());
      return &struck;
    }
    return DrawFrom(commons);
  };
  while (!stacked.empty()) {
    Stacked s = DrawFrom(stacked);
    DepartedCard partner;
    if (CardData* c = nextCommon())
      partner = RemoveCardData(*c);
    else if (!multis.empty())
      partner = RemoveCardData(*DrawFrom(multis));
    else if (!stacked.empty())
      partner = {nullptr, DrawFrom(stacked).record};
    if (!partner) {
      // Without a partner the face goes back into its stack, or the board
      // would be left with an odd count of it.
      s.owner->RestoreMultiValue(v, s.index);
      break;
    }
    removed.push_back({partner, {nullptr, s.record}});
  }
  while (!multis.empty()) {
    CardData* m = DrawFrom(multis);
    CardData* partner = nextCommon();
    // Multilayer tiles pair with each other only once the ordinary ones are used up. One left
    // without a partner stays on the board.
    if (!partner && !multis.empty()) partner = DrawFrom(multis);
    if (!partner) break;
    removed.push_back(PairCard(*partner, *m, 0));
  }
  while (commons.size() >= 2) {
    CardData* b = nextCommon();
    CardData* a = nextCommon();
    removed.push_back(PairCard(*a, *b, 0));
  }
}

void LevelData::ProcessTypePairCard(CardData& struck, std::vector<DepartedPair>& removed) {
  std::vector<CardData*> list{&struck};
  for (Vector3Int p : m_RemainPosList) {
    CardData* c = Card(p);
    if (c != &struck && c->GetSpecialType() == struck.GetSpecialType()) list.push_back(c);
  }
  // At most two pairs go, and the struck tile is in the first because it heads the list. Of five
  // tiles of the kind, four leave; a lone one removes nothing, and LightningTriggerPairCard then
  // returns false if the list came in empty.
  for (int pairs = 0; pairs < 2 && list.size() >= 2; ++pairs) {
    CardData* b = list.front();
    list.erase(list.begin());
    CardData* a = DrawFrom(list);
    removed.push_back(PairCard(*a, *b, 0));
  }
}

// Lists the layers from top to bottom and keeps the order of m_RemainPosList within each. Heights
// 0, 2, 1, 2 come out as 2, 2, 1, 0.
std::vector<Vector3Int> LevelData::GetRevertRemainPosList() const {
  int top = 0;
  for (Vector3Int p : m_RemainPosList) top = std::max(top, p.z);
  std::vector<Vector3Int> out;
  for (int z = top; z >= 0; --z)
    for (Vector3Int p : m_RemainPosList)
      if (p.z == z) out.push_back(p);
  return out;
}
