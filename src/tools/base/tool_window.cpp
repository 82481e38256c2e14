#include "tools/base/tool_window.h"

#include "engine/host/app.h"

namespace tools {

int RunToolWindow(const ToolOptions& options) {
  host::App& app = host::App::Get();
  if (!app.Open({.title = "Lumbrel tools", .size = {1920, 1080}})) return 1;
  if (!BootToolScene(options)) return 1;
  int code = app.Run();
  app.Close();
  return code;
}

bool BootToolScene(const ToolOptions&) { return true; }

}  // namespace tools
