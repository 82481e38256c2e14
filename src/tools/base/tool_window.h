#pragma once
// The level tools' window: 1920 x 1080, landscape, on the same engine as the
// game, with the generator panel, the hand editor and the ranking tool.
#include "tools/base/tool_options.h"

namespace tools {

// Opens the window and runs it until it closes.
int RunToolWindow(const ToolOptions& options);
// Builds the tool scene in an open app (the window and the driver).
bool BootToolScene(const ToolOptions& options);

}  // namespace tools
