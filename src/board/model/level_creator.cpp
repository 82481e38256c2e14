/*
 * Keeps the tiles on show sorted into lists by kind, places single props, and drives a whole deal.
 * SetLevelData has to run first, since it fills the lists and pools that a deal uses up.
 * CreateNewLayout then finds a removal order, puts the tiles back, deals faces along that order
 * and puts them back again. The order in passedList links these stages, and Remove and Restore
 * must stay exact opposites for the board to end up full.
 */
#include "board/model/level_creator.h"

#include <algorithm>

#include "engine/core/random.h"

namespace {

std::pair<int, int> Column(Vector3Int p) { return {p.x, p.y}; }

}  // namespace

// Callers deal with Fishpond beforehand, because the pond is held as a single position and not in
// a list.
std::vector<Vector3Int>& LevelCreator::ShowListOf(SpecialType t) {
  if (SpecialTypeManager::IsSingleTarget(t)) return m_ShowSingleTargetList;
  if (SpecialTypeManager::IsTypePairTarget(t)) return m_ShowDoubleTargetList;
  if (SpecialTypeManager::IsSingleProp(t)) return m_ShowSinglePropList;
  if (t == SpecialType::InPondFish) return m_ShowInPondFishList;
  return m_ShowCommonList;
}

void LevelCreator::AddShowCard(CellData& cellData) {
  AllCellData::AddShowCard(cellData);
  SortIntoLists(cellData.Pos());
}

void LevelCreator::SortIntoLists(Vector3Int pos) {
  CardData* card = Card(pos);
  if (!card) return;
  if (card->GetSpecialType() == SpecialType::Fishpond) {
    m_ShowFishPond = pos;
    return;
  }
  ShowListOf(card->GetSpecialType()).push_back(pos);
}

void LevelCreator::RemoveShowCard(CellData& cellData) {
  AllCellData::RemoveShowCard(cellData);
  Vector3Int pos = cellData.Pos();
  if (cellData.GetSpecialType() == SpecialType::Fishpond) {
    m_ShowFishPond = NullV3Int;
    return;
  }
  // A kind may have changed while the tile was listed (moving goals, paired
  // props), so look in every list once the expected one misses.
  if (EraseFirst(ShowListOf(cellData.GetSpecialType()), pos)) return;
  for (auto* list : {&m_ShowCommonList, &m_ShowDoubleTargetList, &m_ShowSinglePropList,
                     &m_ShowSingleTargetList, &m_ShowInPondFishList})
    if (EraseFirst(*list, pos)) return;
}

void LevelCreator::RemoveCard(CardData& cardData) {
  // While RemoveValueCount returns false the Multilayer tile stays on the board, so one such tile
  // can take several removals. AddCard mirrors this on the way back.
  if (cardData.GetSpecialType() == SpecialType::Multilayer && !cardData.RemoveValueCount()) return;
  AllCellData::RemoveCard(cardData);
}

void LevelCreator::AddCard(CardData& cardData) {
  if (cardData.GetSpecialType() == SpecialType::Multilayer && !cardData.AddValueCount()) return;
  AllCellData::AddCard(cardData);
}

void LevelCreator::SetLevelData(std::vector<Vector3Int> showPosList, std::vector<Vector3Int> topPosList,
                                std::vector<Vector3Int> remainPosList,
                                std::vector<Vector3Int> notTargetPosList,
                                std::vector<Vector3Int> allFishTargetList,
                                std::vector<SpecialType> singlePropTypeList, KindCounts doublePropDic,
                                const PresetMap* extraGuideDic, const PresetMap* hasValueDic,
                                int difficulty) {
  m_ShowPosList.clear();
  m_TopPosList = std::move(topPosList);
  m_RemainPosList = std::move(remainPosList);
  m_NotTargetPosList = std::move(notTargetPosList);
  m_AllFishTargetList = std::move(allFishTargetList);
  m_SinglePropTypeList = std::move(singlePropTypeList);
  m_DoublePropDic = std::move(doublePropDic);
  m_Difficulty = difficulty;
  m_SpecialPropPosDic.clear();
  m_SinglePropPosList.clear();
  m_HeldPresets.clear();
  for (auto* list : {&m_ShowCommonList, &m_ShowDoubleTargetList, &m_ShowSinglePropList,
                     &m_ShowSingleTargetList, &m_ShowInPondFishList})
    list->clear();
  // The reset comes before the loop, which may set the pond again through AddShowCard. Each
  // position in showPosList must have a card.
  m_ShowFishPond = NullV3Int;
  for (Vector3Int p : showPosList) AddShowCard(*Card(p));

  for (const PresetMap* presets : {extraGuideDic, hasValueDic}) {
    if (!presets) continue;
    for (const auto& slot : *presets) {
      CardData* card = Card(slot.key);
      // A preset tile that already left play stays out: putting it back
      // would leave an invisible tile in the way.
      if (!card || card->IsFind()) continue;
      card->Set(*slot.value);
      // Taken off so that the search works without the preset tiles. Striking them from
      // m_NotTargetPosList keeps PlaceSingleProps from turning one into a prop, and
      // CreateNewLayout puts them back at the end.
      RemoveCard(*card);
      EraseFirst(m_NotTargetPosList, slot.key);
      m_HeldPresets.push_back(card);
    }
  }
  PlaceSingleProps();
}

void LevelCreator::PlaceSingleProps() {
  // The count is fixed up front because CreateSingleProp shrinks the list. Checked against the
  // live size, four props would stop at i = 2 with two still unplaced.
  size_t count = m_SinglePropTypeList.size();
  for (size_t i = 0; i < count && !m_NotTargetPosList.empty() && !m_SinglePropTypeList.empty(); ++i) {
    std::vector<Vector3Int> open;
    for (Vector3Int p : m_NotTargetPosList)
      if (!m_SpecialPropPosDic.contains(Column(p))) open.push_back(p);
    // Columns without a prop are preferred; once each has one, any remaining position will do.
    const auto& from = open.empty() ? m_NotTargetPosList : open;
    CreateSingleProp(from[Random::Shared().Range(0, static_cast<int>(from.size()))]);
  }
}

// pos is taken by value: the caller draws it from m_NotTargetPosList, which is changed here.
void LevelCreator::CreateSingleProp(Vector3Int pos) {
  CardData* card = Card(pos);
  if (!card || m_SinglePropTypeList.empty()) return;
  int at = Random::Shared().Range(0, static_cast<int>(m_SinglePropTypeList.size()));
  card->SetSpecialType(m_SinglePropTypeList[at]);
  m_SinglePropTypeList.erase(m_SinglePropTypeList.begin() + at);
  m_SinglePropPosList.push_back(pos);
  EraseFirst(m_NotTargetPosList, pos);
  // A tile that isn't on show is in neither list; AddShowCard sorts it by its new kind later.
  if (EraseFirst(m_ShowCommonList, pos)) m_ShowSinglePropList.push_back(pos);
  ++m_SpecialPropPosDic[Column(pos)];
}

void LevelCreator::RestoreSingleProp(CardData& card) {
  Vector3Int pos = card.Pos();
  // The kind has to be read before the next line resets it to None.
  m_SinglePropTypeList.push_back(card.GetSpecialType());
  card.SetSpecialType(SpecialType::None);
  EraseFirst(m_SinglePropPosList, pos);
  m_NotTargetPosList.push_back(pos);
  if (EraseFirst(m_ShowSinglePropList, pos)) m_ShowCommonList.push_back(pos);
  auto it = m_SpecialPropPosDic.find(Column(pos));
  // The entry goes at zero, since PlaceSingleProps only asks whether the column is present. With
  // two props in a column, the first restore leaves 1 and the column stays taken.
  if (it != m_SpecialPropPosDic.end() && --it->second <= 0) m_SpecialPropPosDic.erase(it);
}

void LevelCreator::BacktrackPassList() {
  // Last taken, first back. passedList itself is kept, so the same order can be walked again.
  for (auto it = passedList.rbegin(); it != passedList.rend(); ++it) Restore(*it);
}

void LevelCreator::Remove(PosPair entry) {
  if (CardData* a = Card(entry.first)) RemoveCard(*a);
  if (entry.second == NullV3Int) return;
  if (CardData* b = Card(entry.second)) RemoveCard(*b);
}

void LevelCreator::Restore(PosPair entry) {
  if (CardData* a = Card(entry.first)) AddCard(*a);
  if (entry.second == NullV3Int) return;
  if (CardData* b = Card(entry.second)) AddCard(*b);
}

std::vector<PosPair> LevelCreator::CreateNewLayout(std::vector<int> valuePool, int moveTargetCount,
                                                   bool isRevive, bool isShuffle,
                                                   const std::optional<FaceCounts>& targetCount) {
  m_Report = {};
  passedList.clear();
  FindOrder();
  // Every prop tile of a re-deal comes back, even on a board the search could
  // not order (or whose last kind had no partner): on a random plain tile.
  PlaceSingleProps();
  // DealFaces takes tiles off as it walks and looks at which are free at each step, so it has to
  // start from the full board.
  BacktrackPassList();
  m_Report.order = passedList;
  // DealFaces takes the pool by reference and fills an empty one with default faces, which
  // FillUnfaced then uses too. The result holds the pairs left plain after goals and paired props
  // were drawn.
  std::vector<PosPair> plainPairs = DealFaces(valuePool, moveTargetCount, isRevive, isShuffle, targetCount);
  BacktrackPassList();
  for (CardData* card : m_HeldPresets) AddCard(*card);
  FillUnfaced(valuePool);
  return plainPairs;
}
