#pragma once
// A ring image that a screen shows or hides on request, round one of its
// guided controls. It hears "ShowGuideCircleMask" while it lives and answers
// only the requests meant for its own kind; the scene that holds it sets the
// kind and the image.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Image;

class GuideCircleMask : public Component {
 public:
  enum class Type { HomePlay = 0, ObtainEgg = 1 };

  Type CurType = Type::HomePlay;
  Ref<::Image> Image;

  void OnCreate() override;
  void OnDestroy() override;
};

// The request of "ShowGuideCircleMask": show or hide the ring of one kind.
struct GuideCircleMaskData {
  GuideCircleMaskData(bool show, GuideCircleMask::Type type) : Show(show), Type(type) {}
  bool Show;
  GuideCircleMask::Type Type;
};
