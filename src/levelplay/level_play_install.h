#pragma once
// Hands level play to the start-up: the level scene's builder, the game
// manager's set-up, the first start straight into a level, and the level
// dialogs. The app calls it once before the boot.
void InstallLevelPlay();
