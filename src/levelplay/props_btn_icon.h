#pragma once
// The icon set of one booster on its button: the picture shown once the
// booster is unlocked, and a locked picture that the button never shows.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Image;

class PropsBtnIcon : public Component {
 public:
  Ref<Image> UnlockIcon, LockIcon;

  // The set shows only when unlocked.
  void ShowIcon(bool locked);
};
