// The game: a window, the boot scene, and the frame loop until the window
// closes or the player quits.
#include <CLI/CLI.hpp>

#include "app/game_boot.h"
#include "engine/host/app.h"

int main(int argc, char** argv) {
  CLI::App cli{"Lumbrel"};
  GameStartOptions options;
  cli.add_option("--overlay", options.overlay, "files that shadow the packed assets");
  CLI11_PARSE(cli, argc, argv);
  host::App& app = host::App::Get();
  if (!app.Open({.atlasDir = AtlasDir()})) return 1;
  BootGame(options);
  int code = app.Run();
  ShutdownGame();
  return code;
}
