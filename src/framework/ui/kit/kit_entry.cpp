#include <algorithm>
#include <string>

#include "framework/ui/kit/kit.h"

namespace kit {

namespace {
constexpr float kLabelHeight = 60.f;
constexpr float kLabelTextSize = 38.f;
constexpr float kLabelOverlap = 34.f;
constexpr float kLabelPadding = 48.f;
constexpr float kLabelMinTextSize = 26.f;
constexpr float kLabelTextInset = 16.f;
// The widest ribbon that keeps a side column's entry on the screen.
constexpr float kLabelMaxWidth = 210.f;

// Keeps an entry's ribbon as wide as its words, which change when a
// countdown takes the place of the name; words too long for the widest
// ribbon get smaller instead.
class EntryLabelFit : public Component {
 public:
  Ref<Text> text;
  float minWidth = 0.f;

  void OnFrame(float) override {
    if (!text || text->GetText() == m_Fitted) return;
    m_Fitted = text->GetText();
    float width = std::clamp(text->PreferredSize().x + kLabelPadding, minWidth, kLabelMaxWidth);
    GetNode().SetSize({width, kLabelHeight});
    text->GetNode().SetSize({width - kLabelTextInset, kLabelHeight});
  }

 private:
  std::string m_Fitted;
};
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
  float width = std::min(o.size, kLabelMaxWidth);
  Node& ribbon =
      Place(node, "Label", 0, -o.size / 2.f + kLabelOverlap - kLabelHeight / 2.f, {width, kLabelHeight});
  Image& back = ribbon.Add<Image>("kit/entry_label");
  back.SetType(Image::Type::Sliced);
  back.raycastTarget = false;
  parts.label = Label(ribbon, o.label,
                      {.size = kLabelTextSize,
                       .color = look::kWhite,
                       .outline = true,
                       .box = {width - kLabelTextInset, kLabelHeight},
                       .wrap = false});
  parts.label->SetBestFit(true, kLabelMinTextSize, kLabelTextSize);
  auto& fit = ribbon.Add<EntryLabelFit>();
  fit.text = parts.label;
  fit.minWidth = width;
  fit.OnFrame(0.f);
  return parts;
}

}  // namespace kit
