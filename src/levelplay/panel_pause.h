#pragma once
// The pause screen behind the level's menu button: the sound, music and
// vibration switches, auto zoom and auto hint, Continue and Home. It keeps
// the level paused while open; Home hands over to the quit dialog. Opened by
// the level controller through the level dialogs.
#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "levelplay/exit_guard.h"

class SettingData : public IUIData {
 public:
  int LevelId = 0;
  bool Difficulty = false;
};

class PanelPause : public UIBase {
 public:
  Ref<::CanvasGroup> canvasGroup;
  Ref<ButtonTouchEffect> ContinueBtn, CloseBtn, MusicBtn, SoundBtn, VibrateBtn, HomeBtn;
  Ref<::Toggle> AutoZoomToggle, AutoHintToggle;
  Ref<Text> AutoZoomText, AutoHintText;
  // Each switch's on picture (its face, in colour) and off picture (the face
  // greyed, over it); one of the two shows. The face stays the switch's hit
  // area, so the on picture fades out rather than leaving.
  Ref<Image> BGMOn, BGMOff, AudioOn, AudioOff, VibrateOn, VibrateOff;

  void Build(Node& root) override;

  void OnClickMusicSwitch();
  void OnClickSoundSwitch();
  void OnClickVibrateSwitch();
  void OnAutoSizeValueChanged(bool value);
  void OnAutoHintValueChanged(bool value);
  void OnHighlightValueChanged(bool value);
  void OnClickContinueBtn();
  void OnClickHomeBtn();

 protected:
  void OnInit(const IUIData* data) override;
  void OnShowComplete() override;
  void OnClickBackgroundButton() override {}

 private:
  void RefreshBGMUI();
  void RefreshAduioEffectUI();
  void RefreshVibrateUI();
  void OpenAnim(std::function<void()> done = {});
  void HideAnim(std::function<void()> done = {});

  SettingData mData;
  ExitGuard m_Exits;
  bool m_Wired = false;
};
