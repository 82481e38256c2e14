#include "app/game_boot.h"

#include <filesystem>

#include "app/scenes.h"
#include "app/standins/service_wiring.h"
#include "engine/core/log.h"
#include "engine/gfx/font_faces.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "framework/core/game_config.h"
#include "framework/core/resources.h"
#include "framework/data/save_notice.h"
#include "framework/ui/ui_manager.h"
#include "tools/base/tool_window.h"
#include "tools/cheat/game_cheat.h"

namespace {
bool g_SaveOpen = false;

// An installed game keeps its assets, baked atlases included, beside the
// executable in share/lumbrel/assets; a build reads the source tree's assets
// and the build's atlases.
std::filesystem::path InstalledAssets() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  std::filesystem::path assets = exe.parent_path().parent_path() / "share" / "lumbrel" / "assets";
  return std::filesystem::is_directory(assets / "Atlases", ec) ? assets : std::filesystem::path{};
}
}  // namespace

std::string AtlasDir() {
  std::filesystem::path installed = InstalledAssets();
  return installed.empty() ? std::string(LUMBREL_BUILD_ASSETS) + "/Atlases"
                           : (installed / "Atlases").string();
}

void OpenSave(const GameStartOptions& options) {
  if (g_SaveOpen) return;
  g_SaveOpen = true;
  std::filesystem::path installed = InstalledAssets();
  Resources::SetAssetsRoot(installed.empty() ? std::filesystem::path(LUMBREL_SOURCE_ASSETS) : installed);
  // An installed game reads its own copy of the typeface.
  if (!installed.empty()) gfx::UseFontFolder(installed / "Fonts");
  if (!options.overlay.empty()) Resources::SetOverlay(options.overlay);
  // Settings read before the folders were known are read again from them.
  BuildSettings::Reload();
  std::filesystem::path dir =
      options.dataDir.empty() ? Prefs::DefaultDataDir() : std::filesystem::path(options.dataDir);
  Prefs& prefs = Prefs::Shared();
  if (prefs.Open(dir) != Prefs::Mode::Writable) logging::Warn("saved game: {}", prefs.Problem());
  prefs.CommitAtEndOfFrame();
  // The stand-ins keep their state beside the save and answer the driver's
  // "remote", "outcome" and "journal" before the boot.
  app::WireServices(dir);
}

bool BootGame(const GameStartOptions& options) {
  OpenSave(options);
  // A driven run of the level tools keeps all their folders in its data folder.
  if (options.tools) {
    std::filesystem::path dir =
        options.dataDir.empty() ? Prefs::DefaultDataDir() : std::filesystem::path(options.dataDir);
    tools::ToolOptions tool{
        .levels = dir / "Levels" / "Test", .previews = dir / "Previews", .desktop = dir / "Desktop"};
    tool.Complete();
    return tools::BootToolScene(tool);
  }
  // The dialog manager builds the cheat panel only when the build is not a product.
  UIManager::GameCheatBuilder() = [](Node& parent) -> Node& { return tools::GameCheat::Build(parent); };
  // The boot scene's manager runs the start-up over the following frames.
  Scene::Get().Load("EnterScene", BuildEnterScene);
  SaveNotice::Watch();
  app::WireAudioJournal();
  return true;
}

void ShutdownGame() {
  Prefs::Shared().Commit();
  Scene::Get().Shutdown();
  Prefs::Shared().Close();
}
