// The game: a window, the boot scene, and the frame loop until the window
// closes or the player quits.
#include "app/game_boot.h"
#include "engine/host/app.h"

namespace {
// What the game gives back when it has no display or no GL to show itself on.
constexpr int kNoWindowExit = 2;
}  // namespace

int main() {
  host::App& app = host::App::Get();
  if (!app.Open({.atlasDir = AtlasDir()})) return kNoWindowExit;
  BootGame({});
  int code = app.Run();
  ShutdownGame();
  return code;
}
