#pragma once
// One star of the rating dialog's row of five. A finger that touches or
// slides onto it reports its number; the dialog lights the stars up to it.
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_input.h"

class RateStar : public Component, public PointerEnterHandler, public PointerDownHandler {
 public:
  Ref<Node> ShowObj;  // the lit look

  void Init(int number, std::function<void(int)> action);
  void UpdateUI(bool lit);
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent&) override {}
  void OnPointerDown(const PointerEvent& e) override;

 private:
  void Report();
  int index = 0;
  std::function<void(int)> enterAction;
};
