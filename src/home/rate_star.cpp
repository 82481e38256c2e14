#include "home/rate_star.h"

#include "engine/scene/node.h"

void RateStar::Init(int number, std::function<void(int)> action) {
  index = number;
  enterAction = std::move(action);
}

void RateStar::UpdateUI(bool lit) {
  if (ShowObj) ShowObj->SetActive(lit);
}

void RateStar::OnPointerEnter(const PointerEvent&) { Report(); }
// A touch that lands on the star counts as entering it.
void RateStar::OnPointerDown(const PointerEvent&) { Report(); }

void RateStar::Report() {
  if (index > 0 && enterAction) enterAction(index);
}
