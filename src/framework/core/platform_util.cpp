#include "framework/core/platform_util.h"

#include "engine/ui/pointer_input.h"

bool PlatformUtil::IsNeedScreenFit(glm::ivec2 screen) {
  if (screen.x <= 0) return false;
  return static_cast<float>(screen.y) / static_cast<float>(screen.x) >= kTallScreenRatio;
}

bool PlatformUtil::IsNeedScreenFit() { return IsNeedScreenFit(input::ScreenSize()); }
