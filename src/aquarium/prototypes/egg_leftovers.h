#pragma once
// Records and a component left from a removed egg feature; nothing reads or
// writes them. EggLevel itself lives with the assets manager.
#include <optional>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "framework/media/assets_manager.h"

struct RandomLevelEggData {
  int Version = 0;
  std::vector<EggLevel> FirstPlayRandomLevelEggList;
  std::vector<EggLevel> RandomLevelEggList;

  RandomLevelEggData() = default;
  explicit RandomLevelEggData(int version) : Version(version) {}

  // Takes the first egg off the list; none when the list is empty.
  static std::optional<EggLevel> Pop(std::vector<EggLevel>& list) {
    if (list.empty()) return std::nullopt;
    EggLevel first = list.front();
    list.erase(list.begin());
    return first;
  }
};

struct RandomLevelEggDataFunc {
  static void UpdateSelf(const RandomLevelEggData&) {}
};

struct GuideObtainEggData {
  int Step = 0;
  Ref<Node> StartHatchBtn;
};

class AnimEgg : public Component {
 public:
  Ref<ClipPlayer> EggAnimator;
  Ref<Image> EggImg;
  Ref<Node> EggMainParticle, EggOutLineParticle;
  std::vector<glm::vec2> EggJumpCurve;
};
