#pragma once
// Plays the game's sounds by name: one looping music track, looping
// ambience and short effects, over sources kept in rotation. The music and
// sound switches of the player's settings decide what may play. A persistent
// singleton; it owns the audio device unless the host hands it one.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "framework/core/singleton.h"
#include "framework/media/sound_config.h"

struct EventInfo;

class AudioManager : public MonoSingleton<AudioManager> {
 public:
  static constexpr std::string_view SoundPath = "Sounds/";
  static constexpr int MaxEffectAudioNum = 15;
  static constexpr int MaxVoiceAudioNum = 4;

  // The host's device (with its journal listener); set before first use.
  static void UseDevice(audio::AudioDevice* device);
  audio::AudioDevice& Device() { return *m_Device; }

  void PlayBackgroundMusic(bool inLevel = false);
  void PlayBackgroundMusic(SoundConfig::BackgroundMusic music);
  void PlayBackgroundMusic(const std::string& clipName, bool delay);
  void StopBackgroundMusic();
  void PauseBackgroundMusic();
  void ResumeBackgroundMusic();

  audio::PlayHandle PlayVoice(SoundConfig::BackgroundVoice voice);
  void StopVoice();
  audio::PlayHandle PlaySound(SoundConfig::SoundEffect effect, std::optional<std::string_view> suffix = {},
                              bool force = false, bool loop = false);
  void StopAllSound();
  // Listener forms of the app's pause and resume, for a bus event that
  // would carry them; nothing registers them.
  void SetAudioPlay(const EventInfo&) { ResumeBackgroundMusic(); }
  void SetAudioPause(const EventInfo&) { OnAppPause(true); }

  const std::optional<std::string>& SelectedMusic() const { return m_CurSelectBackgroundName; }
  int CurrentEffectIndex() const { return m_CurrentIndex; }

  void OnAppPause(bool paused) override;

 protected:
  void OnInit() override;

 private:
  // The clip's file, or empty when it does not exist (asked again next time).
  std::string GetAudioClip(std::string_view name);
  // A clip that the device streams (music, ambience) is only looked for: decoding it whole here
  // would keep megabytes of it for nothing.
  std::string GetStreamedClip(std::string_view name);

  std::unique_ptr<audio::AudioDevice> m_OwnDevice;
  audio::AudioDevice* m_Device = nullptr;
  std::array<audio::PlayHandle, MaxEffectAudioNum> m_EffectAudioSourceList{};
  std::array<audio::PlayHandle, MaxVoiceAudioNum> m_VoiceAudioSourceList{};
  int m_CurrentIndex = 0;
  int m_CurrentVoiceIndex = 0;
  std::optional<std::string> m_CurSelectBackgroundName;
};
