/*
 * Compares the screen's aspect ratio with the scaler's reference and stores the side to match in
 * the scaler; a missing scaler changes nothing.
 */
#include "framework/core/screen_adapter.h"

#include "engine/scene/node.h"
#include "engine/ui/pointer_input.h"

float ScreenAdapter::MatchFor(glm::ivec2 screen, glm::vec2 reference) {
  if (screen.y <= 0 || reference.y <= 0.f) return 0.f;
  float screenRatio = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  // 1080 by 2400 gives 0.45, under the default reference's 0.5625, so the width wins.
  return screenRatio < reference.x / reference.y ? 0.f : 1.f;
}

void ScreenAdapter::AutoSetAdapt() { AutoSetAdapt(GetNode().Get<UiScaler>()); }

void ScreenAdapter::AutoSetAdapt(UiScaler* scaler) {
  if (!scaler) return;
  scaler->matchWidthOrHeight = MatchFor(input::ScreenSize(), scaler->referenceResolution);
}
