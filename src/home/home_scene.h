#pragma once
// The home scene's content: the aquarium's tank behind (the aquarium
// installs its builder) and the home screen's overlay in front. The start-up
// calls InstallHomeScene once, before the first scene loads.
#include <functional>

#include "engine/scene/node.h"

// Builds the tank under the home scene's root; none: a plain lagoon.
std::function<void(Node& root)>& HomeTankBuilder();

void BuildHomeScene(Node& root);
void InstallHomeScene();
