#pragma once
// The full-screen cover between the home screen and a level: it closes over
// the screen, runs the enter callback, and opens again when the new scene
// asks for it ("PlayOutTransition"). Opened by the level-start dialog; it
// lives on the dialog layer, so it outlasts the scene change.
#include <functional>

#include "framework/ui/ui_base.h"

class CanvasGroup;

class PanelPopTransitionsAnimData : public IUIData {
 public:
  std::function<void()> EnterFinishCallBack;
  std::function<void()> QuitFinishCallBack;
};

class PanelPopTransitionsAnim : public UIBase {
 public:
  static constexpr float kInSeconds = 0.4335f;
  static constexpr float kOutSeconds = 0.3335f;

  Ref<CanvasGroup> TransitionsAnim;

  void Build(Node& root) override;
  bool IsTransition() const override { return true; }

 protected:
  void OnInit(const IUIData* data) override;
  void OnClose() override;

 private:
  void PlayInAnim();
  void PlayOutAnim();
  PanelPopTransitionsAnimData _data;
};
