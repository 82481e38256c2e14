/*
 * Builds the tappable controls: each places a node, gives it a face and hands both to Wire, which
 * adds the button, its pressed look and the touch effect. A button's words sit on a caption node
 * that sinks with the press; the close button has none.
 */
#include <algorithm>
#include <string>

#include "framework/ui/kit/kit.h"
#include "framework/ui/kit/press_look.h"

namespace kit {

namespace {
constexpr float kIconGap = 16.f;
constexpr float kIconFraction = 0.5f;
// Rough width of a Dosis ExtraBold glyph, to centre a label beside its icon.
constexpr float kGlyphWidthFactor = 0.52f;

Ref<ButtonTouchEffect> Wire(Node& node, Image& face, std::string_view sprite, Node* label, float sink) {
  ::Button& button = node.Add<::Button>();
  // The built-in transition is off so that it doesn't compete with PressLook over the face. Every
  // sprite passed in needs a partner named with "_pressed" at the end.
  button.transition = Selectable::Transition::None;
  button.targetGraphic = face;
  PressLook& look = node.Add<PressLook>();
  look.control = button;
  look.face = face;
  look.label = label;
  look.normalSprite = std::string(sprite);
  look.pressedSprite = std::string(sprite) + "_pressed";
  look.sink = sink;
  return node.Add<ButtonTouchEffect>();
}
}  // namespace

Ref<ButtonTouchEffect> Button(Node& parent, std::string_view name, ButtonOptions o) {
  // Raised first, so the sprite, caption and icon all follow the enlarged size.
  glm::vec2 size = glm::max(o.size, glm::vec2(look::kMinTapSize));
  Node& node = Place(parent, name, o.x, o.y, size);
  std::string_view sprite = look::ButtonSprite(o.style, size);
  Image& face = node.Add<Image>(sprite);
  face.SetType(Image::Type::Sliced);

  // The label and its icon ride together, so the pressed look sinks both.
  Node& caption = Place(node, "Caption", 0, look::kButtonLabelLift, size);
  float textSize = std::max(o.textSize, look::kMinTextSize);
  float iconSize = o.icon.empty() ? 0.f : size.y * kIconFraction;
  float textWidth = kGlyphWidthFactor * textSize * static_cast<float>(o.label.size());
  // Example: four letters at size 50 are taken as 104 wide; with a 60 icon and the gap, used is
  // 180. The icon is centred at -60 and the label at 38, so the pair spans -90 to 90.
  float used = iconSize + (iconSize > 0 ? kIconGap : 0.f) + textWidth;
  if (iconSize > 0) Icon(caption, o.icon, {.size = iconSize, .x = -used / 2.f + iconSize / 2.f});
  Label(caption, o.label,
        {.size = textSize,
         .color = look::kWhite,
         .outline = true,
         .outlineColor = look::ButtonOutline(o.style),
         .x = iconSize > 0 ? used / 2.f - textWidth / 2.f : 0.f,
         .box = {size.x - 40.f, size.y},
         .wrap = false});
  return Wire(node, face, sprite, &caption, look::kButtonPressSink);
}

Ref<ButtonTouchEffect> CloseButton(Node& parent, CloseOptions o) {
  Node& node = Place(parent, "BtnClose", o.x, o.y, look::kCloseSize);
  std::string_view sprite = look::CloseSprite(o.theme);
  Image& face = node.Add<Image>(sprite);
  return Wire(node, face, sprite, nullptr, look::kRoundPressSink);
}

}  // namespace kit
