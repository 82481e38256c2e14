#pragma once
// The level scene's template: background, board, top bar with the goals and
// the clock, the power-up bar, the goal streamer, the success panel and the
// tutorial overlay, all wired to one GameController. The start-up installs
// it as the builder of the level scene.
#include "engine/scene/node.h"

void BuildLevelScene(Node& root);
