/*
 * Builds the editor's tile, grid button and goal row, and turns a tile's stored state into
 * colours, badges, a face and a scale. Each Create makes the nodes under the given parent and
 * leaves references to them in the new component. The tile's mark setters store their value and
 * end in RefreshUI, which redraws the whole tile from its fields, so their order doesn't matter to
 * the final look except where one mark clears another. The lift height and state setters don't
 * redraw, so their caller must refresh afterwards. A goal row needs Init before SetValue, since
 * Init fills the choices that a value selects from.
 */
#include "tools/editor/card_generator.h"

#include <fmt/format.h>

#include "tools/editor/set_card_type.h"

namespace tools {

namespace {

constexpr glm::vec2 kTileSize{76.f, 116.f};
constexpr glm::vec2 kBadgeSize{26.f, 26.f};
constexpr glm::vec2 kLiftSize{kTileSize.x, 30.f};  // the pillar strip across the tile's foot
constexpr float kLiftFont = 22.f;
constexpr float kLiftMinFont = 10.f;
constexpr glm::vec2 kGridDot{30.f, 44.f};
constexpr int kEmptyCount = 2;

glm::vec4 Rgb(float r, float g, float b) { return {r, g, b, 1.f}; }

// Returns the tint of an uncovered tile first and the darker one of a covered tile second;
// RefreshUI unpacks them in that order. None and Normal both take the default, white and grey.
std::pair<glm::vec4, glm::vec4> TypeColours(CardGenerator::CardGType t) {
  using T = CardGenerator::CardGType;
  switch (t) {
    case T::AutoClear:
    case T::BigAutoClear:
      return {Rgb(0, 0, 1), Rgb(0, 0, 0.7058824f)};
    case T::Target:
      return {Rgb(1, 0.91f, 0), Rgb(0.737f, 0.6666667f, 0)};
    case T::Container:
      return {Rgb(1, 0, 0), Rgb(0.688f, 0, 0)};
    case T::Goods:
      return {Rgb(0.975f, 0, 1), Rgb(0.63f, 0, 0.63f)};
    case T::MultiLayer:
      return {Rgb(0, 1, 0.993f), Rgb(0, 0.5f, 0.5f)};
    default:
      return {Rgb(1, 1, 1), Rgb(0.5f, 0.5f, 0.5f)};
  }
}

}  // namespace

CardGenerator& CardGenerator::Create(Node& parent) {
  Node& node = parent.AddChild("Card");
  node.SetSize(kTileSize);
  CardGenerator& card = node.Add<CardGenerator>();
  Image& icon = node.Add<Image>("tiles/base_normal");
  card.Icon = icon;
  card.Btn = node.Add<Button>();
  // RefreshUI owns the icon's colour, so the button must not apply a tint of its own on press or
  // hover.
  card.Btn->transition = Selectable::Transition::None;
  Node& face = node.AddChild("TypeIcon");
  face.SetSize(kTileSize * 0.8f);
  card.TypeIcon = face.Add<Image>();
  // The face, the badge and the strip lie over the tile, so their images ignore the pointer and
  // let a click reach the button on the tile's root.
  card.TypeIcon->raycastTarget = false;
  face.SetActive(false);
  Node& fixed = ui::Panel(node, "FixedImg", -kTileSize.x / 2 + 14.f, kTileSize.y / 2 - 14.f, kBadgeSize);
  card.FixedImg = *fixed.Get<Image>();
  card.FixedImg->raycastTarget = false;
  fixed.SetActive(false);
  Node& lift = ui::Panel(node, "UpDownImg", 0, -kTileSize.y / 2 + kLiftSize.y / 2, kLiftSize, ui::kDark);
  card.UpDownImg = *lift.Get<Image>();
  card.UpDownImg->raycastTarget = false;
  // One line across the strip: "2 - Down" shrinks to fit rather than wrap.
  card.UpDownText = ui::Label(lift, "", 0, 0, kLiftSize - glm::vec2(6.f, 2.f), kLiftFont);
  card.UpDownText->SetWrap(false);
  card.UpDownText->SetBestFit(true, kLiftMinFont, kLiftFont);
  lift.SetActive(false);
  return card;
}

// The two fixed marks exclude each other: setting one clears the other. Passing false leaves the
// other as it is, so a caller can set both in turn without losing the one that is true.
void CardGenerator::SetIsFixedCard(bool v) {
  _isFixedCard = v;
  if (v) _isAllFixedCard = false;
  RefreshUI();
}

void CardGenerator::SetIsAllFixedCard(bool v) {
  _isAllFixedCard = v;
  if (v) _isFixedCard = false;
  RefreshUI();
}

// Writes the fields directly and doesn't call RefreshUI, so the badge and face nodes keep their
// state until the next refresh.
void CardGenerator::Recycle() {
  GetNode().localScale = glm::vec3(1.f);
  if (Icon) Icon->SetColor(glm::vec4(1.f));
  _size = {1, 1, 1};
  _cardGType = CardGType::None;
  _isCover = _isFixedCard = _isAllFixedCard = _isReverseCard = false;
}

void CardGenerator::RefreshUI() {
  UpDownImg->GetNode().SetActive(_isUpDownCard);
  if (_isUpDownCard)
    UpDownText->SetText(fmt::format("{} - {}", _upDownHeight, _upDownState != 0 ? "Up" : "Down"));
  bool badge = _isFixedCard || _isAllFixedCard || _isReverseCard;
  FixedImg->GetNode().SetActive(badge);
  // One badge serves three marks, so the first match wins: fixed, then all-fixed, then reverse. A
  // tile that is both fixed and reversed shows the fixed colour.
  if (_isFixedCard)
    FixedImg->SetColor(Rgb(0, 1, 1));
  else if (_isAllFixedCard)
    FixedImg->SetColor(Rgb(1, 0.8f, 0));
  else if (_isReverseCard)
    FixedImg->SetColor(Rgb(0.006102805f, 0, 0.3490566f));
  auto [free, covered] = TypeColours(_cardGType);
  Icon->SetColor(_isCover ? covered : free);
  // A big auto-clear tile is one layer deep, as the file stores it.
  if (_cardGType == CardGType::Container) {
    // The size is in grid cells and feeds the cover rule, while the scale changes just the look.
    // Both follow from the type on every refresh, so a tile that stops being a container returns
    // to one cell.
    _size = {3, 2, 1};
    GetNode().localScale = {2.7f, 1.85f, 1.f};
  } else if (_cardGType == CardGType::BigAutoClear) {
    _size = {2, 2, 1};
    GetNode().localScale = glm::vec3(1.85f);
  } else {
    _size = {1, 1, 1};
    GetNode().localScale = glm::vec3(1.f);
  }
  bool normal = _cardGType == CardGType::Normal;
  if (TypeIcon->GetNode().ActiveSelf() != normal) TypeIcon->GetNode().SetActive(normal);
  if (!normal) return;
  // A face number without a sprite gives an empty key, and the tile then keeps the sprite it had.
  std::string key = FaceSpriteKey(normalCardType);
  if (!key.empty()) TypeIcon->SetSprite(key);
}

BtnCardGenerator& BtnCardGenerator::Create(Node& parent) {
  Node& node = ui::Panel(parent, "Btn", 0, 0, kGridDot, {0.55f, 0.62f, 0.7f, 0.55f});
  BtnCardGenerator& b = node.Add<BtnCardGenerator>();
  b.Btn = node.Add<Button>();
  return b;
}

TargetSetItem& TargetSetItem::Create(Node& parent) {
  Node& node = ui::Panel(parent, "Goal", 0, 0, {440.f, 56.f}, {0.22f, 0.26f, 0.3f, 1.f});
  TargetSetItem& item = node.Add<TargetSetItem>();
  item.typeDrop = ui::ChoiceBox(node, "typeDrop", -120.f, 0);
  item.numTxt = ui::Field(node, "numTxt", 75.f, 0, {130.f, 46.f});
  item.removeBtn = ui::Btn(node, "removeBtn", "X", 195.f, 0, {44.f, 44.f}, ui::kRed);
  return item;
}

void TargetSetItem::Init(int i, std::function<void(TargetSetItem&)> remove) {
  SetIndex(i);
  removeAc = std::move(remove);
  // Drops the listener of an earlier Init, so that one press can't remove the row twice.
  removeBtn->onClick.Clear();
  removeBtn->onClick.Add(*this, [this] {
    if (removeAc) removeAc(*this);
  });
  typeDrop->ClearOptions();
  typeDrop->AddOptions(SetTargetTypeNames());
}

void TargetSetItem::SetIndex(int i) {
  index = i;
  GetNode().SetName(std::to_string(i));
}

// Takes a zero-based option, not a face, and -1 leaves that part untouched. SetValue(4, 6) is read
// back by GetValue as {5, 6}.
void TargetSetItem::SetValue(int option, int count) {
  if (option != -1) typeDrop->SetValue(option);
  if (count != -1) numTxt->SetValue(std::to_string(count));
}

std::pair<int, int> TargetSetItem::GetValue() const {
  ui::Whole count = ui::ReadWhole(numTxt->Value());
  return {typeDrop->value + 1, count.empty ? kEmptyCount : count.Or(0)};
}

}  // namespace tools
