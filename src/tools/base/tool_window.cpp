/*
 * Opens the app, points resources at the source assets, builds the scene and runs until the window
 * closes. Control then unwinds in reverse, with the scene shut down before the app is closed.
 */
#include "tools/base/tool_window.h"

#include "engine/host/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/core/resources.h"
#include "tools/base/tool_kit.h"
#include "tools/editor/panel_level_generator.h"
#include "tools/generator/level_test3_panel.h"
#include "tools/ranking/panel_rank_level.h"

namespace tools {

namespace {
constexpr glm::ivec2 kWindow{1920, 1080};
}

int RunToolWindow(const ToolOptions& options) {
  host::App& app = host::App::Get();
  if (!app.Open({.title = "Lumbrel tools",
                 .size = kWindow,
                 .atlasDir = std::string(LUMBREL_BUILD_ASSETS) + "/Atlases"}))
    return 1;
  Resources::SetAssetsRoot(LUMBREL_SOURCE_ASSETS);
  if (!BootToolScene(options)) return 1;
  int code = app.Run();
  Scene::Get().Shutdown();
  app.Close();
  return code;
}

bool BootToolScene(const ToolOptions& options) {
  // The editor and ranking folders are shared settings, set before the scene loads so that its
  // panels find them.
  EditorPaths().desktop = options.desktop;
  RankingFolder() = options.desktop / "RankLevel";
  // The builder holds its own copy of the options and doesn't depend on the caller's object.
  Scene::Get().Load("ToolScene", [options](Node& root) {
    Node& canvasNode = root.AddChild("Canvas");
    canvasNode.Add<Canvas>();
    LevelTest3Panel::Build(ui::ToolRoot(canvasNode), options);
  });
  return true;
}

}  // namespace tools
