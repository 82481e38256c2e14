#pragma once
// The full-screen cover between the home screen and a level: it closes over
// the screen, runs the enter callback, and opens again when the new scene
// asks for it ("PlayOutTransition"). Opened by the level-start dialog; it
// lives on the dialog layer, so it outlasts the scene change.
#include <functional>

#include "framework/ui/ui_base.h"

class ClipPlayer;

class PanelPopTransitionsAnimData : public IUIData {
 public:
  std::function<void()> EnterFinishCallBack;
  std::function<void()> QuitFinishCallBack;
};

class PanelPopTransitionsAnim : public UIBase {
 public:
  static constexpr float kInSeconds = 0.4335f;
  static constexpr float kOutSeconds = 0.3335f;
  static constexpr const char* KeyIn = "in";
  static constexpr const char* KeyOut = "out";

  // The cover's cut-out rig with the clips "in" and "out".
  Ref<ClipPlayer> TransitionsAnim;

  void Build(Node& root) override;
  bool IsTransition() const override { return true; }

 protected:
  void OnInit(const IUIData* data) override;
  void OnClose() override;

 private:
  void PlayInAnim();
  void PlayOutAnim();
  // Plays a clip of the rig; false (and logged) when it cannot.
  bool PlayClip(const char* name, int track);
  PanelPopTransitionsAnimData _data;
};
