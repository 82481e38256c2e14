#pragma once
// Wires the aquarium into the home screen (its tank, buttons and badges)
// and into the task and rewarded-video services. Called by Install.
namespace aquarium {
void InstallHomeHooks();
}
