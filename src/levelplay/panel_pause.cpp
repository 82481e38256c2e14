/*
 * Runs the pause dialog: its switches write straight to StatusManager and redraw from it, so the
 * stored option decides what is shown. OnInit hides the game UI, wires the buttons once and leaves
 * the dialog transparent; OnShowComplete draws the switches and fades it in. Continue and Home
 * both fade it out before acting, and only Continue brings the game UI back, since Home passes on
 * to the quit dialog.
 */
#include "levelplay/panel_pause.h"

#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/startup/enter_manager.h"
#include "framework/ui/ui_manager.h"
#include "levelplay/level_theme.h"
#include "levelplay/panel_pop_quit.h"

namespace {
constexpr float kFadeSeconds = 0.3f;

// With force the click is heard even while the sound option is off.
void Click(bool force = false) {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click, std::nullopt, force);
}
void TurnSound(bool on) {
  AudioManager::Instance().PlaySound(on ? SoundConfig::SoundEffect::auto_scale_turn_on
                                        : SoundConfig::SoundEffect::auto_scale_turn_off);
}
void DrawSwitch(Image& onPicture, Image& offPicture, bool on) {
  onPicture.SetAlpha(on ? 1.f : 0.f);
  offPicture.GetNode().SetActive(!on);
}
}  // namespace

void PanelPause::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  // Missing data or data of another type gives a null here, and the defaults then stand: level 0,
  // normal look.
  const auto* open = dynamic_cast<const SettingData*>(data);
  mData = open ? *open : SettingData{};
  ShowLevelTheme(GetNode(), mData.Difficulty);
  EventManager::Instance().TriggerEvent(events::SHOW_GAME_UI, false);
  AutoZoomText->SetText("AUTO ZOOM");
  AutoHintText->SetText("AUTO HINT");
  // OnInit runs on each opening, and adding the listeners again would make one tap act twice; on a
  // switch the second call would undo the first.
  if (!m_Wired) {
    m_Wired = true;
    MusicBtn->AddListener([this] { OnClickMusicSwitch(); });
    SoundBtn->AddListener([this] { OnClickSoundSwitch(); });
    VibrateBtn->AddListener([this] { OnClickVibrateSwitch(); });
    ContinueBtn->AddListener([this] { OnClickContinueBtn(); });
    CloseBtn->AddListener([this] { OnClickContinueBtn(); });
    HomeBtn->AddListener([this] { OnClickHomeBtn(); });
    m_Exits.Add(ContinueBtn);
    m_Exits.Add(CloseBtn);
    m_Exits.Add(HomeBtn);
  }
  // Frees the exits taken in an earlier opening; without it Continue, Close and Home would stay
  // dead.
  m_Exits.Release();
  // The shown value goes in before the handler, so opening changes no option.
  AutoZoomToggle->onValueChanged.Clear();
  // Clearing also removes the handler added by the last opening, so a change is handled once.
  AutoHintToggle->onValueChanged.Clear();
  AutoZoomToggle->SetIsOn(StatusManager::AutoFit(), false);
  AutoHintToggle->SetIsOn(StatusManager::AutoHint(), false);
  AutoZoomToggle->onValueChanged.Add(*this, [this](bool on) { OnAutoSizeValueChanged(on); });
  AutoHintToggle->onValueChanged.Add(*this, [this](bool on) { OnAutoHintValueChanged(on); });
  // Stays invisible until OnShowComplete starts the fade in.
  canvasGroup->SetAlpha(0.f);
  AnalyticsHook::Send("ShowLevelPausePanel");
}

void PanelPause::OnShowComplete() {
  UIBase::OnShowComplete();
  RefreshAduioEffectUI();
  RefreshVibrateUI();
  RefreshBGMUI();
  OpenAnim();
}

void PanelPause::OnClickMusicSwitch() {
  AnalyticsHook::Send("ClickMusicBtn");
  // The new state is worked out before it is stored, and the same value then chooses between
  // starting and stopping the music.
  const bool on = !StatusManager::Music();
  StatusManager::SetMusic(on);
  RefreshBGMUI();
  if (on)
    AudioManager::Instance().PlayBackgroundMusic(EnterManager::InGame);
  else
    AudioManager::Instance().StopBackgroundMusic();
}

void PanelPause::OnClickSoundSwitch() {
  // The button clicked while sound was on; the tap that turns it on clicks too.
  if (!StatusManager::Sound()) Click(true);
  AnalyticsHook::Send("ClickAudioBtn");
  // Flipped only after the click above, whose test needs the old state. Going from off to on, the
  // forced click sounds first and then the option turns on.
  StatusManager::SetSound(!StatusManager::Sound());
  RefreshAduioEffectUI();
}

void PanelPause::OnClickVibrateSwitch() {
  // Heard even with sound off, as the sound switch is.
  if (!StatusManager::Sound()) Click(true);
  AnalyticsHook::Send("ClickVibrateBtn");
  StatusManager::SetVibrate(!StatusManager::Vibrate());
  RefreshVibrateUI();
}

void PanelPause::OnAutoSizeValueChanged(bool value) {
  StatusManager::SetAutoFit(value);
  TurnSound(value);
}

void PanelPause::OnAutoHintValueChanged(bool value) {
  // The option is stored before the event goes out, so a listener that reads StatusManager finds
  // the new value.
  StatusManager::SetAutoHint(value);
  TurnSound(value);
  EventManager::Instance().TriggerEvent(events::AutoHintStateChange);
}

void PanelPause::OnHighlightValueChanged(bool value) {
  StatusManager::SetHighlight(value);
  TurnSound(value);
  EventManager::Instance().TriggerEvent(events::HighlightStateChange);
}

void PanelPause::OnClickContinueBtn() {
  // The first exit tapped wins. A second tap during the 0.3 second fade, on this or another exit,
  // returns here.
  if (!m_Exits.Take()) return;
  AnalyticsHook::Send("ClickPauseContinueBtn");
  HideAnim([this] {
    EventManager::Instance().TriggerEvent(events::SHOW_GAME_UI, true);
    CloseSelf();
  });
}

void PanelPause::OnClickHomeBtn() {
  if (!m_Exits.Take()) return;
  AnalyticsHook::Send("ClickPauseHomeBtn");
  // The quit dialog gets the level and its difficulty, and opens before this one closes.
  // SHOW_GAME_UI is not sent on this path.
  HideAnim([this] {
    PanelPopQuitData open;
    open.LevelId = mData.LevelId;
    open.Difficulty = mData.Difficulty;
    UIManager::Instance().ShowUI<PanelPopQuit>(open);
    CloseSelf();
  });
}

void PanelPause::RefreshBGMUI() { DrawSwitch(*BGMOn, *BGMOff, StatusManager::Music()); }
void PanelPause::RefreshAduioEffectUI() { DrawSwitch(*AudioOn, *AudioOff, StatusManager::Sound()); }
void PanelPause::RefreshVibrateUI() { DrawSwitch(*VibrateOn, *VibrateOff, StatusManager::Vibrate()); }

// The completion callback is tied to this dialog, and is left off when the caller gives none, as
// on opening.
void PanelPause::OpenAnim(std::function<void()> done) {
  auto fade = tween::Fade(*canvasGroup, 1.f, kFadeSeconds).From(0.f);
  if (done) fade.OnComplete(*this, std::move(done));
}

void PanelPause::HideAnim(std::function<void()> done) {
  auto fade = tween::Fade(*canvasGroup, 0.f, kFadeSeconds).From(1.f);
  if (done) fade.OnComplete(*this, std::move(done));
}
