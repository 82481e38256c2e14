#pragma once
// The quit dialog that the back key opens on the home screen: close it to
// stay, or quit the game. Opened through UIManager; it takes no open-data.
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"

class PanelQuitGame : public UIBase {
 public:
  Ref<ButtonTouchEffect> CloseBtn;
  Ref<ButtonTouchEffect> QuitBtn;

  void Build(Node& root) override;

 protected:
  void OnInit(const IUIData* data) override;

 private:
  void QuitGame();
  bool m_Wired = false;
};
