/*
 * Builds the kit's smaller parts under a given parent. Place makes each node with its size and
 * position; Label and Icon add one graphic to it, and the larger builders combine these, back
 * plate first and words over it. Decorative graphics are taken out of raycasts so that they don't
 * catch taps meant for a control. The returned references are what a caller updates later; a toast
 * also carries a component that refits its pill whenever the words change.
 */
#include <algorithm>
#include <string>

#include "engine/ui/canvas_group.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/kit/stack.h"

namespace kit {

namespace {
constexpr float kLineHeightFactor = 1.35f;
constexpr float kToggleTextSize = 38.f;
constexpr float kToggleTextInset = 56.f;
constexpr float kBarTextSize = 40.f;
constexpr float kBarFillInset = 9.f;
constexpr float kBadgeTextSize = 48.f;
constexpr float kBadgeMinWidth = 104.f;
constexpr float kCounterTextSize = 52.f;
constexpr float kCounterMinTextSize = 34.f;
constexpr float kCounterIconSize = 128.f;
constexpr float kCounterAddSize = 120.f;
constexpr float kToastTextSize = 50.f;
constexpr float kToastTextWidth = 720.f;

Image& SlicedImage(Node& node, std::string_view key) {
  Image& image = node.Add<Image>(key);
  image.SetType(Image::Type::Sliced);
  return image;
}
}  // namespace

Node& Place(Node& parent, std::string_view name, float x, float y, glm::vec2 size) {
  Node& node = parent.AddChild(std::string(name));
  node.SetSize(size);
  node.SetAnchoredPosition({x, y});
  return node;
}

Text& Label(Node& parent, std::string_view text, LabelOptions o) {
  float size = std::max(o.size, look::kMinTextSize);
  glm::vec2 box = o.box;
  // Uses the size after the minimum is applied: a size of 40 gives a line box 54 high.
  if (box.y <= 0.f) box.y = size * kLineHeightFactor;
  Node& node = Place(parent, "Label", o.x, o.y, box);
  Text& label = node.Add<Text>(std::string(text), size);
  label.SetColor(o.color);
  label.SetAlignment(o.align);
  label.SetWrap(o.wrap);
  label.raycastTarget = false;
  if (o.outline) {
    // Title-sized type gets the title's own edge width. The shadow shares the edge's colour and
    // comes only with the outline.
    label.SetOutline(o.outlineColor, size >= look::kTitleSize ? look::kTitleOutline : look::kTextOutline);
    label.SetShadow(o.outlineColor, look::kTextShadow);
  }
  return label;
}

Image& Icon(Node& parent, std::string_view spriteKey, IconOptions o) {
  Node& node = Place(parent, "Icon", o.x, o.y, {o.size, o.size});
  Image& icon = node.Add<Image>(spriteKey);
  // The box is square, so art of another shape is fitted inside it instead of being stretched.
  icon.SetPreserveAspect(true);
  icon.raycastTarget = false;
  return icon;
}

Ref<::Toggle> Toggle(Node& parent, std::string_view name, ToggleOptions o) {
  Node& node = Place(parent, name, o.x, o.y, look::kToggleSize);
  // The off face belongs to the toggle's own node and stays shown. It keeps its raycasts, unlike
  // the on face, so that the toggle has something to tap.
  node.Add<Image>("kit/toggle_off");
  Label(node, "Off",
        {.size = kToggleTextSize,
         .color = look::Rgb(0x5A6470),
         .x = kToggleTextInset - 4.f,
         .box = {100.f, 0.f}});
  // Added after the off face and its label, so that it covers both while active.
  Node& on = Place(node, "On", 0, 0, look::kToggleSize);
  on.Add<Image>("kit/toggle_on").raycastTarget = false;
  Label(on, "On",
        {.size = kToggleTextSize,
         .color = look::kWhite,
         .outline = true,
         .outlineColor = look::ButtonOutline(Style::Green),
         .x = -kToggleTextInset,
         .box = {100.f, 0.f}});
  ::Toggle& toggle = node.Add<::Toggle>();
  toggle.transition = Selectable::Transition::None;
  toggle.checkmark = on;
  toggle.SetIsOn(o.on, false);
  // Sets the on face to match the starting state, whichever way the toggle begins.
  on.SetActive(o.on);
  return toggle;
}

BarParts Bar(Node& parent, std::string_view name, BarOptions o) {
  Node& node = Place(parent, name, o.x, o.y, {o.width, look::kBarHeight});
  SlicedImage(node, "kit/progress_back").raycastTarget = false;
  // The fill is inset on both sides: a 440 bar has a 422 fill. Progress changes the fill amount,
  // not this node's size.
  Node& fillNode =
      Place(node, "Fill", 0, 0, {o.width - 2 * kBarFillInset, look::kBarHeight - 2 * kBarFillInset});
  Image& fill = fillNode.Add<Image>("kit/progress_fill");
  fill.SetType(Image::Type::Filled);
  fill.SetFill(Image::FillMethod::Horizontal, Image::FillOrigin::Left);
  fill.SetFillAmount(o.fill);
  fill.raycastTarget = false;
  Text& text = Label(
      node, o.text,
      {.size = kBarTextSize, .color = look::kWhite, .outline = true, .box = {o.width, look::kBarHeight}});
  return {fill, text};
}

Text& Badge(Node& parent, std::string_view text, BadgeOptions o) {
  // Grows with the text: one character would need 84.8 and gets the minimum of 104, three get
  // 142.4.
  float width = std::max(kBadgeMinWidth, kBadgeTextSize * 0.6f * static_cast<float>(text.size()) + 56.f);
  Node& node = Place(parent, "Badge", o.x, o.y, {width, look::kBadgeHeight});
  SlicedImage(node, "kit/badge").raycastTarget = false;
  return Label(node, text,
               {.size = kBadgeTextSize,
                .color = look::kWhite,
                .outline = true,
                .outlineColor = look::ButtonOutline(Style::Red),
                .y = 4.f,
                .box = {width, look::kBadgeHeight}});
}

CounterParts Counter(Node& parent, std::string_view name, std::string_view text, CounterOptions o) {
  Node& node = Place(parent, name, o.x, o.y, {o.width, look::kCounterHeight});
  SlicedImage(node, "kit/counter").raycastTarget = false;
  // The icon overhangs the pill's left end: at width 380 it is centred at -170 and spans -234 to
  // -106. The label's box is then 164 wide, -82 to 82, clear of it.
  Icon(node, o.icon, {.size = kCounterIconSize, .x = -o.width / 2.f + 20.f});
  // Dark figures on the cream pill, as the panels' words are.
  Text& label = Label(node, text,
                      {.size = kCounterTextSize,
                       .color = look::kPanelText,
                       .box = {o.width - 2 * kCounterIconSize + 40.f, look::kCounterHeight},
                       .wrap = false});
  // A count or countdown stays on one line: wide digits make it smaller.
  label.SetBestFit(true, kCounterMinTextSize, kCounterTextSize);
  CounterParts parts{label, {}};
  // Leaves parts.add empty, so a caller that asked for no add button must not use it.
  if (!o.add) return parts;
  Node& add = Place(node, "BtnAdd", o.width / 2.f - 10.f, 0, {kCounterAddSize, kCounterAddSize});
  Image& face = add.Add<Image>("kit/add");
  ::Button& button = add.Add<::Button>();
  button.targetGraphic = face;
  parts.add = add.Add<ButtonTouchEffect>();
  return parts;
}

namespace {
// The toast's pill fills this share of its picture's height, the rest being
// its drop shadow (more below than above); the words keep a margin inside.
constexpr float kToastPillShare = 112.f / 150.f;
constexpr float kToastPillLift = 5.f / 150.f;
constexpr float kToastTextMargin = 14.f;

// Keeps a toast's words inside its pill: the pill grows for words that take
// more lines than it holds, and keeps its own height otherwise.
class ToastFit : public Component {
 public:
  Ref<Text> text;

  void OnFrame(float) override {
    // Refits only on a change of words. m_Fitted starts empty, so an empty toast is left as built.
    if (!text || text->GetText() == m_Fitted) return;
    m_Fitted = text->GetText();
    Node& bubble = GetNode();
    // Taken once, before the first resize, so that a short message after a long one returns to the
    // built height and not to the last grown one.
    if (m_BaseHeight <= 0.f) m_BaseHeight = bubble.RectSize().y;
    float width = text->GetNode().RectSize().x;
    float words = text->PreferredSize().y;
    // Words 200 high need 228 with margins, and the pill is only part of the picture, so the
    // picture becomes about 305 high. The text box below reverses the sum and gets 200 back.
    float height = std::max(m_BaseHeight, (words + 2.f * kToastTextMargin) / kToastPillShare);
    bubble.SetSize({bubble.RectSize().x, height});
    text->GetNode().SetSize({width, height * kToastPillShare - 2.f * kToastTextMargin});
    // Moves the words up in proportion to the picture's height, as the shadow below pushes the
    // pill above its middle: 10 units at height 300.
    text->GetNode().SetAnchoredPosition({text->GetNode().AnchoredPosition().x, height * kToastPillLift});
  }

 private:
  std::string m_Fitted;
  float m_BaseHeight = 0.f;
};
}  // namespace

ToastParts Toast(Node& parent) {
  Node& node = Place(parent, "MessageToast", 0, 0, look::kToastSize);
  SlicedImage(node, "kit/toast").raycastTarget = false;
  // The group takes the whole toast out of raycasts, so taps reach what lies under it.
  node.Add<CanvasGroup>().blocksRaycasts = false;
  Text& text =
      Label(node, "",
            {.size = kToastTextSize,
             .color = look::kToastText,
             .box = {kToastTextWidth, look::kToastSize.y * kToastPillShare - 2.f * kToastTextMargin}});
  // The fitter watches the same Text that is returned, so a caller just sets the words and the
  // pill follows on a later frame.
  node.Add<ToastFit>().text = text;
  return {text};
}

namespace {
Node& StackNode(Node& parent, std::string_view name, StackOptions o, Stack::Axis axis) {
  // Starts with no size; x and y give the middle of the stack, around which the children are laid.
  Node& node = Place(parent, name, o.x, o.y, {0.f, 0.f});
  Stack& stack = node.Add<Stack>();
  stack.axis = axis;
  stack.spacing = o.spacing;
  return node;
}
}  // namespace

Node& Row(Node& parent, std::string_view name, StackOptions o) {
  return StackNode(parent, name, o, Stack::Axis::Horizontal);
}
Node& Column(Node& parent, std::string_view name, StackOptions o) {
  return StackNode(parent, name, o, Stack::Axis::Vertical);
}

}  // namespace kit
