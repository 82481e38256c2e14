#pragma once
// The settings dialog of the home screen: sound, music and vibration
// switches, the feedback mail, the privacy and terms pages and the version
// line; in test builds two hidden buttons, tapped ten times, open and hide
// the cheat panel.
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"

class PanelPopSettingData : public IUIData {};

class PanelPopSetting : public UIBase {
 public:
  static constexpr int kEasterEggTaps = 10;

  Ref<Text> TextTitle, TextFeedback, TextPrivacy, TextTerms, TextVersion;
  Ref<ButtonTouchEffect> BtnClose, BtnSound, BtnMusic, BtnVibraate, BtnPrivacy, BtnTerms, BtnFeedback;
  Ref<ButtonTouchEffect> BtnEasterEggShow, BtnEasterEggHide;
  Ref<Image> ImgSound, ImgMusic, ImgVibraate;
  std::string SprSoundOn, SprSoundOff, SprMusicOn, SprMusicOff, SprVibraateOn, SprVibraateOff;

  void Build(Node& root) override;

 protected:
  void OnInit(const IUIData* data) override;
  void OnShowComplete() override;

 private:
  void InitUI();
  void InitEvent();
  void OnBtnSoundClick();
  void OnBtnMusicClick();
  void OnBtnVibrateClick();
  void OnBtnEasterEggShowClick();
  void OnBtnEasterEggHideClick();
  void RefreshSoundUI();
  void RefreshMusicUI();
  void RefreshVibrateUI();

  bool _soundOn = true, _musicOn = true, _vibrateOn = true;
  int _gameCheatShowEggNum = 0, _gameCheatHideEggNum = 0;
  bool m_Wired = false;
};
