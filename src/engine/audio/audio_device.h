#pragma once
// The game's one sound output: a music stream, looping ambience on channels of its own, and short
// effects over a pool of mixer channels, with loaded clips cached for the whole run. The app owns a
// single instance; it knows clips only by file path and nothing of the game.
// Without a sound device it runs silently: every call behaves the same and still reaches the listener.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace audio {

enum class Bus { Master, Music, Effects };

// Names one playing of an effect or ambience clip; it reads false when the request was refused,
// and it stops naming anything once its channel is given to another clip.
struct PlayHandle {
  int channel = -1;
  uint64_t serial = 0;
  explicit operator bool() const { return channel >= 0; }
};

struct AudioOptions {
  int frequency = 48000;
  int effectChannels = 16;
  int ambienceChannels = 4;
  int bufferFrames = 1024;
};

class AudioDevice {
 public:
  using Listener = std::function<void(std::string_view name)>;

  explicit AudioDevice(AudioOptions options = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // False when no device could be opened and everything runs silently.
  bool IsOpen() const;

  // Loads a clip into the cache; false when the file is missing or unreadable (tried again next time).
  bool Load(const std::string& path);
  size_t CachedClips() const;
  // Whether the clip's file is there, without loading it: for music and ambience, which play
  // decoded as they go.
  bool Exists(const std::string& path) const;

  bool PlayMusic(const std::string& path, bool loop, float fadeSeconds = 0.f);
  void StopMusic(float fadeSeconds = 0.f);
  void PauseMusic();
  void ResumeMusic();
  bool IsMusicPlaying() const;
  bool IsMusicPaused() const;

  PlayHandle PlayEffect(const std::string& path, float volume = 1.f, bool loop = false);
  void Stop(PlayHandle handle);
  bool IsPlaying(PlayHandle handle) const;
  void StopAllEffects();

  // Always loops; takes a free ambience channel, else the one started longest ago.
  PlayHandle PlayAmbience(const std::string& path, float volume = 1.f);
  void StopAmbience();

  void SetVolume(Bus bus, float volume);
  float Volume(Bus bus) const;

  // The app's pause: everything holds where it is, and effects started meanwhile wait too.
  void PauseAll();
  void ResumeAll();
  bool IsPausedAll() const;

  // Called with the clip's name (its file name without folder or extension) for every clip played.
  void SetListener(Listener listener);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace audio
