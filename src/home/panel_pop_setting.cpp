/*
 * Runs the settings dialog: each opening refills the texts and switches from the saved status, and
 * the first one also wires the buttons. A tap on a switch reads the value from StatusManager,
 * flips it, writes it back and redraws the icon; sound and music also start or stop their audio.
 * The _soundOn, _musicOn and _vibrateOn fields are copies for drawing, while the value that counts
 * is the one in StatusManager.
 */
#include "home/panel_pop_setting.h"

#include "framework/core/analytics_hook.h"
#include "framework/core/game_config.h"
#include "framework/core/pre_load_manager.h"
#include "framework/core/util_files.h"
#include "framework/data/status_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/ui_manager.h"

namespace {
// OnBtnSoundClick passes force as true, because sound is still stored as off when that click is
// played.
void Click(bool force = false) {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click, std::nullopt, force);
}
const char* TrueFalse(bool on) { return on ? "True" : "False"; }
void OpenPage(const std::string& url) {
  // The hook can be unset; a tap on a link then opens nothing.
  if (Dorvane::Util::openUrl) Dorvane::Util::openUrl(url);
}
// The off look: the same picture, greyed.
void DrawSwitch(Image& image, const std::string& on, const std::string& off, bool isOn) {
  image.SetSprite(isOn ? on : off);
  image.SetGrey(!isOn);
}
}  // namespace

void PanelPopSetting::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  InitUI();
  InitEvent();
}

void PanelPopSetting::InitUI() {
  TextTitle->SetText("Setting");
  TextFeedback->SetText("Feedback");
  TextPrivacy->SetText("Privacy");
  TextTerms->SetText("Terms");
  TextVersion->SetText("V " + StatusManager::CurrentVersion());
  // In a product build both egg buttons are inactive nodes, so neither tap count can grow.
  bool product = PreLoadManager::Instance().product;
  BtnEasterEggShow->GetNode().SetActive(!product);
  BtnEasterEggHide->GetNode().SetActive(!product);
  // The counts start over at each opening, so the ten taps must fall within one showing of the
  // dialog.
  _gameCheatShowEggNum = 0, _gameCheatHideEggNum = 0;
  _soundOn = StatusManager::Sound();
  _musicOn = StatusManager::Music();
  _vibrateOn = StatusManager::Vibrate();
  RefreshSoundUI();
  RefreshMusicUI();
  RefreshVibrateUI();
}

void PanelPopSetting::InitEvent() {
  // OnInit runs again when the dialog is reopened. A second listener on a switch would flip it
  // twice per tap, back to where it was.
  if (m_Wired) return;
  m_Wired = true;
  BtnClose->AddListener([this] {
    AnalyticsHook::Send("ClickSettingCloseBtn");
    CloseSelf();
  });
  BtnSound->AddListener([this] { OnBtnSoundClick(); });
  BtnMusic->AddListener([this] { OnBtnMusicClick(); });
  BtnVibraate->AddListener([this] { OnBtnVibrateClick(); });
  BtnFeedback->AddListener([] {
    AnalyticsHook::Send("ClickSettingFeedbackBtn");
    Dorvane::Util::SendEmail();
  });
  BtnPrivacy->AddListener([] {
    AnalyticsHook::Send("ClickSettingPrivacyBtn");
    OpenPage(GameConfig::PrivacyUrl());
  });
  BtnTerms->AddListener([] {
    AnalyticsHook::Send("ClickSettingTermsBtn");
    OpenPage(GameConfig::TermsUrl());
  });
  BtnEasterEggShow->AddListener([this] { OnBtnEasterEggShowClick(); });
  BtnEasterEggHide->AddListener([this] { OnBtnEasterEggHideClick(); });
}

void PanelPopSetting::OnShowComplete() {
  UIBase::OnShowComplete();
  AnalyticsHook::Send("ShowSettingPanel");
}

void PanelPopSetting::OnBtnSoundClick() {
  // The button clicked while sound was on; the tap that turns it on clicks too.
  if (!StatusManager::Sound()) Click(true);
  _soundOn = !StatusManager::Sound();
  StatusManager::SetSound(_soundOn);
  RefreshSoundUI();
  // The background bubble voice follows the sound switch, not the music one.
  if (_soundOn)
    AudioManager::Instance().PlayVoice(SoundConfig::BackgroundVoice::bg_bubble_sound_effect);
  else
    AudioManager::Instance().StopVoice();
  AnalyticsHook::Send("ClickAudioBtn", {{"param", TrueFalse(_soundOn)}});
}

void PanelPopSetting::OnBtnMusicClick() {
  _musicOn = !StatusManager::Music();
  StatusManager::SetMusic(_musicOn);
  if (_musicOn)
    AudioManager::Instance().PlayBackgroundMusic();
  else
    AudioManager::Instance().StopBackgroundMusic();
  RefreshMusicUI();
  AnalyticsHook::Send("ClickMusicBtn", {{"param", TrueFalse(_musicOn)}});
}

void PanelPopSetting::OnBtnVibrateClick() {
  _vibrateOn = !StatusManager::Vibrate();
  StatusManager::SetVibrate(_vibrateOn);
  RefreshVibrateUI();
  AnalyticsHook::Send("ClickVibrateBtn", {{"param", TrueFalse(_vibrateOn)}});
}

void PanelPopSetting::OnBtnEasterEggShowClick() {
  // Taps count only in test mode. With the limit at 10, taps 1 to 9 return on the next line, the
  // tenth opens the cheat panel, and later ones return here.
  if (!StatusManager::IsTestMode() || _gameCheatShowEggNum >= kEasterEggTaps) return;
  if (++_gameCheatShowEggNum < kEasterEggTaps) return;
  UIManager::Instance().ShowGameCheat();
  CloseSelf();
}

void PanelPopSetting::OnBtnEasterEggHideClick() {
  // Hiding does not ask for test mode, so it also works while that mode is off.
  if (_gameCheatHideEggNum >= kEasterEggTaps) return;
  if (++_gameCheatHideEggNum < kEasterEggTaps) return;
  UIManager::Instance().HideGameCheat();
  CloseSelf();
}

void PanelPopSetting::RefreshSoundUI() { DrawSwitch(*ImgSound, SprSoundOn, SprSoundOff, _soundOn); }
void PanelPopSetting::RefreshMusicUI() { DrawSwitch(*ImgMusic, SprMusicOn, SprMusicOff, _musicOn); }
void PanelPopSetting::RefreshVibrateUI() {
  DrawSwitch(*ImgVibraate, SprVibraateOn, SprVibraateOff, _vibrateOn);
}
