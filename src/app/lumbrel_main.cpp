// The game: a window, the boot scene, and the frame loop until the window
// closes or the player quits.
#include "app/game_boot.h"
#include "engine/host/app.h"

int main() {
  host::App& app = host::App::Get();
  if (!app.Open({.atlasDir = AtlasDir()})) return 1;
  BootGame({});
  int code = app.Run();
  ShutdownGame();
  return code;
}
