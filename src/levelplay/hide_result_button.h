#pragma once
// Held down, it hides the result panel it is given and its own backing, so
// the board underneath shows; released, both come back. The fail dialogs
// carry one and hide it when they open; nothing gives it a panel yet.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_input.h"

class Image;
class Text;

class HideResultButton : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static constexpr const char* kTapText = "Long press  to show the game board";

  Ref<Image> Bg;
  Ref<Text> TapText;

  // The button with its backing and words, at `y` of `parent`.
  static HideResultButton& Build(Node& parent, float y);
  void SetResultUI(Node& result) { _resultUI = Ref<Node>(result); }

  void OnStart() override;
  void OnPointerDown(const PointerEvent&) override { Show(false); }
  void OnPointerUp(const PointerEvent&) override { Show(true); }

 private:
  void Show(bool show);
  Ref<Node> _resultUI;
};
