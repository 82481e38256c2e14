#pragma once
// Two small followers of a prototype fish: a shadow that keeps to the fish's
// world position, and a speech bubble that shows a picture over the fish for
// a while. Nothing in the game gives them a fish; a scene that does runs
// them each frame.
#include <string>

#include "aquarium/prototypes/fish_skeletons.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class FishShadow : public Component {
 public:
  Ref<FishEntity> _fishEntity;
  float _scale = 1.f;
  float _alpha = 1.f;  // not read

  // Takes `fish` as the target when it is one.
  void SetData(FishEntity* fish);
  void OnStart() override {}
  void OnFrame(float dt) override;
};

class FishSpeechBubble : public Component {
 public:
  Ref<Image> BubbleContent;
  Ref<FishEntity> Fish;
  float Duration = 0.f;  // counts down; nothing reads it

  // Shows the picture `Pic` over `FishToFollow` for `_Duration` seconds.
  void Appear(const std::string& Pic, FishEntity* FishToFollow, float _Duration);
  void OnFrame(float dt) override;
};
