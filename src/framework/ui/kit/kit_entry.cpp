#include <algorithm>

#include "framework/ui/kit/kit.h"

namespace kit {

namespace {
constexpr float kLabelHeight = 60.f;
constexpr float kLabelTextSize = 38.f;
constexpr float kLabelOverlap = 34.f;
constexpr float kLabelPadding = 48.f;
constexpr float kGlyphWidthFactor = 0.52f;
}  // namespace

EntryParts Entry(Node& parent, std::string_view name, EntryOptions o) {
  Node& node = Place(parent, name, o.x, o.y, {o.size, o.size});
  Image& face = node.Add<Image>(o.icon);
  face.SetPreserveAspect(true);
  ::Button& button = node.Add<::Button>();
  button.transition = Selectable::Transition::None;
  button.targetGraphic = face;
  EntryParts parts{node.Add<ButtonTouchEffect>(), {}};
  if (o.label.empty()) return parts;
  float width = std::max(
      o.size, kGlyphWidthFactor * kLabelTextSize * static_cast<float>(o.label.size()) + kLabelPadding);
  Node& ribbon =
      Place(node, "Label", 0, -o.size / 2.f + kLabelOverlap - kLabelHeight / 2.f, {width, kLabelHeight});
  Image& back = ribbon.Add<Image>("kit/entry_label");
  back.SetType(Image::Type::Sliced);
  back.raycastTarget = false;
  parts.label = Label(ribbon, o.label,
                      {.size = kLabelTextSize,
                       .color = look::kWhite,
                       .outline = true,
                       .box = {width - 16.f, kLabelHeight},
                       .wrap = false});
  return parts;
}

}  // namespace kit
