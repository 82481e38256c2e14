#include "levelplay/level_sound.h"

#include "engine/core/log.h"
#include "framework/media/audio_manager.h"
#include "framework/media/sound_config.h"

void PlayLevelSound(std::string_view name, bool force) {
  for (int i = 0; i < SoundConfig::kSoundEffectCount; ++i) {
    auto effect = static_cast<SoundConfig::SoundEffect>(i);
    if (SoundConfig::Name(effect) != name) continue;
    AudioManager::Instance().PlaySound(effect, std::nullopt, force);
    return;
  }
  logging::Warn("no sound effect named {}", name);
}
