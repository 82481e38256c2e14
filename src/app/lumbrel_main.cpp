// The game: a window, the boot scene, and the frame loop until the window
// closes or the player quits.
#include <CLI/CLI.hpp>
#include <optional>

#include "app/game_boot.h"
#include "engine/host/app.h"
#include "framework/core/command_line.h"

namespace {
// What the game gives back when it has no display or no GL to show itself on.
constexpr int kNoWindowExit = 2;
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Lumbrel"};
  GameStartOptions options;
  cli.add_option("--overlay", options.overlay, "files that shadow the packed assets");
  command_line::AddVersion(cli);
  if (std::optional<int> code = command_line::Parse(cli, argc, argv)) return *code;
  host::App& app = host::App::Get();
  if (!app.Open({.atlasDir = AtlasDir()})) return kNoWindowExit;
  BootGame(options);
  int code = app.Run();
  ShutdownGame();
  return code;
}
