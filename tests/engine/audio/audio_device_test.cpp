/*
 * Drives an audio device through effects, music, ambience, pauses and volumes, and checks its
 * handles, state queries and the names its listener hears. SDL_AUDIODRIVER picks the backend, so a
 * DriverScope must be in place before the device is built. The parameterised cases expect the same
 * answers with SDL's dummy driver and with a driver name that cannot open; the later ones cover
 * what differs, namely how a one-shot ends and what reaches standard error.
 */
#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kSounds = std::string(LUMBREL_SOURCE_ASSETS) + "/Sounds/";
const std::string kClick = kSounds + "click.ogg";
const std::string kMatch = kSounds + "match_pair.ogg";
const std::string kStar = kSounds + "level_complete_star_2.ogg";
const std::string kMusic = kSounds + "home_bgm.ogg";
const std::string kBubbles = kSounds + "bg_bubble_sound_effect.ogg";
const std::string kMissing = kSounds + "no_such_clip.ogg";

// Sets the audio driver for one test and puts the old one back.
class DriverScope {
 public:
  explicit DriverScope(const char* driver) {
    // Copied into a string before setenv, which may invalidate the pointer getenv returned. An
    // empty m_Old records that the variable was unset, so the destructor removes it rather than
    // setting it to nothing.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) m_Old = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverScope() {
    if (m_Old) {
      setenv("SDL_AUDIODRIVER", m_Old->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> m_Old;
};

// Each case runs once on the dummy device and once where no device can be opened: the game must
// see the same answers either way.
class AudioDeviceTest : public testing::TestWithParam<const char*> {
 protected:
  AudioDeviceTest() : m_Driver(GetParam()), m_Device(audio::AudioOptions{.effectChannels = 3}) {
    m_Device.SetListener([this](std::string_view name) { m_Heard.emplace_back(name); });
  }

  // Declared before m_Device: members are built in order and destroyed in reverse, so the device
  // opens and closes while the variable names this driver.
  DriverScope m_Driver;
  audio::AudioDevice m_Device;
  std::vector<std::string> m_Heard;
};

TEST_P(AudioDeviceTest, PlaysBakedClipsCachesThemAndJournalsEachPlaying) {
  EXPECT_TRUE(m_Device.PlayEffect(kClick));
  EXPECT_TRUE(m_Device.PlayEffect(kClick, 0.5f));
  EXPECT_TRUE(m_Device.PlayEffect(kStar));
  // Three plays of two files: the second click must reuse the first one's clip.
  EXPECT_EQ(m_Device.CachedClips(), 2u);
  EXPECT_TRUE(m_Device.PlayMusic(kMusic, true, 1.f));
  EXPECT_TRUE(m_Device.PlayAmbience(kBubbles));
  EXPECT_EQ(m_Heard, (std::vector<std::string>{"click", "click", "level_complete_star_2", "home_bgm",
                                               "bg_bubble_sound_effect"}));
}

TEST_P(AudioDeviceTest, MissingClipIsRefusedSilentlyAndTriedAgain) {
  EXPECT_FALSE(m_Device.PlayEffect(kMissing));
  EXPECT_FALSE(m_Device.PlayAmbience(kMissing));
  EXPECT_FALSE(m_Device.PlayMusic(kMissing, true));
  EXPECT_FALSE(m_Device.Load(kMissing));
  EXPECT_FALSE(m_Device.IsMusicPlaying());
  EXPECT_TRUE(m_Heard.empty());
  EXPECT_EQ(m_Device.CachedClips(), 0u);
  EXPECT_TRUE(m_Device.Load(kClick));
  EXPECT_EQ(m_Device.CachedClips(), 1u);
}

TEST_P(AudioDeviceTest, FullPoolTakesTheOldestChannelAndItsOldHandleLetsGo) {
  // Looped, since a one-shot without a device is over at once and would leave its channel free.
  // Three of these fill the pool set by effectChannels.
  audio::PlayHandle first = m_Device.PlayEffect(kMatch, 1.f, true);
  audio::PlayHandle second = m_Device.PlayEffect(kMatch, 1.f, true);
  audio::PlayHandle third = m_Device.PlayEffect(kMatch, 1.f, true);
  audio::PlayHandle fourth = m_Device.PlayEffect(kClick, 1.f, true);
  EXPECT_EQ(fourth.channel, first.channel);
  // first and fourth carry the same channel number, so a handle must tell apart successive plays
  // on one channel.
  EXPECT_FALSE(m_Device.IsPlaying(first));
  m_Device.Stop(first);  // names nothing any more: must not cut the clip that took its channel
  for (audio::PlayHandle handle : {second, third, fourth}) EXPECT_TRUE(m_Device.IsPlaying(handle));
  m_Device.Stop(second);
  EXPECT_FALSE(m_Device.IsPlaying(second));
  EXPECT_EQ(m_Device.PlayEffect(kClick, 1.f, true).channel, second.channel);  // a free one before the oldest
  m_Device.StopAllEffects();
  EXPECT_FALSE(m_Device.IsPlaying(fourth));
}

TEST_P(AudioDeviceTest, AmbienceLoopsOnItsOwnChannels) {
  audio::PlayHandle effect = m_Device.PlayEffect(kMatch, 1.f, true);
  audio::PlayHandle one = m_Device.PlayAmbience(kBubbles);
  audio::PlayHandle two = m_Device.PlayAmbience(kBubbles, 0.5f);
  EXPECT_NE(one.channel, two.channel);
  // Effects hold channels 0 to 2 here, so ambience starts at 3 and a full effect pool does not
  // take its channel.
  EXPECT_GE(one.channel, 3);
  EXPECT_TRUE(m_Device.IsPlaying(one));
  EXPECT_TRUE(m_Device.IsPlaying(two));
  m_Device.StopAllEffects();
  EXPECT_TRUE(m_Device.IsPlaying(one));
  EXPECT_FALSE(m_Device.IsPlaying(effect));
  m_Device.StopAmbience();
  EXPECT_FALSE(m_Device.IsPlaying(one));
  EXPECT_FALSE(m_Device.IsPlaying(two));
}

TEST_P(AudioDeviceTest, AppPauseKeepsTheGamesOwnMusicPause) {
  ASSERT_TRUE(m_Device.PlayMusic(kMusic, true));
  EXPECT_TRUE(m_Device.IsMusicPlaying());
  // Two pauses overlap: ResumeAll lifts only its own, so the music stays paused until ResumeMusic.
  m_Device.PauseMusic();
  m_Device.PauseAll();
  m_Device.ResumeAll();
  EXPECT_TRUE(m_Device.IsMusicPaused());
  EXPECT_FALSE(m_Device.IsMusicPlaying());
  m_Device.ResumeMusic();
  EXPECT_TRUE(m_Device.IsMusicPlaying());

  m_Device.PauseAll();
  EXPECT_TRUE(m_Device.IsPausedAll());
  EXPECT_TRUE(m_Device.PlayEffect(kClick));  // accepted, and held until the app comes back
  m_Device.ResumeAll();
  EXPECT_FALSE(m_Device.IsPausedAll());
  EXPECT_TRUE(m_Device.IsMusicPlaying());
  m_Device.StopMusic(0.5f);
  EXPECT_FALSE(m_Device.IsMusicPlaying());
  m_Device.ResumeMusic();  // a stopped track does not come back by resuming
  EXPECT_FALSE(m_Device.IsMusicPlaying());
}

TEST_P(AudioDeviceTest, VolumesAreClampedPerBus) {
  m_Device.SetVolume(audio::Bus::Music, 0.25f);
  m_Device.SetVolume(audio::Bus::Effects, 3.f);
  m_Device.SetVolume(audio::Bus::Master, -1.f);
  EXPECT_FLOAT_EQ(m_Device.Volume(audio::Bus::Music), 0.25f);
  EXPECT_FLOAT_EQ(m_Device.Volume(audio::Bus::Effects), 1.f);
  EXPECT_FLOAT_EQ(m_Device.Volume(audio::Bus::Master), 0.f);
  EXPECT_TRUE(m_Device.PlayEffect(kClick));  // muted still plays, so that journals match
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioDeviceTest, testing::Values("dummy", "no-such-driver"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // gtest allows no hyphens in test names, so the driver string cannot
                           // serve as one. The first letter decides, and another driver added to
                           // the list needs a name of its own here, as names must be unique.
                           return std::string(info.param[0] == 'd' ? "Dummy" : "NoDevice");
                         });

TEST(AudioDeviceOpen, DummyDeviceOpensAndAnEffectEndsByItself) {
  DriverScope driver("dummy");
  audio::AudioDevice device;
  ASSERT_TRUE(device.IsOpen());
  audio::PlayHandle click = device.PlayEffect(kClick);
  EXPECT_TRUE(device.IsPlaying(click));
  // The clip plays out in real time, so its end is polled for; the deadline turns a clip that
  // never ends into a failure, not a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (device.IsPlaying(click) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_FALSE(device.IsPlaying(click));
}

TEST(AudioDeviceOpen, WithoutADeviceItRunsSilently) {
  DriverScope driver("no-such-driver");
  audio::AudioDevice device;
  EXPECT_FALSE(device.IsOpen());
  audio::PlayHandle click = device.PlayEffect(kClick);
  EXPECT_TRUE(click);
  EXPECT_FALSE(device.IsPlaying(click));  // a one-shot counts as over at once
}

// What a start with no sound card writes to the terminal, read back from the
// process's own standard error while the device opens.
std::string TerminalWhileOpening(const char* driver) {
  DriverScope scope(driver);
  std::FILE* capture = std::tmpfile();
  // Empties stderr's buffer first, or earlier text could land in the capture. The swap is made on
  // the descriptor so that libraries writing to standard error directly are caught too.
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  dup2(fileno(capture), STDERR_FILENO);
  {
    audio::AudioDevice device;
    EXPECT_FALSE(device.IsOpen()) << "this machine has a sound card";
  }
  // Flushed before the descriptor goes back, so text still buffered reaches the capture and not
  // the terminal.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::string text;
  // The duplicated descriptor shares the file's offset, which stands at the end after the writes.
  std::rewind(capture);
  // c is an int so that a 0xFF byte stays distinct from EOF.
  for (int c; (c = std::fgetc(capture)) != EOF;) text += static_cast<char>(c);
  std::fclose(capture);
  return text;
}

TEST(AudioDeviceOpen, WithoutASoundCardTheTerminalGetsOneLineInTheGamesWords) {
  // The sound system's own driver, which finds no card here, and a driver
  // that does not exist.
  for (const char* driver : {"alsa", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    std::string text = TerminalWhileOpening(driver);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_TRUE(text.starts_with("W sound is off: no sound device (")) << text;
  }
}

}  // namespace
