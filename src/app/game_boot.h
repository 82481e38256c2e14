#pragma once
// Starting and stopping the game, shared by the game's own main and the test
// driver, so that both run the same code.
#include <string>

struct GameStartOptions {
  std::string dataDir;  // empty: the user's data folder
  std::string overlay;  // files that shadow the packed assets
  bool tools = false;
};

// Where the build put the baked atlases.
std::string AtlasDir();
// Opens the saved game (idempotent).
void OpenSave(const GameStartOptions& options);
// Opens the boot scene; the boot runs over the next frames.
bool BootGame(const GameStartOptions& options);
// Commits the save and tears the scene down without running game logic.
void ShutdownGame();
