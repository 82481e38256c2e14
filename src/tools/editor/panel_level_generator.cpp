// The editor's grid, layers and tiles: placing and removing tiles, their
// drawing order, the game's cover rule shown on every tile, layer
// selection, the preview mode, the reset and the goal rows.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "board/model/cover_geometry.h"
#include "tools/editor/panel_level_generator.h"
#include "tools/editor/set_card_type.h"

namespace tools {

namespace {

constexpr int kCentreButton = 437;
constexpr float kGoalRowStep = 62.f;
constexpr float kLightFace = 0.6f;  // brightness above which a button's label turns dark

// Rounds towards positive infinity, for negative values too: -50 in units of 40 gives -1, not -2.
int Ceil(float v, int unit) { return static_cast<int>(std::ceil(v / static_cast<float>(unit))); }

void Colour(Button& button, glm::vec4 c) {
  // A button without an image, or without a "Label" child holding a text, simply skips that part.
  if (Image* image = button.GetNode().Get<Image>()) image->SetColor(c);
  // The label stays readable: dark on a light face, white on any other.
  float light = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  if (Node* label = button.GetNode().Find("Label"))
    if (Text* text = label->Get<Text>()) text->SetColor(light > kLightFace ? ui::kDark : ui::kWhite);
}

}  // namespace

// One object, made on the first call and shared by all callers, so a change through the returned
// reference is seen everywhere.
EditorFolders& EditorPaths() {
  static EditorFolders folders;
  return folders;
}

void PanelLevelGenerator::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  // The base class is initialised on every call, but the wiring runs once. A second pass would
  // build another set of grid buttons and add every listener again.
  if (m_Wired) return;
  m_Wired = true;
  InitUI();
  InitEvent();
  OnBtnLevelClick(1);
  NormalSetTypeDropDown->ClearOptions();
  NormalSetTypeDropDown->AddOptions(SetCardTypeNames());
}

void PanelLevelGenerator::InitUI() {
  RefreshCardCountUI();
  // Layers count from 0 here and in the tile lists, while the level buttons and toggles speak of
  // levels from 1.
  for (int i = 0; i < _maxGroup; ++i) InitBtnPoints(*BtnGroups[static_cast<size_t>(i)], i);
  for (int i = 0; i < _maxGroup; ++i) RectLayout[static_cast<size_t>(i)]->SetActive(i == 0);
  BtnLoad->GetNode().SetActive(false);
  ImageToast->SetActive(false);
  ImageMask->SetActive(false);
  CommonCardNumText->GetNode().SetActive(false);
}

void PanelLevelGenerator::InitEvent() {
  for (int i = 0; i < _maxGroup; ++i) {
    BtnLevel[static_cast<size_t>(i)]->onClick.Add(*this, [this, i] { OnBtnLevelClick(i + 1); });
    ToggleLevel[static_cast<size_t>(i)]->onValueChanged.Add(
        *this, [this, i](bool on) { OnLevelToggleValueChange(i + 1, on); });
  }
  BtnPreView->onClick.Add(*this, [this] { OnBtnPreViewClick(); });
  BtnReset->onClick.Add(*this, [this] { OnBtnResetClick(); });
  AddTargetBtn->onClick.Add(*this, [this] { AddTargetBtnClick(); });
  BtnRank->onClick.Add(*this, [this] { OnBtnRankClick(); });
  BtnSelect->onClick.Add(*this, [this] { OnBtnSelectClick(); });
  BtnSave->onClick.Add(*this, [this] { OnBtnSaveClick(); });
  BtnSaveSure->onClick.Add(*this, [this] { OnBtnSaveSureClick(); });
  BtnSaveCancel->onClick.Add(*this, [this] { OnBtnSaveCancelClick(); });
  BtnOneKeySave->onClick.Add(*this, [this] { OnBtnCaptureClick(); });
  BtnOverlaySave->onClick.Add(*this, [this] { OnBtnOverlaySaveClick(); });
  BtnLoad->onClick.Add(*this, [this] { OnBtnLoadClick(); });
}

// Fills one layer's grid row by row, from the top left. A button's place in the list equals its
// index, _btnCol * r + c, and GridButton depends on that order to find it again.
void PanelLevelGenerator::InitBtnPoints(Node& parent, int layer) {
  std::vector<Ref<BtnCardGenerator>> list;
  for (int r = 0; r < _btnRow; ++r)
    for (int c = 0; c < _btnCol; ++c) {
      BtnCardGenerator& button = AllocateBtn(parent);
      // Column 17 of row 12 lands on (0, 0); x grows to the right and y falls with each row.
      glm::vec3 pos{-680.f + 40.f * static_cast<float>(c), 720.f - 60.f * static_cast<float>(r), 0.f};
      Node& node = button.GetNode();
      node.localPosition = pos;
      node.localScale = glm::vec3(1.f);
      node.SetActive(true);
      int index = _btnCol * r + c;
      button.SetData(index, pos);
      node.SetName(std::to_string(index));
      // The listener holds a Ref and tests it, so a click that comes after the button is gone does
      // nothing.
      button.Btn->onClick.Add(*this, [this, b = Ref<BtnCardGenerator>(button), layer] {
        if (b) OnBtnGeneratorClick(*b, layer);
      });
      if (index == kCentreButton) Colour(*button.Btn, ui::kRed);
      list.push_back(button);
    }
  _btnCardGeneratorsDic[layer] = std::move(list);
}

BtnCardGenerator& PanelLevelGenerator::AllocateBtn(Node& parent) { return BtnCardGenerator::Create(parent); }

CardGenerator& PanelLevelGenerator::AllocateCard(Node& parent) { return CardGenerator::Create(parent); }

void PanelLevelGenerator::OnBtnGeneratorClick(BtnCardGenerator& button, int layer) {
  // A grid point holds at most one tile, so a click on an occupied one changes nothing, not even
  // the count.
  if (button.ObjCard) return;
  ++_cardCount;
  RefreshCardCountUI();
  GeneratorCard(*CardGroups[static_cast<size_t>(layer)], button, layer);
  // The new tile was appended at the end of its layer, so the layer is sorted into drawing order
  // first. The cover refresh must follow as well, since a new tile can cover tiles on other
  // layers.
  ReSortCard(layer);
  RefreshCardCoverStatus();
  CommonCardNumText->SetText(std::to_string(GetCommonCardCount()));
}

void PanelLevelGenerator::GeneratorCard(Node& parent, BtnCardGenerator& button, int layer) {
  CardGenerator& card = AllocateCard(parent);
  Node& node = card.GetNode();
  node.localPosition = button.Pos();
  node.localScale = glm::vec3(1.f);
  _cardDatas[static_cast<size_t>(layer)].push_back(card);
  // The cell is the button's position in half-tile steps, with the layer as z. It is the key under
  // which the mark and face tables are searched, so it must agree with the cells stored there.
  Vector3Int cell{Ceil(button.Pos().x, _halfCardwidth), Ceil(button.Pos().y, _halfCardheight), layer};
  card.SetData(button.Index(), cell);
  button.ObjCard = card;
  node.SetName(fmt::format("{}_[{},{}]", button.Index(), cell.x, cell.y));
  // The type comes from the cell, so a tile placed where the tables already hold data takes up
  // that data at once. A normal tile without a face entry keeps face 0.
  card.SetCardGType(GetCardType(cell));
  if (card.cardGType() == CardType::Normal)
    if (const int* face = normalCardDataDic.Find(cell)) card.SetValue(*face);
  node.SetActive(true);
  card.Btn->onClick.Clear();
  card.Btn->onClick.Add(*this, [this, c = Ref<CardGenerator>(card)] {
    if (c) OnCardClick(*c);
  });
}

// Expects a button with a tile on it, since the count drops by one in any case. The tile leaves
// its layer's list before it is destroyed, and the button is freed last so the point can be filled
// again. Sorting and the cover state are left to the caller.
void PanelLevelGenerator::RecycleCard(int layer, BtnCardGenerator& button) {
  --_cardCount;
  RefreshCardCountUI();
  CardList& list = _cardDatas[static_cast<size_t>(layer)];
  CardGenerator* card = button.ObjCard ? button.ObjCard.Get() : nullptr;
  // Also drops entries whose tile is already gone.
  std::erase_if(list, [&](const Ref<CardGenerator>& c) { return !c || c.Get() == card; });
  if (card) {
    card->Btn->onClick.Clear();
    RecycleCard(*card);
  }
  button.ObjCard = nullptr;
}

void PanelLevelGenerator::RecycleCard(CardGenerator& card) { card.GetNode().Destroy(); }

int PanelLevelGenerator::CardsCompare(const CardGenerator& a, const CardGenerator& b) {
  return CardDataComapre(glm::vec3(a.RelativePos()), glm::vec3(b.RelativePos()));
}

// Orders by layer first, then by y - x with the larger value in front, so tiles to the upper left
// come before those to the lower right. On one layer (0, 2) has 2 and (1, 0) has -1, so (0, 2)
// comes first. A tie gives 1 whichever way round it is asked, never 0, so callers should test just
// for a negative result.
int PanelLevelGenerator::CardDataComapre(glm::vec3 p, glm::vec3 q) {
  if (p.z != q.z) return p.z < q.z ? -1 : 1;
  return (q.x - p.x > q.y - p.y) ? -1 : 1;
}

// Makes the order of siblings match the list, and with it the order in which the tiles are drawn.
void PanelLevelGenerator::ResetCardIndex(CardList& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]) list[i]->GetNode().SetSiblingIndex(static_cast<int>(i));
}

void PanelLevelGenerator::ReSortCard(int layer) {
  CardList& list = _cardDatas[static_cast<size_t>(layer)];
  // The comparison dereferences both entries, so empty references must go before the sort.
  std::erase_if(list, [](const Ref<CardGenerator>& c) { return !c; });
  // Testing for a result below 0 makes ties count as equal, and the stable sort then keeps them in
  // their former order.
  std::stable_sort(list.begin(), list.end(), [](const Ref<CardGenerator>& a, const Ref<CardGenerator>& b) {
    return CardsCompare(*a, *b) < 0;
  });
  ResetCardIndex(list);
}

CellData& PanelLevelGenerator::AddCell(Vector3Int size, Vector3Int pos) {
  // The map stores a plain pointer and the store owns the cell. Each cell has its own allocation,
  // so the pointers stay valid while the vector grows.
  m_CellStore.push_back(std::make_unique<CellData>(size, pos));
  CellData& cell = *m_CellStore.back();
  cellDataDic.Set(pos, &cell);
  return cell;
}

// Rebuilds the cells of all layers from the tiles and then sets every mark again from the tables.
// Call it after any change to the tiles or the tables, because nothing is updated piecemeal.
void PanelLevelGenerator::RefreshCardCoverStatus() {
  _allCardDatas.clear();
  for (CardList& list : _cardDatas) {
    // A destroyed tile can still be referenced while its node is on the way out, and it must no
    // longer cover others.
    std::erase_if(list, [](const Ref<CardGenerator>& c) { return !c || c->GetNode().Destroying(); });
    _allCardDatas.insert(_allCardDatas.end(), list.begin(), list.end());
  }
  // The map goes first, as it points into the store.
  cellDataDic.Clear();
  m_CellStore.clear();
  // Every cell has to be in the map before the ranges are computed, because cover depends on the
  // tiles of other layers too.
  for (const Ref<CardGenerator>& card : _allCardDatas) AddCell(card->Size(), card->RelativePos());
  RangeMap ranges = cover::GetAllCellRange(cellDataDic);
  for (const Ref<CardGenerator>& card : _allCardDatas) {
    Vector3Int p = card->RelativePos();
    card->SetIsCover(cover::CheckIsCovered(ranges, p));
    const int* fixed = _fixedCardDataDic.Find(p);
    bool listed =
        std::find(_fixedCardDataList.begin(), _fixedCardDataList.end(), p) != _fixedCardDataList.end();
    // A fixed mark needs the cell in the list and an entry in the map, where 0 means fixed and 1
    // all-fixed. A cell found in just one of them gets neither mark.
    card->SetIsFixedCard(listed && fixed && *fixed == 0);
    card->SetIsAllFixedCard(listed && fixed && *fixed == 1);
    card->SetIsUpDownCard(IsUpDownCard(p));
    // Lift data is keyed with z = 0, so tiles at the same x and y share one entry across layers.
    if (const glm::ivec2* lift = _updownCardDataDic.Find({p.x, p.y, 0})) {
      card->SetUpDownHeight(lift->x);
      card->SetUpDownState(lift->y);
      // The height and state setters don't redraw, so the strip's text would otherwise stay old.
      card->RefreshUI();
    }
    card->SetIsReverseCard(IsReverseCard(p));
  }
}

void PanelLevelGenerator::RefreshCardCountUI() {
  TextCount->SetText(std::to_string(_cardCount));
  TextCount->SetColor(_cardCount % 2 != 0 ? ui::kRed : ui::kGreen);
}

// Despite the name this adds a difference: 5 on a count of 12 gives 17, and a negative value
// lowers it.
void PanelLevelGenerator::ResetCardCount(int add) {
  _cardCount += add;
  RefreshCardCountUI();
}

// Takes a level from 1 to _maxGroup. Level 3 shows the tiles of layers 0 to 2, gives the grid and
// lines to layer 2 alone, and hides the layouts above it.
void PanelLevelGenerator::OnBtnLevelClick(int level) {
  ImageMask->SetActive(false);
  for (int i = 0; i < _maxGroup; ++i)
    Colour(*BtnLevel[static_cast<size_t>(i)], i + 1 == level ? ui::kRed : ui::kWhite);
  for (int i = 0; i < level; ++i) {
    Toggle& toggle = *ToggleLevel[static_cast<size_t>(i)];
    if (!toggle.IsOn())
      toggle.SetIsOn(true);
    else
      OnLevelToggleValueChange(i + 1, true);
  }
  for (int i = 0; i < _maxGroup; ++i) {
    size_t s = static_cast<size_t>(i);
    if (i + 1 < level) {
      LineGroups[s]->SetActive(false);
      BtnGroups[s]->SetActive(false);
      RectLayout[s]->SetActive(true);
    } else if (i + 1 == level) {
      LineGroups[s]->SetActive(true);
      BtnGroups[s]->SetActive(true);
      RectLayout[s]->SetActive(true);
    } else {
      RectLayout[s]->SetActive(false);
    }
  }
  _groupCount = level;
  RefreshCardCoverStatus();
}

void PanelLevelGenerator::OnLevelToggleValueChange(int level, bool on) {
  RectLayout[static_cast<size_t>(level - 1)]->SetActive(on);
}

// Hides the grids and lines of all layers but leaves the layouts, and so the tiles, as they are.
// Choosing a level or resetting takes the mask away again.
void PanelLevelGenerator::OnBtnPreViewClick() {
  ImageMask->SetActive(true);
  for (int i = 0; i < _maxGroup; ++i) {
    LineGroups[static_cast<size_t>(i)]->SetActive(false);
    BtnGroups[static_cast<size_t>(i)]->SetActive(false);
  }
}

void PanelLevelGenerator::OnBtnResetClick() {
  ImageMask->SetActive(false);
  // The buttons let go of their tiles first, so that every grid point counts as free again.
  for (auto& [layer, buttons] : _btnCardGeneratorsDic)
    for (const Ref<BtnCardGenerator>& b : buttons)
      if (b) b->ObjCard = nullptr;
  // The tiles are destroyed while the lists still name them; the lists are emptied further down.
  for (CardList& list : _cardDatas)
    for (const Ref<CardGenerator>& c : list)
      if (c) RecycleCard(*c);
  cellDataDic.Clear();
  m_CellStore.clear();
  _autoClearCardDataList.clear();
  _targetCardDataList.clear();
  _reverseCardDataList.clear();
  _goodsCardDataList.clear();
  _multiLayerCardDataList.clear();
  _updownCardDataList.clear();
  _updownCardDataDic.Clear();
  _fixedCardDataList.clear();
  _fixedCardDataDic.Clear();
  normalCardDataDic.Clear();
  _containerData = NullV3;
  _allCardDatas.clear();
  for (CardList& list : _cardDatas) list.clear();
  _cardCount = 0;
  RefreshCardCountUI();
  TextFile->SetText("title");
  for (const Ref<Toggle>& t : ToggleLevel) t->SetIsOn(true);
  LevelTxt->SetText("level");
  ClearTargetList();
  // Switching all toggles on has shown every layout, so level 1 is chosen afterwards to hide the
  // upper ones. It also refreshes the cover state, by now over empty lists.
  OnBtnLevelClick(1);
  _gameLevel.reset();
}

void PanelLevelGenerator::AddTargetBtnClick() {
  TargetSetItem& item = TargetSetItem::Create(*TargetParent);
  targetSetList.push_back(item);
  int index = static_cast<int>(targetSetList.size()) - 1;
  item.Init(index, [this](TargetSetItem& row) { RemoveTargetOfIndex(row); });
  item.GetNode().SetAnchoredPosition({0, -kGoalRowStep * static_cast<float>(index)});
  item.GetNode().SetActive(true);
}

void PanelLevelGenerator::AddTargetSetItem(int option, int count) {
  AddTargetBtnClick();
  // The new row was just appended, so it is the last one.
  targetSetList.back()->SetValue(option, count);
}

// Closes the gap: with three rows, removing row 1 gives the last row index 1 and moves it from y =
// -124 to -62. The row is compared by address, without reading from it after Destroy.
void PanelLevelGenerator::RemoveTargetOfIndex(TargetSetItem& item) {
  item.GetNode().Destroy();
  std::erase_if(targetSetList, [&](const Ref<TargetSetItem>& r) { return !r || r.Get() == &item; });
  for (size_t i = 0; i < targetSetList.size(); ++i) {
    targetSetList[i]->SetIndex(static_cast<int>(i));
    targetSetList[i]->GetNode().SetAnchoredPosition({0, -kGoalRowStep * static_cast<float>(i)});
  }
}

void PanelLevelGenerator::ClearTargetList() {
  if (targetSetList.empty()) return;
  targetSetList.clear();
  for (size_t i = 0; i < TargetParent->ChildCount(); ++i) TargetParent->Child(i)->Destroy();
}

// Turns a cell back into its grid button. Cell (0, 0) is the middle column and row, a positive x
// goes right and a positive y goes up, hence the subtraction for the row. Gives null for a layer
// without a grid and for cells outside it, so callers must check.
BtnCardGenerator* PanelLevelGenerator::GridButton(int layer, int x, int y) {
  auto it = _btnCardGeneratorsDic.find(layer);
  if (it == _btnCardGeneratorsDic.end()) return nullptr;
  int column = x + _btnCol / 2, row = _btnRow / 2 - y;
  if (column < 0 || column >= _btnCol || row < 0 || row >= _btnRow) return nullptr;
  const Ref<BtnCardGenerator>& b = it->second[static_cast<size_t>(row * _btnCol + column)];
  return b ? b.Get() : nullptr;
}

int PanelLevelGenerator::GetCardTypeOfDropDownValue() const {
  // The namespace is needed: the bare name would find this member, which takes no argument, and
  // hide the free function.
  return tools::GetCardTypeOfDropDownValue(NormalSetTypeDropDown->value);
}

}  // namespace tools
