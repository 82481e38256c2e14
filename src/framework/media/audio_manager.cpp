/*
 * Plays music, voices and sound effects through one audio device, either lent by the host or made
 * and owned here. Names from SoundConfig become .ogg paths; a file that can't be used becomes an
 * empty string, and the play call then does nothing. Voices and effects each take turns in a fixed
 * ring of handles, so a new sound cuts off whatever still plays in its slot.
 */
#include "framework/media/audio_manager.h"

#include "framework/core/resources.h"

#include <filesystem>

#include "framework/data/status_manager.h"

namespace {
constexpr float kMusicFadeInSeconds = 5.f;

audio::AudioDevice*& HostDevice() {
  static audio::AudioDevice* device = nullptr;
  return device;
}

std::string ClipFile(std::string_view name) {
  return (Resources::AssetsRootDir() / "Sounds" / (std::string(name) + ".ogg")).string();
}
}  // namespace

// Must be called before OnInit, which reads the pointer once. The manager doesn't own a lent
// device, so it has to outlive the manager.
void AudioManager::UseDevice(audio::AudioDevice* device) { HostDevice() = device; }

void AudioManager::OnInit() {
  m_Device = HostDevice();
  if (!m_Device) {
    m_OwnDevice = std::make_unique<audio::AudioDevice>();
    m_Device = m_OwnDevice.get();
  }
}

// Loads the clip into the device, while GetStreamedClip only checks that the file exists.
std::string AudioManager::GetAudioClip(std::string_view name) {
  std::string file = ClipFile(name);
  return m_Device->Load(file) ? file : std::string{};
}

std::string AudioManager::GetStreamedClip(std::string_view name) {
  std::string file = ClipFile(name);
  return m_Device->Exists(file) ? file : std::string{};
}

void AudioManager::PlayBackgroundMusic(bool) { PlayBackgroundMusic(SoundConfig::BackgroundMusic::home_bgm); }

void AudioManager::PlayBackgroundMusic(SoundConfig::BackgroundMusic music) {
  std::string name(SoundConfig::Name(music));
  if (m_CurSelectBackgroundName == name) return;
  StopBackgroundMusic();
  // With the switch off nothing stays selected, so a later call tries again.
  if (!StatusManager::Music()) return;
  m_CurSelectBackgroundName = name;
  PlayBackgroundMusic(name, false);
}

// Neither reads the Music switch nor records the selection; the overload above does both first.
void AudioManager::PlayBackgroundMusic(const std::string& clipName, bool delay) {
  std::string file = GetStreamedClip(clipName);
  if (file.empty()) return;
  if (!delay) {
    m_Device->PlayMusic(file, true);
    return;
  }
  // Fades in from the next frame on, like a track that starts with the scene.
  Invoke(0.f, [this, file] { m_Device->PlayMusic(file, true, kMusicFadeInSeconds); });
}

void AudioManager::StopBackgroundMusic() {
  // Without this reset, asking for the same track after a stop would meet the early return in
  // PlayBackgroundMusic and stay silent.
  m_CurSelectBackgroundName.reset();
  if (m_Device->IsMusicPlaying()) m_Device->StopMusic();
}

void AudioManager::PauseBackgroundMusic() {
  if (m_Device->IsMusicPlaying()) m_Device->PauseMusic();
}

void AudioManager::ResumeBackgroundMusic() {
  if (StatusManager::Music()) m_Device->ResumeMusic();
}

audio::PlayHandle AudioManager::PlayVoice(SoundConfig::BackgroundVoice voice) {
  if (!StatusManager::Sound()) return {};
  std::string file = GetStreamedClip(SoundConfig::Name(voice));
  if (file.empty()) return {};
  // Advances only once the switch and the file have passed, so a refused call uses no slot; after
  // the last index it wraps to 0.
  m_CurrentVoiceIndex = (m_CurrentVoiceIndex + 1) % MaxVoiceAudioNum;
  audio::PlayHandle& slot = m_VoiceAudioSourceList[m_CurrentVoiceIndex];
  if (m_Device->IsPlaying(slot)) m_Device->Stop(slot);
  slot = m_Device->PlayAmbience(file);
  return slot;
}

void AudioManager::StopVoice() {
  m_Device->StopAmbience();
  m_VoiceAudioSourceList.fill({});
}

audio::PlayHandle AudioManager::PlaySound(SoundConfig::SoundEffect effect,
                                          std::optional<std::string_view> suffix, bool force, bool loop) {
  std::string name(SoundConfig::Name(effect));
  // An effect named "tap" with suffix "2" looks for "tap_2".
  if (suffix) name += "_" + std::string(*suffix);
  // force gets past the Sound switch, but a missing file still ends the call.
  if (!StatusManager::Sound() && !force) return {};
  std::string file = GetAudioClip(name);
  if (file.empty()) return {};
  m_CurrentIndex = (m_CurrentIndex + 1) % MaxEffectAudioNum;
  audio::PlayHandle& slot = m_EffectAudioSourceList[m_CurrentIndex];
  if (m_Device->IsPlaying(slot)) m_Device->Stop(slot);
  // A looping effect also holds just one slot, so it is cut off when the ring comes round to it
  // again.
  slot = m_Device->PlayEffect(file, 1.f, loop);
  return slot;
}

// Covers the effect ring only; music and voices play on.
void AudioManager::StopAllSound() {
  for (audio::PlayHandle& slot : m_EffectAudioSourceList) {
    if (m_Device->IsPlaying(slot)) m_Device->Stop(slot);
    slot = {};
  }
}

// Music is paused and can resume, while effects are stopped and don't come back on return.
void AudioManager::OnAppPause(bool paused) {
  if (!paused) {
    ResumeBackgroundMusic();
    return;
  }
  PauseBackgroundMusic();
  StopAllSound();
}
