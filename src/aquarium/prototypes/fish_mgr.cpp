/*
 * Fills the scene with fish picked at random from the templates, each one activated and listed
 * before its Init runs.
 */
#include "aquarium/prototypes/fish_mgr.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

void FishMgr::OnStart() {
  ScreenOrientation() = {.autoRotate = true,
                         .landscapeLeft = true,
                         .landscapeRight = true,
                         .portrait = false,
                         .portraitUpsideDown = false};
  for (int i = 0; i < count; ++i) AddAFish();
}

void FishMgr::AddAFish() {
  if (FishType.empty()) return logging::Warn("the fish spawner has no templates");
  // Relies on Range leaving out its upper bound: three templates give 0 to 2.
  auto& make = FishType[Random::Shared().Range(0, static_cast<int>(FishType.size()))];
  Fish& fish = make(GetNode());
  fish.GetNode().SetActive(true);
  Fishs.emplace_back(fish);
  fish.Init();
}
