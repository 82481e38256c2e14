#pragma once
// The aquarium scene's asset holder: made by the tank's camera as it starts,
// it says whether the scene's areas are open (always, in this game).
#include "framework/core/singleton.h"

class SceneAssetManager : public MonoSingleton<SceneAssetManager> {
 public:
  int UnlockScene = 1;
};
