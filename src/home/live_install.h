#pragma once
// Puts the live features into the game: their managers join the boot, the
// home screen gets their entries and widgets, and level play gets the
// win-streak dialog. Called once by the scenes before the boot runs.
void InstallLiveFeatures();
