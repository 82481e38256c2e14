#pragma once
// The dimmed background of a dialog: a tap on it runs the close action once,
// when background taps are allowed.
#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/button.h"

class DialogMask : public Component {
 public:
  bool EnableClickBackgroundClose = true;
  Ref<Button> BgBtn;
  std::function<void()> CloseAction;

  void OnStart() override;
  void SetEnableClick(bool enable);

 private:
  void OnClickBg();
};
