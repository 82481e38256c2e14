// Building a level board from its record, and the first deal of faces.
#include <algorithm>

#include "board/model/cover_geometry.h"
#include "board/model/level_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

constexpr int kWaterDropFirstLevel = 12;
constexpr int kWaterDropTiles = 12;
constexpr int kFlowersFromLevel = 10;
// The highest face number GetValuePool may draw: faces 1 to 34 below level 10, and 1 to 36 from
// level 10 on.
constexpr int kFacesBeforeFlowers = 34;
constexpr int kAllFaces = 36;
const Vector3Int kPondSize{3, 2, 1};

// The first three numbers are x, y and z, and further ones are left to the caller. A shorter entry
// yields nullopt, so callers skip it instead of reading past its end.
std::optional<Vector3Int> PosOf(const IntList& e) {
  if (e.size() < 3) return std::nullopt;
  return Vector3Int{e[0], e[1], e[2]};
}

}  // namespace

// Both hooks answer false by default, so the real face pool is built and water drops are laid from
// level 12 on.
Hook<bool()> LevelHooks::playMethodTest = [] { return false; };
Hook<bool()> LevelHooks::waterDropIsMaxLevel = [] { return false; };

LevelData::LevelData(std::shared_ptr<const GameLevel> level, int difficulty)
    : m_GameLevel(std::move(level)), m_Difficulty(difficulty) {
  m_Maps = &m_OwnMaps;
  InitData();
}

// m_Store takes ownership and the raw pointer goes into the maps. Taking a tile out of a map
// therefore doesn't destroy it, and pointers handed out earlier stay valid as long as m_Store
// keeps the tile.
CardData* LevelData::MakeTile(Vector3Int pos) {
  auto tile = std::make_unique<CardData>(pos);
  CardData* raw = tile.get();
  m_Store.push_back(std::move(tile));
  return raw;
}

// The order of steps matters. Tiles must exist before presets and elevators can look them up, and
// BuildGoals needs the counts gathered by BuildTiles as well as the remaining positions left by
// BuildElevators.
void LevelData::InitData() {
  std::map<SpecialType, int> counts;
  BuildTiles(counts);
  HasValueDic.Clear();
  if (m_GameLevel->NormalSetValueList) {
    for (const IntList& e : *m_GameLevel->NormalSetValueList) {
      auto pos = PosOf(e);
      // An entry with fewer than four numbers, or one that names a place without a tile, is
      // skipped.
      CardData* tile = pos && e.size() >= 4 ? Card(*pos) : nullptr;
      if (!tile) continue;
      // The preset face is set on a clone kept in HasValueDic. The tile on the board gets no face
      // here; the deal receives the presets through HeldPresets.
      auto copy = tile->Clone();
      PresetFace preset = DecodePresetFace(e[3]);
      copy->SetValue(preset.face);
      if (preset.icon) copy->SetIconValue(preset.icon);
      HasValueDic.Set(*pos, std::move(copy));
    }
  }
  BuildElevators();
  BuildGoals(counts);
  m_WaterDropList.clear();
  // Cover depends on where the tiles lie, so it is worked out after BuildElevators has lifted its
  // columns and put raised elevators among the cells.
  cover::InitAllCellCoverData(CellDic(), m_ShowPosList, m_TopPosList);
  m_Creator.InitData(m_OwnMaps);
}

// Fills the cell and card maps from the record, then marks the special tiles. The counts per kind
// go to BuildGoals, which turns them into goals.
void LevelData::BuildTiles(std::map<SpecialType, int>& counts) {
  const GameLevel& level = *m_GameLevel;
  if (level.cardList) {
    for (const IntList& e : *level.cardList) {
      auto pos = PosOf(e);
      // Of two entries with the same position the first wins. A second tile there would also put
      // the position twice into m_RemainPosList.
      if (!pos || CardDic().Contains(*pos)) continue;
      CardData* tile = MakeTile(*pos);
      CellDic().Add(*pos, tile);
      CardDic().Add(*pos, tile);
      m_RemainPosList.push_back(*pos);
    }
  }
  // Marks the listed tiles and counts only those really marked, so a goal never waits for an entry
  // without a tile. Sized kinds need six numbers: the position, then the three parts of the size.
  auto mark = [&](const std::optional<EntryList>& list, SpecialType kind, bool sized) {
    if (!list) return;
    for (const IntList& e : *list) {
      auto pos = PosOf(e);
      CardData* tile = pos ? Card(*pos) : nullptr;
      if (!tile || (sized && e.size() < 6)) continue;
      if (sized)
        tile->SetSpecialSize(kind, {e[3], e[4], e[5]});
      else
        tile->SetSpecialType(kind);
      ++counts[kind];
    }
  };
  mark(level.autoClearTargetPosList, SpecialType::AutoClearTarget, true);
  mark(level.targetCardPosList, SpecialType::Target, false);
  mark(level.multiLayerCardPosList, SpecialType::Multilayer, false);
  // Fish are marked only when the pond's tile exists; without it they stay plain tiles. The goal
  // is the single pond, not the fish: BuildGoals doesn't read the InPondFish count.
  auto pondPos = level.containerCardPos ? PosOf(*level.containerCardPos) : std::nullopt;
  if (CardData* pond = pondPos ? Card(*pondPos) : nullptr) {
    pond->SetSpecialSize(SpecialType::Fishpond, kPondSize);
    counts[SpecialType::Fishpond] = 1;
    mark(level.goodsCardPosList, SpecialType::InPondFish, false);
  }
}

// An entry holds x, y, z, height and direction, where 1 means raised. With {2, 3, 0, 1, 1} and
// tiles at z 0, 1 and 2, the tiles move to z 1, 2 and 3 and the elevator takes the cell at z 0.
void LevelData::BuildElevators() {
  const GameLevel& level = *m_GameLevel;
  if (!level.upDownCardPosList || level.upDownCardPosList->empty()) return;
  for (const IntList& e : *level.upDownCardPosList) {
    auto pos = PosOf(e);
    if (!pos || e.size() < 5 || e[3] < 1 || ElevatorDic().Contains(*pos)) continue;
    int height = e[3];
    bool up = e[4] == 1;
    std::vector<CardData*> column;
    // The column runs upwards from the elevator's position and ends at the first gap, so tiles
    // above a gap are not carried.
    for (Vector3Int p = *pos; CardData* c = Card(p); ++p.z) column.push_back(c);
    if (up) {
      // A lift onto a tile that is not part of the column is refused.
      bool blocked = CellDic().Contains(*pos) && column.empty();
      // A target place held by another tile of the same column is no obstacle, since that tile
      // moves too. With height 1 the tile at z 0 goes to z 1, which its neighbour leaves in the
      // same lift.
      for (CardData* c : column) {
        Vector3Int to = c->Pos() + Vector3Int{0, 0, height};
        CardData* there = Card(to);
        blocked = blocked || (there && std::find(column.begin(), column.end(), there) == column.end());
      }
      if (blocked) {
        logging::Warn("level {}: the elevator at ({}, {}, {}) would lift onto a tile", level.id, pos->x,
                      pos->y, pos->z);
        continue;
      }
    }
    auto elevator = std::make_unique<ElevatorData>(Vector3Int{1, 1, height}, *pos, up);
    ElevatorData* raw = elevator.get();
    m_Store.push_back(std::move(elevator));
    ElevatorDic().Add(*pos, raw);
    // A lowered elevator moves nothing at this point and gets no entry in CellDic. It only
    // remembers the column above it, ready for the first switch.
    if (!up) {
      raw->SetHighCellList({column.begin(), column.end()});
      continue;
    }
    // All tiles leave the maps before the first one is entered again. In a single pass, the tile
    // going from z 0 to z 1 would meet the entry of the tile still at z 1.
    for (CardData* c : column) {
      CellDic().Remove(c->Pos());
      CardDic().Remove(c->Pos());
      EraseFirst(m_RemainPosList, c->Pos());
    }
    for (CardData* c : column) {
      c->SetPos(c->Pos() + Vector3Int{0, 0, height});
      CellDic().Add(c->Pos(), c);
      CardDic().Add(c->Pos(), c);
      m_RemainPosList.push_back(c->Pos());
    }
    // The column's lowest tile stood here and has just moved up by at least 1, so the cell is free
    // for the elevator.
    CellDic().Add(*pos, raw);
  }
  m_ElevatorRemainStep = ElevatorMoveStep;
}

// Several goals can stand side by side. The plain goal of clearing ordinary tiles is added only
// when the record gives no other.
void LevelData::BuildGoals(const std::map<SpecialType, int>& counts) {
  const GameLevel& level = *m_GameLevel;
  for (SpecialType kind :
       {SpecialType::AutoClearTarget, SpecialType::Target, SpecialType::Multilayer, SpecialType::Fishpond}) {
    auto it = counts.find(kind);
    if (it != counts.end() && it->second >= 1)
      m_TargetDataDic.Add(kind, std::make_shared<TargetData>(kind, it->second));
  }
  if (level.FlyCardSize > 0) {
    m_TargetDataDic.Add(SpecialType::MoveTarget,
                        std::make_shared<TargetData>(SpecialType::MoveTarget, level.FlyCardSize));
    // No tile is marked yet. GetNewMoveTargetValue raises this count as it chooses pairs.
    m_MoveTargetCount = 0;
    m_NewMoveTargetPairList.clear();
    m_IsMoveTargetFailure = false;
  }
  if (level.SetOtherTargetValueList && !level.SetOtherTargetValueList->empty()) {
    std::vector<NormalTargetData> entries;
    for (const IntList& e : *level.SetOtherTargetValueList)
      if (e.size() >= 2) entries.push_back({e[0], e[1]});
    // m_Count is the number of faces still open, not of tiles. Entries {5, 4} and {9, 6} give 2,
    // and UpdateTargetData lowers it when a face's own count reaches 0.
    int n = static_cast<int>(entries.size());
    m_TargetDataDic.Add(SpecialType::NormalValue,
                        std::make_shared<TargetData>(SpecialType::NormalValue, n, std::move(entries)));
  }
  if (m_TargetDataDic.Empty()) {
    m_TargetDataDic.Add(SpecialType::None, std::make_shared<TargetData>(SpecialType::None, 0));
    RecountNoneGoal();
  }
}

// Does nothing unless the plain goal exists. Goldfish are counted with plain tiles because
// UpdateTargetData books both under None.
void LevelData::RecountNoneGoal() {
  auto* goal = m_TargetDataDic.Find(SpecialType::None);
  if (!goal) return;
  int count = 0;
  for (Vector3Int p : m_RemainPosList) {
    // Card(p) is used unchecked here and in other loops over m_RemainPosList, so that list must
    // hold only positions that have a tile in the card map.
    SpecialType t = Card(p)->GetSpecialType();
    if (t == SpecialType::None || t == SpecialType::GoldFish) ++count;
  }
  (*goal)->m_Count = count;
}

std::vector<std::shared_ptr<TargetData>> LevelData::GetTargetList() const {
  std::vector<std::shared_ptr<TargetData>> out;
  for (const auto& slot : m_TargetDataDic) out.push_back(slot.value);
  return out;
}

PresetMap LevelData::HeldPresets(const std::vector<Vector3Int>& exclude) const {
  // Presets pair among themselves: of a face with an odd number still in
  // play, the last one is dealt again as a plain tile.
  std::map<int, std::vector<Vector3Int>> byFace;
  for (const auto& slot : HasValueDic) {
    CardData* tile = Card(slot.key);
    // Excluded and found tiles are left out before the faces are counted, so excluding one tile of
    // a preset pair also releases its partner.
    if (!tile || tile->IsFind() || ListHolds(exclude, slot.key)) continue;
    byFace[slot.value->Value()].push_back(slot.key);
  }
  std::vector<Vector3Int> unpartnered;
  for (auto& [face, list] : byFace)
    if (list.size() % 2 == 1) unpartnered.push_back(list.back());
  PresetMap held;
  // With face 5 preset at three places, two are held and the last one visited is left out. This
  // second pass keeps the order of HasValueDic, where byFace is sorted by face.
  for (const auto& slot : HasValueDic) {
    CardData* tile = Card(slot.key);
    if (!tile || tile->IsFind() || ListHolds(exclude, slot.key) || ListHolds(unpartnered, slot.key)) continue;
    held.Add(slot.key, slot.value);
  }
  return held;
}

// Deals the faces in one of two ways: straight from the record's valueList, or through m_Creator
// with a random pool. Both ways set m_CommonPairList and m_LastDeal.
void LevelData::CreateNewLayout(const PresetMap* guideDic) {
  const GameLevel& level = *m_GameLevel;
  if (level.valueList && !level.valueList->empty()) {
    size_t i = 0;
    for (auto& slot : CardDic()) {
      // Values go out in the order of CardDic. If the list is short, the remaining tiles keep the
      // value they have; surplus values are unused.
      if (i >= level.valueList->size()) break;
      slot.value->SetValue((*level.valueList)[i++]);
    }
    BuildChecker();
    m_LastDeal = m_Checker.LastRun();
  } else {
    std::vector<Vector3Int> notTarget;
    std::vector<Vector3Int> fish;
    // Only plain tiles enter notTarget. Tiles that already have a special kind are kept out of it,
    // and fish go in a list of their own.
    for (Vector3Int p : m_RemainPosList) {
      SpecialType t = Card(p)->GetSpecialType();
      if (t == SpecialType::None) notTarget.push_back(p);
      if (t == SpecialType::InPondFish) fish.push_back(p);
    }
    // One entry per tile: HintSize 2 and BombSize 1 give Hint, Hint, Bomb. The lower bound of 0
    // matters, since a negative size would turn into a huge unsigned length.
    std::vector<SpecialType> singles(std::max(level.HintSize, 0), SpecialType::Hint);
    singles.insert(singles.end(), std::max(level.BombSize, 0), SpecialType::Bomb);
    KindCounts doubles;
    if (level.GoldFishSize > 0) doubles.push_back({SpecialType::GoldFish, level.GoldFishSize});
    PresetMap held = HeldPresets({});
    m_Creator.SetLevelData(m_ShowPosList, m_TopPosList, m_RemainPosList, notTarget, fish, singles, doubles,
                           guideDic, &held, m_Difficulty);
    m_CommonPairList = m_Creator.CreateNewLayout(GetValuePool(), 0, false, false, GetNeedAddTargetCount());
    m_LastDeal = m_Creator.LastRun();
    // Hint and Bomb tiles were dealt in place of plain ones: count again.
    RecountNoneGoal();
  }
  // Drops come after the deal because CreateWaterDrop accepts only tiles of kind None, and the
  // deal can still change kinds.
  if (level.id >= kWaterDropFirstLevel && !LevelHooks::waterDropIsMaxLevel())
    CreateWaterDrop(kWaterDropTiles);
}

// Copies the remaining tiles and elevators into separate maps and runs m_Checker on them, so that
// the common pairs of a fixed deal are found without touching the real board.
void LevelData::BuildChecker() {
  // The maps point into m_CheckerStore, so they are emptied before the clones they refer to are
  // destroyed.
  m_CheckerMaps = {};
  m_CheckerStore.clear();
  for (Vector3Int p : m_RemainPosList) {
    auto clone = Card(p)->Clone();
    m_CheckerMaps.cells.Add(p, clone.get());
    m_CheckerMaps.cards.Add(p, clone.get());
    m_CheckerStore.push_back(std::move(clone));
  }
  for (const auto& slot : ElevatorDic()) {
    std::shared_ptr<ElevatorData> clone = slot.value->Clone();
    // Tiles were entered first, so an elevator whose place is held by a tile, such as a lowered
    // one under its column, gets no cell of its own.
    if (clone->Height() <= 0 || m_CheckerMaps.cells.Contains(slot.key)) continue;
    m_CheckerMaps.cells.Add(slot.key, clone.get());
    m_CheckerMaps.elevators.Add(slot.key, clone.get());
    m_CheckerStore.push_back(std::move(clone));
  }
  std::vector<Vector3Int> show, top;
  cover::InitAllCellCoverData(m_CheckerMaps.cells, show, top);
  m_Checker.InitData(m_CheckerMaps);
  std::vector<Vector3Int> fish;
  for (Vector3Int p : m_RemainPosList)
    if (Card(p)->GetSpecialType() == SpecialType::InPondFish) fish.push_back(p);
  PresetMap held = HeldPresets({});
  m_Checker.SetLevelData(show, top, m_RemainPosList, {}, fish, {}, {}, nullptr, &held, m_Difficulty);
  m_CommonPairList = m_Checker.GetCommonPairList();
}

// Chooses the faces for tiles that serve no goal. Goal faces count towards LimitCardTypeNum but
// are not returned: with a limit of 10 and two goal faces, eight others are drawn. If the goals
// alone reach the limit, the pool is empty.
std::vector<int> LevelData::GetValuePool() const {
  if (LevelHooks::playMethodTest()) return {0};
  const GameLevel& level = *m_GameLevel;
  std::vector<int> goals;
  if (level.SetOtherTargetValueList)
    for (const IntList& e : *level.SetOtherTargetValueList)
      if (!e.empty()) goals.push_back(e[0]);
  int last = level.id < kFlowersFromLevel ? kFacesBeforeFlowers : kAllFaces;
  std::vector<int> others;
  for (int f = 1; f <= last; ++f)
    if (std::find(goals.begin(), goals.end(), f) == goals.end()) others.push_back(f);
  std::vector<int> pool = goals;
  while (static_cast<int>(pool.size()) < level.LimitCardTypeNum && !others.empty()) {
    // Each drawn face leaves others, so none is drawn twice, and the loop also ends when others
    // runs out.
    int at = Random::Shared().Range(0, static_cast<int>(others.size()));
    pool.push_back(others[at]);
    others.erase(others.begin() + at);
  }
  for (int g : goals)
    if (auto it = std::find(pool.begin(), pool.end(), g); it != pool.end()) pool.erase(it);
  return pool;
}

// Tells the deal how many pairs of each goal face it must still add. A goal of 6 tiles with 2 of
// them preset leaves 4, which is 2 pairs. Without such a goal the result is nullopt.
std::optional<FaceCounts> LevelData::GetNeedAddTargetCount() const {
  auto* goal = m_TargetDataDic.Find(SpecialType::NormalValue);
  if (!goal) return std::nullopt;
  // The subtraction works on a copy, because the goal's own counts must fall only when tiles are
  // removed.
  std::vector<NormalTargetData> work = (*goal)->normal;
  for (const auto& slot : HasValueDic) {
    if (!Card(slot.key)) continue;
    for (NormalTargetData& e : work)
      if (e.Value == slot.value->Value()) --e.Count;
  }
  FaceCounts out;
  for (const NormalTargetData& e : work)
    if (e.Count > 0) out.push_back({e.Value, e.Count / 2});
  return out;
}

// Picks up to n different plain tiles without a drop. With 5 candidates and n = 12, all 5 get one
// and the loop ends early.
std::vector<CardData*> LevelData::CreateWaterDrop(int n) {
  std::vector<CardData*> candidates;
  for (Vector3Int p : m_RemainPosList) {
    CardData* c = Card(p);
    if (c->GetSpecialType() == SpecialType::None && !c->HasWaterDrop()) candidates.push_back(c);
  }
  std::vector<CardData*> out;
  for (int i = 0; i < n && !candidates.empty(); ++i) {
    int at = Random::Shared().Range(0, static_cast<int>(candidates.size()));
    CardData* c = candidates[at];
    candidates.erase(candidates.begin() + at);
    c->SetHasWaterDrop(true);
    m_WaterDropList.push_back(c);
    out.push_back(c);
  }
  return out;
}

void LevelData::InitEnterCardData(std::vector<Vector3Int>& allPos, std::vector<Vector3Int>& bottomPos,
                                  std::map<std::array<int, 3>, std::vector<Vector3Int>>& supportDic) const {
  for (const auto& slot : CardDic()) {
    const CardData& c = *slot.value;
    allPos.push_back(c.Pos());
    bool supported = false;
    // Searches downwards and stops at the first layer with tiles beneath this one. For a tile at z
    // 3 with nothing below it at z 2 but two tiles at z 1, those two are its support and z 0 isn't
    // looked at. Tiles with no support go to bottomPos.
    for (int z = c.Pos().z - 1; z >= 0 && !supported; --z) {
      std::vector<Vector3Int> below = c.GetBottomList(z);
      if (below.empty()) continue;
      supportDic[{c.Pos().x, c.Pos().y, c.Pos().z}] = below;
      supported = true;
    }
    if (!supported) bottomPos.push_back(c.Pos());
  }
}

// Read from the record, not the board, so the answer doesn't depend on the pond's tile. A missing
// or short entry gives NullV3Int.
Vector3Int LevelData::GetFishpondPos() const {
  const auto& pond = m_GameLevel->containerCardPos;
  if (!pond || pond->size() < 3) return NullV3Int;
  return {(*pond)[0], (*pond)[1], (*pond)[2]};
}

std::vector<Vector3Int> LevelData::GetAllFishPos() const {
  std::vector<Vector3Int> out;
  if (!m_TargetDataDic.Contains(SpecialType::Fishpond)) return out;
  for (Vector3Int p : m_RemainPosList)
    if (Card(p)->GetSpecialType() == SpecialType::InPondFish) out.push_back(p);
  return out;
}
