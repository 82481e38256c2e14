#pragma once
// The home scene's content: the aquarium's tank behind and the home
// screen's overlay in front. The start-up calls InstallHomeScene once, before
// the first scene loads.
#include "engine/scene/node.h"

void BuildHomeScene(Node& root);
void InstallHomeScene();
