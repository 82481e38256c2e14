// The music and the ambience loop play decoded as they go; only effects are
// decoded whole and kept.
#include "framework/media/audio_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/scene.h"
#include "framework/data/status_manager.h"

namespace {

TEST(AudioManager, MusicAndAmbienceAreStreamedAndOnlyEffectsAreKeptDecoded) {
  // The sound system's dummy device plays (silently) on every machine.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio::AudioDevice device;
  ASSERT_TRUE(device.IsOpen());
  auto scene = std::make_unique<Scene>();
  AudioManager::UseDevice(&device);
  StatusManager::SetMusic(true);
  StatusManager::SetSound(true);
  AudioManager& sounds = AudioManager::Instance();
  sounds.PlayBackgroundMusic(SoundConfig::BackgroundMusic::home_bgm);
  EXPECT_TRUE(device.IsMusicPlaying());
  EXPECT_TRUE(device.IsPlaying(sounds.PlayVoice(SoundConfig::BackgroundVoice::bg_bubble_sound_effect)));
  EXPECT_EQ(device.CachedClips(), 1u) << "the music's stream alone";
  EXPECT_TRUE(sounds.PlaySound(SoundConfig::SoundEffect::click));
  EXPECT_EQ(device.CachedClips(), 2u);
  sounds.StopVoice();
  sounds.StopBackgroundMusic();
  scene.reset();
  AudioManager::UseDevice(nullptr);
}

}  // namespace
