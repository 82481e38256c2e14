// Dealing faces along the removal order: moving goals, goal faces and paired
// props first, then a walk that gives every plain pair one face and, from
// difficulty 3, plants forks (a face dealt again to a later, half-free pair).
#include <algorithm>
#include <map>

#include "board/model/level_creator.h"
#include "engine/core/random.h"

namespace {

// A face's second copy follows about this many places after its first.
constexpr int kRepeatGap = 20;
// Entries to wait after a fork before the next one.
constexpr int kForkCooldown = 5;
constexpr int kForkDifficulty = 3;
// Faces to fall back on when a pool is empty; face 0 is never dealt.
constexpr int kLastOrdinaryFace = 34;

int Draw(std::vector<int>& list) {
  int at = Random::Shared().Range(0, static_cast<int>(list.size()));
  int v = list[at];
  list.erase(list.begin() + at);
  return v;
}

bool EraseOne(std::vector<int>& list, int v) {
  auto it = std::find(list.begin(), list.end(), v);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool Holds(const std::vector<int>& list, int v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

void ShuffleInPlace(std::vector<int>& list) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
    std::swap(list[i], list[Random::Shared().Range(0, i + 1)]);
}

std::vector<int> DefaultFaces() {
  std::vector<int> faces;
  for (int f = 1; f <= kLastOrdinaryFace; ++f) faces.push_back(f);
  return faces;
}

using Column = std::pair<int, int>;
Column ColumnOf(Vector3Int p) { return {p.x, p.y}; }

// The working state of one walk.
struct Walk {
  std::vector<int> valueList;
  std::vector<int> spare;
  std::vector<int> history;
  std::map<Column, std::vector<int>> layerValues;  // difficulty 1
  std::map<Column, int> bottomPins;                // other difficulties, by the column of (x, y, 0)
  std::map<size_t, int> forks;                     // entry index -> face
  int countdown = 0;
  bool refilled = false;
};

}  // namespace

void LevelCreator::SyncData(PosPair entry, int value) {
  for (Vector3Int p : {entry.first, entry.second}) {
    if (p == NullV3Int) continue;
    CardData* card = Card(p);
    if (card && card->SetValue(value)) RemoveCard(*card);
  }
}

std::vector<PosPair> LevelCreator::DealFaces(std::vector<int>& valuePool, int moveTargetCount, bool isRevive,
                                             bool isShuffle, const std::optional<FaceCounts>& targetCount) {
  if (valuePool.empty()) valuePool = DefaultFaces();
  Walk w;
  // 1. The face sequence.
  if (isRevive || isShuffle) {
    std::vector<std::pair<int, int>> counts;
    for (int v : valuePool) {
      auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == v; });
      if (it == counts.end())
        counts.push_back({v, 1});
      else
        ++it->second;
    }
    for (const auto& [v, a] : counts) w.valueList.push_back(v);
    for (const auto& [v, a] : counts)
      for (int k = 0; k < a / 2 - 1; ++k) (isShuffle ? w.spare : w.valueList).push_back(v);
  } else if (m_Difficulty <= 2) {
    ShuffleInPlace(valuePool);
    int n = static_cast<int>(valuePool.size());
    for (int i = 0; i < n; ++i) {
      w.valueList.push_back(valuePool[i]);
      if (i >= kRepeatGap) w.valueList.push_back(valuePool[i - kRepeatGap]);
    }
    for (int i = std::max(n - kRepeatGap, 0); n >= kRepeatGap && i < n; ++i)
      w.valueList.push_back(valuePool[i]);
  } else {
    w.valueList = valuePool;
  }

  // 2. The plain pairs.
  auto isPlain = [&](Vector3Int p) {
    CardData* c = p == NullV3Int ? nullptr : Card(p);
    return c && c->GetSpecialType() == SpecialType::None;
  };
  std::vector<size_t> plain;
  for (size_t i = 0; i < passedList.size(); ++i)
    if (isPlain(passedList[i].first) && isPlain(passedList[i].second)) plain.push_back(i);
  auto makeKind = [&](size_t index, SpecialType t) {
    Card(passedList[index].first)->SetSpecialType(t);
    Card(passedList[index].second)->SetSpecialType(t);
  };
  auto drawPlain = [&]() {
    int at = Random::Shared().Range(0, static_cast<int>(plain.size()));
    size_t index = plain[at];
    plain.erase(plain.begin() + at);
    return index;
  };

  // 3. Moving goals. A board without plain pairs left gets fewer of them.
  if (moveTargetCount > 0 && !plain.empty()) {
    makeKind(plain.front(), SpecialType::MoveTarget);
    plain.erase(plain.begin());
    if (moveTargetCount > 2 && !plain.empty()) {
      // The last pair within the first four places of the order, else the
      // first pair left.
      size_t pick = 0;
      for (size_t k = 1; k < plain.size(); ++k) {
        if (plain[k] > 3) break;
        pick = k;
      }
      makeKind(plain[pick], SpecialType::MoveTarget);
      plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(pick));
    }
  }
  // 4. Goal faces.
  if (targetCount && !isShuffle)
    for (const auto& [face, pairs] : *targetCount)
      for (int k = 0; k < pairs && !plain.empty(); ++k) SyncData(passedList[drawPlain()], face);
  // 5. Paired props.
  for (const auto& [kind, count] : m_DoublePropDic)
    for (int k = 0; k < count / 2 && !plain.empty(); ++k) makeKind(drawPlain(), kind);

  // 6. The walk.
  auto refill = [&]() {
    if (isShuffle && !w.spare.empty()) {
      w.valueList.insert(w.valueList.end(), w.spare.begin(), w.spare.end());
      w.spare.clear();
    } else {
      w.valueList = valuePool;
      std::erase_if(w.valueList, [&](int v) { return Holds(w.history, v); });
      // Every face went into forks: the whole pool again.
      if (w.valueList.empty()) w.valueList = valuePool;
    }
    w.refilled = true;
  };
  // A live tile's flags say whether the free and top lists hold it.
  auto isFree = [&](Vector3Int p) {
    CardData* c = p == NullV3Int ? nullptr : Card(p);
    return c && c->IsLive() && !c->GetIsCovered();
  };
  auto isTop = [&](Vector3Int p) {
    CardData* c = p == NullV3Int ? nullptr : Card(p);
    return c && c->IsLive() && c->GetIsTop();
  };

  for (size_t index = 0; index < passedList.size(); ++index) {
    PosPair entry = passedList[index];
    CardData* first = Card(entry.first);
    if (!first) continue;
    SpecialType t = first->GetSpecialType();
    if (t == SpecialType::None && first->Value() != 0) continue;
    if (SpecialTypeManager::IsSingleTarget(t) || SpecialTypeManager::IsSingleProp(t) ||
        t == SpecialType::Fishpond || t == SpecialType::InPondFish) {
      RemoveCard(*first);
    } else if (SpecialTypeManager::IsTypePairTarget(t) || t == SpecialType::GoldFish) {
      Remove(entry);
    } else if (auto fork = w.forks.find(index); fork != w.forks.end()) {
      SyncData(entry, fork->second);
      w.forks.erase(fork);
    } else {
      bool forkWanted = w.countdown <= 0 && m_Difficulty >= kForkDifficulty && !isRevive;
      if (w.valueList.empty()) {
        refill();
      } else if (isShuffle && w.spare.empty()) {
        w.refilled = true;
      }
      bool f = forkWanted && !w.refilled;
      bool forks = f;
      int v = 0;
      Vector3Int tiles[2] = {entry.first, entry.second};
      if (f && !w.spare.empty()) {
        std::vector<int> candidates;
        for (int s : w.spare)
          if (Holds(w.valueList, s)) candidates.push_back(s);
        if (!candidates.empty()) {
          v = candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];
          EraseOne(w.valueList, v);
        } else {
          w.valueList.insert(w.valueList.end(), w.spare.begin(), w.spare.end());
          w.spare.clear();
          v = Draw(w.valueList);
          forks = false;
        }
      } else if (m_Difficulty == 1) {
        std::vector<const std::vector<int>*> columns;
        for (Vector3Int p : tiles)
          if (p != NullV3Int)
            if (auto it = w.layerValues.find(ColumnOf(p)); it != w.layerValues.end())
              columns.push_back(&it->second);
        auto seen = [&](int face) {
          return std::any_of(columns.begin(), columns.end(),
                             [&](const std::vector<int>* c) { return Holds(*c, face); });
        };
        auto it = std::find_if(w.valueList.begin(), w.valueList.end(), [&](int face) { return !seen(face); });
        if (it == w.valueList.end()) it = w.valueList.begin();
        v = *it;
        w.valueList.erase(it);
      } else {
        std::vector<int> pins;
        for (Vector3Int p : tiles)
          if (p != NullV3Int && p.z == 0)
            if (auto pin = w.bottomPins.find(ColumnOf(p)); pin != w.bottomPins.end())
              pins.push_back(pin->second);
        if (!pins.empty()) {
          auto it = std::find_if(w.valueList.begin(), w.valueList.end(),
                                 [&](int face) { return !Holds(pins, face); });
          if (it == w.valueList.end()) it = w.valueList.begin();
          v = *it;
          w.valueList.erase(it);
        } else {
          v = Draw(w.valueList);
        }
      }
      if (m_Difficulty == 1) {
        for (Vector3Int p : tiles)
          if (p != NullV3Int) w.layerValues[ColumnOf(p)].push_back(v);
      } else {
        for (Vector3Int p : tiles)
          if (p != NullV3Int && p.z == 1 && !w.bottomPins.contains(ColumnOf(p)))
            w.bottomPins[ColumnOf(p)] = v;
      }
      SyncData(entry, v);
      if (forks && index + 1 < passedList.size()) {
        std::optional<size_t> best;
        std::optional<size_t> fallback;
        for (size_t k = passedList.size() - 1; k > index && !best; --k) {
          if (w.forks.contains(k)) continue;
          CardData* c = Card(passedList[k].first);
          if (!c || c->GetSpecialType() != SpecialType::None || c->Value() != 0) continue;
          Vector3Int a = passedList[k].first;
          Vector3Int b = passedList[k].second;
          bool fa = isFree(a);
          bool fb = isFree(b);
          if ((fa && !fb && isTop(b)) || (fb && !fa && isTop(a)))
            best = k;
          else if (fa != fb && !fallback)
            fallback = k;
        }
        if (!best) best = fallback;
        if (best) {
          w.forks[*best] = v;
          w.history.push_back(v);
          w.countdown = kForkCooldown;
          if (!w.spare.empty()) EraseOne(w.spare, v);
        }
      }
    }
    --w.countdown;
  }

  std::vector<PosPair> out;
  for (size_t i : plain) out.push_back(passedList[i]);
  return out;
}

void LevelCreator::FillUnfaced(const std::vector<int>& valuePool) {
  // Tiles the order left out still get faces, two of a kind at a time, so no
  // tile is left blank: the pairs drawn at random over the board, each from
  // the next of the faces in a random order, so that no two neighbours are
  // sure to match.
  std::vector<CardData*> slots;
  std::vector<std::pair<CardData*, int>> layers;
  for (Vector3Int p : m_RemainPosList) {
    CardData* c = Card(p);
    if (!c) continue;
    if (c->GetSpecialType() == SpecialType::Multilayer) {
      int missing = c->ValueCount() - static_cast<int>(c->MultiValueList().size());
      if (missing > 0) layers.push_back({c, c->ValueCount()});
      for (int k = 0; k < missing; ++k) slots.push_back(c);
    } else if (SpecialTypeManager::IsValuePairCard(c->GetSpecialType()) && c->Value() == 0) {
      slots.push_back(c);
    }
  }
  if (slots.empty()) return;
  for (int i = static_cast<int>(slots.size()) - 1; i > 0; --i)
    std::swap(slots[i], slots[Random::Shared().Range(0, i + 1)]);
  std::vector<int> faces;
  for (int v : valuePool.empty() ? DefaultFaces() : valuePool)
    if (v != 0 && !Holds(faces, v)) faces.push_back(v);
  if (faces.empty()) faces = DefaultFaces();
  ShuffleInPlace(faces);
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->SetValue(faces[(i / 2) % faces.size()]);
  // A completed stack sets the layer count to 1; the tile keeps its layers.
  for (auto [card, count] : layers)
    while (card->ValueCount() < count) card->AddValueCount();
}
