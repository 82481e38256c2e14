// The editor's tile marks: a click on a tile marks or un-marks it as the
// first switched-on mode toggle says (or removes it when none is on); the
// marks live in the editor's lists, from which the level file is built.
#include <algorithm>

#include "tools/editor/panel_level_generator.h"

namespace tools {

namespace {

constexpr Vector3Int kSmall{1, 1, 1};
constexpr Vector3Int kBig{2, 2, 1};
constexpr Vector3Int kPond{3, 2, 1};
// Lies outside the codes 0 to 6 that ClearCardValue can keep, so passing it clears whatever type
// mark the tile has.
constexpr int kRemoveCode = 10;

bool Contains(const std::vector<Vector3Int>& list, Vector3Int p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

void Remove(std::vector<Vector3Int>& list, Vector3Int p) { std::erase(list, p); }

bool On(const Ref<Toggle>& t) { return t && t->IsOn(); }

void Count(const Ref<Text>& text, size_t n) { text->SetText(std::to_string(n)); }

}  // namespace

// The modes are tested in a fixed order and the first one that is on takes the click. Type marks
// share one slot on the card and replace each other, while fixed, reverse and lift marks have
// flags of their own and can sit beside a type. The common count is recomputed whichever branch
// ran.
void PanelLevelGenerator::OnCardClick(CardGenerator& card) {
  Vector3Int p = card.RelativePos();
  // Null when the board has no cell at this position. The branches then add nothing to the lists
  // and maps from which the level is built.
  CellData* cell = cellDataDic.Find(p) ? *cellDataDic.Find(p) : nullptr;
  // Returns true when the click set the mark and false when it took it away. Clearing comes first
  // so that another type leaves its own list: a Goods tile clicked in Target mode is dropped from
  // the goods list before it becomes Target. A tile that already has the type passes the clear
  // untouched, turns to None here, and the caller takes it off the list.
  auto toggleType = [&](int code, CardType type) {
    ClearCardValue(code, card);
    bool marked = card.cardGType() != type;
    card.SetCardGType(marked ? type : CardType::None);
    return marked;
  };
  auto listMark = [&](int code, CardType type, std::vector<Vector3Int>& list, SpecialType special,
                      const Ref<Text>& count) {
    if (!toggleType(code, type)) {
      Remove(list, p);
    } else if (cell) {
      cell->SetSpecialType(special);
      list.push_back(p);
    }
    Count(count, list.size());
  };
  if (On(AutoClearCardToggle) || On(BigCardToggle)) {
    // Small and big shells share one list and one counter; only the cell's size, 1 or 2 wide,
    // tells them apart. With both toggles on, the small one wins.
    bool big = !On(AutoClearCardToggle);
    if (!toggleType(big ? 5 : 0, big ? CardType::BigAutoClear : CardType::AutoClear)) {
      Remove(_autoClearCardDataList, p);
    } else if (cell) {
      cell->SetSpecialSize(SpecialType::AutoClearTarget, big ? kBig : kSmall);
      _autoClearCardDataList.push_back(p);
    }
    Count(AutoClearCardNum, _autoClearCardDataList.size());
  } else if (On(TargetCardToggle)) {
    listMark(1, CardType::Target, _targetCardDataList, SpecialType::Target, TargetCardNum);
  } else if (On(FixedCardToggle) || On(AllFixedCardToggle)) {
    bool all = !On(FixedCardToggle);
    bool marked = all ? !card.IsAllFixedCard() : !card.IsFixedCard();
    all ? card.SetIsAllFixedCard(marked) : card.SetIsFixedCard(marked);
    if (!marked) {
      Remove(_fixedCardDataList, p);
      _fixedCardDataDic.Remove(p);
    } else if (cell) {
      cell->SetSpecialType(SpecialType::GoldFish);
      // A tile can go from one fixed kind to the other without being unmarked, so it may be listed
      // already. Then only its kind in the map changes, and the count stays right.
      if (!Contains(_fixedCardDataList, p)) _fixedCardDataList.push_back(p);
      _fixedCardDataDic.Set(p, all ? 1 : 0);
    }
    Count(FixedCardNum, _fixedCardDataList.size());
  } else if (On(GoodsCardToggle)) {
    listMark(4, CardType::Goods, _goodsCardDataList, SpecialType::InPondFish, GoodsCardNum);
  } else if (On(ContainerCardToggle)) {
    if (!toggleType(3, CardType::Container)) {
      _containerData = NullV3;
    } else if (cell) {
      cell->SetSpecialSize(SpecialType::Fishpond, kPond);
      // One slot holds the container's position, and NullV3 means none: its 100s lie far outside
      // the grid, so no tile can match it.
      _containerData = p;
    }
    ContainerCardNum->SetText(_containerData == NullV3 ? "0" : "1");
  } else if (On(MultiCardToggle)) {
    listMark(2, CardType::MultiLayer, _multiLayerCardDataList, SpecialType::Multilayer, MultiCardNum);
  } else if (On(ReverseToggle)) {
    bool marked = !card.IsReverseCard();
    card.SetIsReverseCard(marked);
    if (!marked) {
      Remove(_reverseCardDataList, p);
    } else if (cell) {
      cell->SetSpecialType(SpecialType::TurnOverTarget);
      _reverseCardDataList.push_back(p);
    }
    Count(ReverseNum, _reverseCardDataList.size());
  } else if (On(UpDown2CardToggle) || On(UpDownCardToggle)) {
    // A lift belongs to a whole column, so its key has layer 0 whichever layer was clicked.
    Vector3Int column{p.x, p.y, 0};
    if (card.IsUpDownCard()) {
      card.SetUpDownState(0);
      card.SetUpDownHeight(0);
      card.SetIsUpDownCard(false);
      std::erase_if(_updownCardDataList, [&](Vector3Int k) { return k.x == p.x && k.y == p.y; });
      // The keys are gathered first and removed afterwards, so the map isn't changed while it is
      // being walked.
      std::vector<Vector3Int> keys;
      for (const auto& slot : _updownCardDataDic)
        if (slot.key.x == p.x && slot.key.y == p.y) keys.push_back(slot.key);
      for (Vector3Int k : keys) _updownCardDataDic.Remove(k);
    } else {
      int direction = On(UpDownToggle) ? 1 : 0;
      int height = On(UpDown2CardToggle) ? 2 : 1;
      card.SetUpDownState(direction);
      card.SetUpDownHeight(height);
      card.SetIsUpDownCard(true);
      // One entry a column: a second mark of the same column replaces the first.
      if (cell) {
        // The height enters the size only for direction 1: height 2 gives {1, 1, 2} there and {1,
        // 1, 0} for direction 0. The map below keeps both numbers, so the height isn't lost.
        cell->SetSpecialSize(SpecialType::Pillar, {1, 1, direction == 1 ? height : 0});
        if (!Contains(_updownCardDataList, column)) _updownCardDataList.push_back(column);
        _updownCardDataDic.Set(column, {height, direction});
      }
    }
    Count(UpDownCardNum, _updownCardDataList.size());
  } else if (On(NormalSetTypeToggle)) {
    if (!toggleType(6, CardType::Normal)) {
      normalCardDataDic.Remove(p);
      card.SetValue(0);
    } else if (cell) {
      int face = GetCardTypeOfDropDownValue();
      normalCardDataDic.Set(p, face);
      card.SetValue(face);
    }
  } else {
    // The mark is cleared before the tile is recycled, because the clearing reads the card's type
    // and position.
    ClearCardValue(kRemoveCode, card);
    if (BtnCardGenerator* button = GridButton(p.z, p.x, p.y)) RecycleCard(p.z, *button);
    RefreshCardCoverStatus();
  }
  CommonCardNumText->SetText(std::to_string(GetCommonCardCount()));
}

// Takes the card's type mark out of its list, updates that counter and leaves the card at None. A
// code from 0 to 6 is an index into kKept and names the type to leave alone, so the order of that
// table must match the codes in OnCardClick. Fixed, reverse and lift marks aren't types and aren't
// touched here.
void PanelLevelGenerator::ClearCardValue(int code, CardGenerator& card) {
  static const CardType kKept[] = {CardType::AutoClear, CardType::Target, CardType::MultiLayer,
                                   CardType::Container, CardType::Goods,  CardType::BigAutoClear,
                                   CardType::Normal};
  CardType type = card.cardGType();
  if (code >= 0 && code < 7 && type == kKept[code]) return;
  if (type == CardType::None) return;
  Vector3Int p = card.RelativePos();
  switch (type) {
    case CardType::Goods:
      Remove(_goodsCardDataList, p);
      Count(GoodsCardNum, _goodsCardDataList.size());
      break;
    case CardType::Container:
      _containerData = NullV3;
      ContainerCardNum->SetText("0");
      break;
    case CardType::Target:
      Remove(_targetCardDataList, p);
      Count(TargetCardNum, _targetCardDataList.size());
      break;
    case CardType::AutoClear:
    case CardType::BigAutoClear:
      Remove(_autoClearCardDataList, p);
      Count(AutoClearCardNum, _autoClearCardDataList.size());
      break;
    case CardType::MultiLayer:
      Remove(_multiLayerCardDataList, p);
      Count(MultiCardNum, _multiLayerCardDataList.size());
      break;
    case CardType::Normal:
      if (normalCardDataDic.Remove(p)) card.normalCardType = 0;
      break;
    case CardType::None:
      break;
  }
  card.SetCardGType(CardType::None);
}

// Works the type out from the editor's lists, not from a card, so it can answer for a position
// before a card shows it. The first match wins.
PanelLevelGenerator::CardType PanelLevelGenerator::GetCardType(Vector3Int p) const {
  if (IsTargetCard(p)) return CardType::Target;
  if (IsAutoClearCard(p)) return CardType::AutoClear;
  if (IsBigClearCard(p)) return CardType::BigAutoClear;
  if (IsContainerCard(p)) return CardType::Container;
  if (IsGoodsCard(p)) return CardType::Goods;
  if (IsMultiLayerCard(p)) return CardType::MultiLayer;
  if (IsNormalSetCard(p)) return CardType::Normal;
  return CardType::None;
}

bool PanelLevelGenerator::IsTargetCard(Vector3Int p) const { return Contains(_targetCardDataList, p); }

bool PanelLevelGenerator::IsAutoClearCard(Vector3Int p) const {
  CellData* const* cell = cellDataDic.Find(p);
  return Contains(_autoClearCardDataList, p) && cell && (*cell)->Size().x == 1;
}

bool PanelLevelGenerator::IsBigClearCard(Vector3Int p) const {
  CellData* const* cell = cellDataDic.Find(p);
  return Contains(_autoClearCardDataList, p) && cell && (*cell)->Size().x == 2;
}

bool PanelLevelGenerator::IsContainerCard(Vector3Int p) const {
  return _containerData != NullV3 && _containerData == p;
}
bool PanelLevelGenerator::IsGoodsCard(Vector3Int p) const { return Contains(_goodsCardDataList, p); }
bool PanelLevelGenerator::IsMultiLayerCard(Vector3Int p) const {
  return Contains(_multiLayerCardDataList, p);
}
bool PanelLevelGenerator::IsNormalSetCard(Vector3Int p) const { return normalCardDataDic.Contains(p); }

bool PanelLevelGenerator::IsFixedCard(Vector3Int p) const {
  const int* kind = _fixedCardDataDic.Find(p);
  return Contains(_fixedCardDataList, p) && kind && *kind == 0;
}

bool PanelLevelGenerator::IsAllFixedCard(Vector3Int p) const {
  const int* kind = _fixedCardDataDic.Find(p);
  return Contains(_fixedCardDataList, p) && kind && *kind == 1;
}

bool PanelLevelGenerator::IsReverseCard(Vector3Int p) const { return Contains(_reverseCardDataList, p); }

// Compares only x and y: an entry {3, 2, 0} makes the tile at {3, 2, 4} a lift tile too.
bool PanelLevelGenerator::IsUpDownCard(Vector3Int p) const {
  return std::any_of(_updownCardDataList.begin(), _updownCardDataList.end(),
                     [&](Vector3Int k) { return k.x == p.x && k.y == p.y; });
}

// Counts the tiles left for ordinary faces, which CheckFullSave requires to be even. A multi-layer
// tile adds two more to its own one. For example, 40 cells with 2 shells, 4 targets and 1
// multi-layer tile give 40 - 2 - 4 + 2 = 36; one bomb, one hint and one goldfish pair leave 36 - 1
// - 1 - 2 = 32.
int PanelLevelGenerator::GetCommonCardCount() const {
  int n = static_cast<int>(cellDataDic.Size()) - static_cast<int>(_autoClearCardDataList.size()) -
          static_cast<int>(_targetCardDataList.size()) - (_containerData != NullV3 ? 1 : 0) -
          static_cast<int>(_goodsCardDataList.size()) + 2 * static_cast<int>(_multiLayerCardDataList.size());
  return n - BtnBomb->value - BtnHint->value - 2 * BtnGoldFish->value;
}

}  // namespace tools
