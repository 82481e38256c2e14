/*
 * Answers false while _closeGuide is true, whatever the stored flag says.
 */
#include "levelplay/guide_levels.h"

#include "framework/data/status_manager.h"

bool guide_levels::IsHomeObtainEggGuide() {
  return !_closeGuide && !StatusManager::HomeObtainEggGuideFinish();
}
