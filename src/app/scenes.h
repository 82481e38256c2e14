#pragma once
// The game's three scenes. The boot scene carries the boot; the home and
// level scenes hold what their features install through
// MainSceneManager::SetSceneBuilder, or until then a plain screen that says
// which scene it is.
#include "engine/scene/node.h"

// Fills the boot scene: its canvas and the boot manager.
void BuildEnterScene(Node& root);
// Gives every scene without content a placeholder.
void InstallPlaceholderScenes();
