/*
 * Build wires a backing and an empty label into the button, OnStart fills in the words, and press
 * and release both go through Show.
 */
#include "levelplay/hide_result_button.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr glm::vec2 kSize{720.f, 110.f};
}  // namespace

HideResultButton& HideResultButton::Build(Node& parent, float y) {
  Node& node = kit::Place(parent, "HideResultBtn", 0, y, kSize);
  auto& button = node.Add<HideResultButton>();
  // The backing is a child, so hiding it leaves the button listening.
  Node& bg = kit::Inset(node, "Bg", {.size = kSize});
  Image& back = *bg.Get<Image>();
  back.raycastTarget = true;
  button.Bg = Ref<Image>(back);
  // A child of the backing, so Show hides the words with it.
  button.TapText = Ref<Text>(kit::Label(bg, "", {.box = kSize}));
  return button;
}

void HideResultButton::OnStart() {
  if (TapText) TapText->SetText(kTapText);
}

void HideResultButton::Show(bool show) {
  // Until SetResultUI is called this is empty, and a press toggles only the backing.
  if (_resultUI) _resultUI->SetActive(show);
  if (Bg) Bg->GetNode().SetActive(show);
}
