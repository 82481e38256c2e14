#pragma once
// The prototype fish's spawner: on start it turns the screen to landscape
// and makes ten fish from its templates. No shipped scene carries it, since
// it would force the game out of portrait.
#include <functional>
#include <vector>

#include "aquarium/prototypes/fish.h"

class FishMgr : public Component {
 public:
  static constexpr int count = 10;
  // Builds one fish under the given parent and gives its Fish.
  std::vector<std::function<Fish&(Node& parent)>> FishType;
  std::vector<Ref<Fish>> Fishs;

  // The screen's allowed turns; a host reads them.
  struct Orientation {
    bool autoRotate = false, landscapeLeft = false, landscapeRight = false, portrait = true,
         portraitUpsideDown = true;
  };
  static Orientation& ScreenOrientation() {
    static Orientation o;
    return o;
  }

  void OnStart() override;

 private:
  void AddAFish();
};
