#include "framework/ui/kit/kit.h"

namespace kit {

namespace {
// The button art is drawn this tall; a pill scales it down whole, so that
// its slices keep their proportions.
constexpr float kButtonArtHeight = 178.f;
}  // namespace

Node& Panel(Node& parent, std::string_view name, PanelOptions o) {
  Node& panel = Place(parent, name, o.x, o.y, o.size);
  // The frame art is drawn at full size and scaled down, rim and shadow
  // with it; the art's shadow lies outside the panel's rectangle.
  glm::vec2 shadow{2 * look::kFrameShadowSide, look::kFrameShadowTop + look::kFrameShadowBottom};
  float lift = o.scale * (look::kFrameShadowTop - look::kFrameShadowBottom) / 2.f;
  Node& art = Place(panel, "Frame", 0, lift, o.size / o.scale + shadow);
  art.localScale = glm::vec3(o.scale, o.scale, 1.f);
  Image& frame = art.Add<Image>(look::FrameSprite(o.theme));
  frame.SetType(Image::Type::Sliced);
  frame.raycastTarget = false;
  return panel;
}

Text& Pill(Node& parent, std::string_view name, std::string_view text, PillOptions o) {
  Node& pill = Place(parent, name, o.x, o.y, o.size);
  float scale = o.size.y / kButtonArtHeight;
  Node& art = Place(pill, "Face", 0, 0, o.size / scale);
  art.localScale = glm::vec3(scale, scale, 1.f);
  Image& face = art.Add<Image>(look::ButtonSprite(o.style));
  face.SetType(Image::Type::Sliced);
  face.raycastTarget = false;
  return Label(pill, text,
               {.size = o.textSize,
                .color = look::kWhite,
                .outline = true,
                .outlineColor = look::ButtonOutline(o.style),
                .y = look::kButtonLabelLift * scale,
                .box = {o.size.x - 20.f, o.size.y},
                .wrap = false});
}

}  // namespace kit
