#include <algorithm>

#include "engine/ui/canvas.h"
#include "framework/ui/kit/kit.h"

namespace kit {

namespace {
// The ribbon rides on the frame's top edge; the close button on its corner.
constexpr float kRibbonRise = 30.f;
constexpr float kRibbonTextLift = 14.f;
constexpr float kRibbonLetterSpacing = 0.07f;
constexpr float kCloseInset = 30.f;
constexpr float kInsetSliceFloor = 100.f;
constexpr glm::vec2 kBackdropArt{1080.f, 2340.f};
// The frame art's plate corners (never larger when its borders shrink).
constexpr float kFrameCornerRadius = 56.f;
}  // namespace

Text& Ribbon(Node& parent, std::string_view text, RibbonOptions o) {
  Node& node = Place(parent, "Ribbon", o.x, o.y, {o.width, look::kRibbonSize.y});
  Image& image = node.Add<Image>(look::RibbonSprite(o.theme));
  image.SetType(Image::Type::Sliced);
  image.raycastTarget = false;
  Text& title = Label(node, text,
                      {.size = look::kTitleSize,
                       .color = look::kWhite,
                       .outline = true,
                       .outlineColor = look::RibbonOutline(o.theme),
                       .y = kRibbonTextLift,
                       .box = {o.width - 220.f, look::kRibbonSize.y},
                       .wrap = false});
  // The title's thick edge needs room between letters, or round neighbours
  // ("o" and "u") run into one shape.
  title.SetLetterSpacing(kRibbonLetterSpacing);
  return title;
}

Node& Backdrop(Node& root, BackdropOptions o) {
  root.Stretch();
  Node& node = root.AddChild("Backdrop");
  node.Stretch();
  Node& picture = node.AddChild("Picture");
  // Wide enough and tall enough for any phone: the art is drawn for 9:19.5.
  picture.SetSize(kBackdropArt * std::max(1.f, ui::CanvasSize().y / kBackdropArt.y));
  Image& image = picture.Add<Image>(o.sprite);
  image.raycastTarget = true;
  return node;
}

namespace {
// A sliced plate that takes no taps, at least as large as its slices.
Node& Plate(Node& parent, std::string_view name, const InsetOptions& o, std::string_view sprite) {
  Node& node = Place(parent, name, o.x, o.y, glm::max(o.size, glm::vec2(kInsetSliceFloor)));
  Image& image = node.Add<Image>(sprite);
  image.SetType(Image::Type::Sliced);
  image.raycastTarget = false;
  return node;
}
}  // namespace

Node& Inset(Node& parent, std::string_view name, InsetOptions o) {
  return Plate(parent, name, o, look::InsetSprite(o.theme));
}

Node& Tray(Node& parent, std::string_view name, InsetOptions o) {
  return Plate(parent, name, o, look::kTraySprite);
}

void ListEdges(Node& window, float fade) {
  auto strip = [&](std::string_view name, float anchorY, glm::vec4 color, float flip) {
    Node& node = window.AddChild(std::string(name));
    node.SetAnchors({0.f, anchorY}, {1.f, anchorY});
    node.sizeDelta = {0.f, fade};
    // Centred on its own middle, so that turning it over keeps it inside.
    node.localPosition.y = -flip * fade / 2.f;
    node.localScale.y = flip;
    Image& image = node.Add<Image>("kit/list_fade");
    image.SetColor(color);
    image.raycastTarget = false;
  };
  strip("FadeTop", 1.f, look::kFaceTop, 1.f);
  strip("FadeBottom", 0.f, look::kFaceBottom, -1.f);
}

DialogFrame Dialog(Node& root, DialogOptions o) {
  root.Stretch();
  // The backdrop dims the screen and keeps taps from what lies behind.
  Node& backdrop = root.AddChild("Backdrop");
  backdrop.Stretch();
  backdrop.Add<Image>().SetColor(look::kBackdrop);

  Node& content = Place(root, "Content", 0, 0, {o.width, o.height});
  Node& frameNode = content.AddChild("Frame");
  frameNode.Stretch();
  frameNode.sizeDelta = {2 * look::kFrameShadowSide, look::kFrameShadowTop + look::kFrameShadowBottom};
  frameNode.localPosition.y = (look::kFrameShadowTop - look::kFrameShadowBottom) / 2.f;
  Image& frame = frameNode.Add<Image>(look::FrameSprite(o.theme));
  frame.SetType(Image::Type::Sliced);
  // The plate is opaque inside its shadow, short of its rounded corners.
  frame.opaqueInset = glm::vec4(look::kFrameShadowSide, look::kFrameShadowBottom, look::kFrameShadowSide,
                                look::kFrameShadowTop) +
                      glm::vec4(kFrameCornerRadius);

  Node& body = content.AddChild("Body");
  body.Stretch();
  body.sizeDelta = {-2 * look::kFrameRimSide, -(look::kFrameRimTop + look::kFrameRimBottom)};

  DialogFrame out;
  out.content = &content;
  out.body = &body;
  if (!o.title.empty())
    out.title = &Ribbon(content, o.title, {.theme = o.theme, .y = o.height / 2.f + kRibbonRise});
  if (o.close)
    out.close = CloseButton(
        content, {.theme = o.theme, .x = o.width / 2.f - kCloseInset, .y = o.height / 2.f - kCloseInset});
  return out;
}

}  // namespace kit
