// The music and the ambience loop play decoded as they go; only effects are
// decoded whole and kept.
#include "framework/media/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene.h"
#include "framework/data/status_manager.h"

namespace {

TEST(AudioManager, MusicAndAmbienceAreStreamedAndOnlyEffectsAreKeptDecoded) {
  audio::AudioDevice device;
  if (!device.IsOpen()) GTEST_SKIP() << "no sound device here";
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
