/*
 * Turns a sound's file name into its SoundEffect by scanning the whole table, then plays it
 * through AudioManager. An unknown name is logged and otherwise ignored.
 */
#include "levelplay/level_sound.h"

#include <optional>

#include "engine/core/log.h"
#include "framework/media/audio_manager.h"
#include "framework/media/sound_config.h"

namespace {
std::optional<SoundConfig::SoundEffect> EffectNamed(std::string_view name) {
  for (int i = 0; i < SoundConfig::kSoundEffectCount; ++i) {
    auto effect = static_cast<SoundConfig::SoundEffect>(i);
    if (SoundConfig::Name(effect) == name) return effect;
  }
  logging::Warn("no sound effect named {}", name);
  return std::nullopt;
}
}  // namespace

void PlayLevelSound(std::string_view name, bool force) {
  if (auto effect = EffectNamed(name)) AudioManager::Instance().PlaySound(*effect, std::nullopt, force);
}

std::function<void()> StartLevelSound(std::string_view name) {
  auto effect = EffectNamed(name);
  if (!effect) return nullptr;
  audio::PlayHandle playing = AudioManager::Instance().PlaySound(*effect);
  if (!playing) return nullptr;
  // The closure may be called after the audio manager is gone, so it checks for the instance
  // before asking for it.
  return [playing] {
    if (AudioManager::CheckInstance()) AudioManager::Instance().Device().Stop(playing);
  };
}
