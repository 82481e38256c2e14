/*
 * Fills empty folder settings with defaults, the desktop first because the preview and NewBottom
 * folders are built on it.
 */
#include "tools/base/tool_options.h"

#include "tools/base/tool_files.h"

namespace tools {

void ToolOptions::Complete() {
  if (desktop.empty()) desktop = DesktopFolder();
  if (levels.empty()) levels = std::filesystem::path(LUMBREL_SOURCE_ASSETS) / "Levels" / "Test";
  if (previews.empty()) previews = desktop / "LevelPreview";
  if (newBottom.empty()) newBottom = desktop / "NewBottom";
}

}  // namespace tools
