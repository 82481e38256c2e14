#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/loop_stream.h"
#include "engine/core/log.h"

namespace audio {
namespace {

constexpr int kChannelCount = 2;
constexpr int kPlayForever = -1;
// The silent loop under a streamed channel: short, since its samples are only
// written over.
constexpr size_t kSilenceBytes = 4096;

// The sound system's own library writes each failure of its search for a
// device straight to the terminal, several lines a start on a machine with no
// sound; the reason reaches the game anyway, which says it once. Its error
// handler is process-wide, so muting it here mutes it for the mixer's use.
void IgnoreSoundSystemError(const char*, int, const char*, int, const char*, ...) {}

void MuteSoundSystemLibrary() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!library) return;
  if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
    set(IgnoreSoundSystemError);
}

void SaySoundIsOff(const char* reason) { logging::Warn("sound is off: no sound device ({})", reason); }

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicFree {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

int Millis(float seconds) { return static_cast<int>(std::max(0.f, seconds) * 1000.f + 0.5f); }
int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}
std::string ClipName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

enum class MusicState { Stopped, Playing, Paused };

// The mixer's effect hooks for a streamed channel: it hands over the channel's
// samples to write, and lets go of the stream when the channel stops.
void FillFromStream(int, void* samples, int bytes, void* stream) {
  static_cast<LoopStream*>(stream)->Fill(static_cast<uint8_t*>(samples), bytes);
}
void FreeStream(int, void* stream) {
  const std::unique_ptr<LoopStream> owned(static_cast<LoopStream*>(stream));
}

struct Channel {
  uint64_t serial = 0;  // which playing owns the channel; 0 before the first
  float volume = 1.f;
  bool silentLoop = false;  // a loop that counts as sounding while no device is open
};

}  // namespace

struct AudioDevice::Impl {
  AudioOptions options;
  bool open = false;
  bool appPaused = false;
  Listener listener;
  std::array<float, 3> volumes{1.f, 1.f, 1.f};
  std::unordered_map<std::string, ChunkPtr> chunks;
  std::unordered_map<std::string, MusicPtr> musics;
  std::vector<uint8_t> silenceBytes = std::vector<uint8_t>(kSilenceBytes, 0);
  ChunkPtr silence;  // looped under each streamed channel
  OutputFormat output;
  std::unordered_set<std::string> silentClips;  // files known to exist, when no device is open
  std::vector<Channel> channels;                // the effect channels, then the ambience ones
  uint64_t nextSerial = 1;
  MusicState music = MusicState::Stopped;

  bool Open() {
    MuteSoundSystemLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      SaySoundIsOff(SDL_GetError());
      return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, kChannelCount, options.bufferFrames) != 0) {
      SaySoundIsOff(Mix_GetError());
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(static_cast<int>(channels.size()));
    int channelCount = kChannelCount;
    Mix_QuerySpec(&output.frequency, &output.format, &channelCount);
    output.channels = channelCount;
    std::fill(silenceBytes.begin(), silenceBytes.end(), output.format == AUDIO_U8 ? 0x80 : 0);
    silence.reset(Mix_QuickLoad_RAW(silenceBytes.data(), static_cast<Uint32>(silenceBytes.size())));
    return true;
  }

  void Close() {
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    silence.reset();
    chunks.clear();
    musics.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
  }

  float BusVolume(audio::Bus bus) const { return volumes[static_cast<size_t>(bus)]; }

  void Notify(const std::string& path) {
    if (!listener) return;
    logging::Guard("audio listener", [&] { listener(ClipName(path)); });
  }

  bool KnownSilently(const std::string& path) {
    if (silentClips.contains(path)) return true;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    silentClips.insert(path);
    return true;
  }

  Mix_Chunk* Chunk(const std::string& path) {
    if (auto found = chunks.find(path); found != chunks.end()) return found->second.get();
    ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) return nullptr;
    return chunks.emplace(path, std::move(chunk)).first->second.get();
  }

  Mix_Music* Music(const std::string& path) {
    if (auto found = musics.find(path); found != musics.end()) return found->second.get();
    MusicPtr track(Mix_LoadMUS(path.c_str()));
    if (!track) return nullptr;
    return musics.emplace(path, std::move(track)).first->second.get();
  }

  bool Busy(int index) const { return open ? Mix_Playing(index) != 0 : channels[index].silentLoop; }

  // A free channel of the range, else the one whose clip started longest ago.
  int PickChannel(int first, int count) const {
    int oldest = first;
    for (int index = first; index < first + count; ++index) {
      if (!Busy(index)) return index;
      if (channels[index].serial < channels[oldest].serial) oldest = index;
    }
    return oldest;
  }

  void ApplyVolume(int index) {
    if (open)
      Mix_Volume(index,
                 MixerVolume(BusVolume(Bus::Master) * BusVolume(Bus::Effects) * channels[index].volume));
  }

  void ApplyMusicVolume() {
    if (open) Mix_VolumeMusic(MixerVolume(BusVolume(Bus::Master) * BusVolume(Bus::Music)));
  }

  // A long loop is decoded as it plays rather than kept decoded whole; a clip
  // that can't be streamed is played from the cache instead.
  PlayHandle Play(const std::string& path, int first, int count, float volume, bool loop,
                  bool streamed = false) {
    Mix_Chunk* chunk = nullptr;
    std::unique_ptr<LoopStream> stream;
    if (open && streamed && loop && silence) stream = LoopStream::Open(path, output);
    if (stream) {
      chunk = silence.get();
    } else if (open ? !(chunk = Chunk(path)) : !KnownSilently(path)) {
      return {};
    }
    const int index = PickChannel(first, count);
    Channel& channel = channels[index];
    channel = {.serial = nextSerial++, .volume = volume, .silentLoop = !open && loop};
    if (open) {
      Mix_HaltChannel(index);
      // An earlier stream goes with its hooks, so that no clip played here later is written over.
      Mix_UnregisterAllEffects(index);
      ApplyVolume(index);
      if (stream) {
        // The mixer owns the stream from here on, and frees it when the channel stops.
        LoopStream* handedOver = stream.release();
        if (Mix_RegisterEffect(index, FillFromStream, FreeStream, handedOver) == 0)
          FreeStream(index, handedOver);
      }
      if (Mix_PlayChannel(index, chunk, loop ? kPlayForever : 0) < 0) {
        Mix_UnregisterAllEffects(index);
        logging::Warn("audio: cannot play {} ({})", path, Mix_GetError());
        return {};
      }
      if (appPaused) Mix_Pause(index);
    }
    Notify(path);
    return {.channel = index, .serial = channel.serial};
  }

  bool Owns(PlayHandle handle) const {
    return handle && handle.channel < static_cast<int>(channels.size()) &&
           channels[handle.channel].serial == handle.serial;
  }

  void Halt(int index) {
    channels[index].silentLoop = false;
    if (open) Mix_HaltChannel(index);
  }
};

AudioDevice::AudioDevice(AudioOptions options) : m_Impl(std::make_unique<Impl>()) {
  options.effectChannels = std::max(1, options.effectChannels);
  options.ambienceChannels = std::max(1, options.ambienceChannels);
  m_Impl->options = options;
  m_Impl->channels.resize(static_cast<size_t>(options.effectChannels + options.ambienceChannels));
  m_Impl->open = m_Impl->Open();
  m_Impl->ApplyMusicVolume();
}

AudioDevice::~AudioDevice() { m_Impl->Close(); }

bool AudioDevice::IsOpen() const { return m_Impl->open; }

bool AudioDevice::Load(const std::string& path) {
  return m_Impl->open ? m_Impl->Chunk(path) != nullptr : m_Impl->KnownSilently(path);
}

bool AudioDevice::Exists(const std::string& path) const {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

size_t AudioDevice::CachedClips() const {
  return m_Impl->open ? m_Impl->chunks.size() + m_Impl->musics.size() : m_Impl->silentClips.size();
}

bool AudioDevice::PlayMusic(const std::string& path, bool loop, float fadeSeconds) {
  Impl& impl = *m_Impl;
  if (impl.open) {
    Mix_Music* track = impl.Music(path);
    if (!track) return false;
    const int loops = loop ? kPlayForever : 1;
    const int result =
        fadeSeconds > 0.f ? Mix_FadeInMusic(track, loops, Millis(fadeSeconds)) : Mix_PlayMusic(track, loops);
    if (result != 0) {
      logging::Warn("audio: cannot play music {} ({})", path, Mix_GetError());
      return false;
    }
    if (impl.appPaused) Mix_PauseMusic();
  } else if (!impl.KnownSilently(path)) {
    return false;
  }
  impl.music = MusicState::Playing;
  impl.Notify(path);
  return true;
}

void AudioDevice::StopMusic(float fadeSeconds) {
  m_Impl->music = MusicState::Stopped;
  if (!m_Impl->open) return;
  if (fadeSeconds > 0.f && !m_Impl->appPaused) {
    Mix_FadeOutMusic(Millis(fadeSeconds));
  } else {
    Mix_HaltMusic();
  }
}

void AudioDevice::PauseMusic() {
  if (m_Impl->music != MusicState::Playing) return;
  m_Impl->music = MusicState::Paused;
  if (m_Impl->open) Mix_PauseMusic();
}

void AudioDevice::ResumeMusic() {
  if (m_Impl->music != MusicState::Paused) return;
  m_Impl->music = MusicState::Playing;
  if (m_Impl->open && !m_Impl->appPaused) Mix_ResumeMusic();
}

bool AudioDevice::IsMusicPlaying() const {
  // A track that was not looped ends by itself; the mixer alone knows when.
  return m_Impl->music == MusicState::Playing && (!m_Impl->open || Mix_PlayingMusic() != 0);
}

bool AudioDevice::IsMusicPaused() const { return m_Impl->music == MusicState::Paused; }

PlayHandle AudioDevice::PlayEffect(const std::string& path, float volume, bool loop) {
  return m_Impl->Play(path, 0, m_Impl->options.effectChannels, volume, loop);
}

void AudioDevice::Stop(PlayHandle handle) {
  if (m_Impl->Owns(handle)) m_Impl->Halt(handle.channel);
}

bool AudioDevice::IsPlaying(PlayHandle handle) const {
  return m_Impl->Owns(handle) && m_Impl->Busy(handle.channel);
}

void AudioDevice::StopAllEffects() {
  for (int index = 0; index < m_Impl->options.effectChannels; ++index) m_Impl->Halt(index);
}

PlayHandle AudioDevice::PlayAmbience(const std::string& path, float volume) {
  const AudioOptions& options = m_Impl->options;
  return m_Impl->Play(path, options.effectChannels, options.ambienceChannels, volume, true, true);
}

void AudioDevice::StopAmbience() {
  const AudioOptions& options = m_Impl->options;
  for (int index = options.effectChannels; index < options.effectChannels + options.ambienceChannels;
       ++index) {
    m_Impl->Halt(index);
  }
}

void AudioDevice::SetVolume(Bus bus, float volume) {
  m_Impl->volumes[static_cast<size_t>(bus)] = std::clamp(volume, 0.f, 1.f);
  m_Impl->ApplyMusicVolume();
  for (int index = 0; index < static_cast<int>(m_Impl->channels.size()); ++index) m_Impl->ApplyVolume(index);
}

float AudioDevice::Volume(Bus bus) const { return m_Impl->BusVolume(bus); }

void AudioDevice::PauseAll() {
  if (m_Impl->appPaused) return;
  m_Impl->appPaused = true;
  if (!m_Impl->open) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void AudioDevice::ResumeAll() {
  if (!m_Impl->appPaused) return;
  m_Impl->appPaused = false;
  if (!m_Impl->open) return;
  Mix_Resume(-1);
  // Music that the game itself paused stays paused.
  if (m_Impl->music == MusicState::Playing) Mix_ResumeMusic();
}

bool AudioDevice::IsPausedAll() const { return m_Impl->appPaused; }

void AudioDevice::SetListener(Listener listener) { m_Impl->listener = std::move(listener); }

}  // namespace audio
