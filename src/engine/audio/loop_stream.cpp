/*
 * Decodes an Ogg Vorbis clip on demand and turns it into the mixer's sample format, looping
 * without end. Open reads the compressed file into memory and sets up a decoder and an SDL
 * converter; Fill then pushes decoded floats through the converter until it holds enough for the
 * request. Output left over stays in the converter, so the next Fill continues where the last one
 * stopped.
 */
#include "engine/audio/loop_stream.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>
#pragma clang diagnostic pop

namespace audio {
namespace {
// Frames decoded at a time: a few milliseconds, well inside one mixer buffer.
constexpr int kDecodeFrames = 1024;
// The header writes the value out to stay free of SDL; the build stops here where native order
// differs, as on big-endian machines.
static_assert(kSigned16 == AUDIO_S16SYS);
}  // namespace

struct LoopStream::State {
  // The decoder reads from this buffer without copying it, so it must stay unchanged until the
  // decoder is closed.
  std::vector<unsigned char> file;  // the compressed clip, read once
  stb_vorbis* vorbis = nullptr;
  SDL_AudioStream* convert = nullptr;  // the clip's rate and layout to the mixer's
  int channels = 0;
  uint8_t silence = 0;
  int64_t lengthBytes = 0;
  std::vector<float> decoded;

  ~State() {
    if (convert) SDL_FreeAudioStream(convert);
    if (vorbis) stb_vorbis_close(vorbis);
  }
};

LoopStream::LoopStream(std::unique_ptr<State> state) : m_State(std::move(state)) {}
LoopStream::~LoopStream() = default;

std::unique_ptr<LoopStream> LoopStream::Open(const std::string& path, OutputFormat out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  auto s = std::make_unique<State>();
  s->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  int error = 0;
  s->vorbis = stb_vorbis_open_memory(s->file.data(), static_cast<int>(s->file.size()), &error, nullptr);
  if (!s->vorbis) return nullptr;
  stb_vorbis_info info = stb_vorbis_get_info(s->vorbis);
  if (info.channels <= 0 || info.sample_rate == 0) return nullptr;
  s->channels = info.channels;
  s->convert =
      SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels), static_cast<int>(info.sample_rate),
                         out.format, static_cast<Uint8>(out.channels), out.frequency);
  if (!s->convert) return nullptr;
  s->silence = out.format == AUDIO_U8 ? 0x80 : 0;
  const int64_t frames = stb_vorbis_stream_length_in_samples(s->vorbis);
  // One second at 44100 Hz going to 48000 Hz 16-bit stereo: 44100 * 48000 / 44100 is 48000 frames,
  // times 2 channels and 2 bytes is 192000.
  s->lengthBytes = frames * out.frequency / static_cast<int64_t>(info.sample_rate) * out.channels *
                   (SDL_AUDIO_BITSIZE(out.format) / 8);
  s->decoded.resize(static_cast<size_t>(kDecodeFrames) * static_cast<size_t>(info.channels));
  return std::make_unique<LoopStream>(std::move(s));
}

int64_t LoopStream::LengthBytes() const { return m_State->lengthBytes; }

void LoopStream::Fill(uint8_t* out, int bytes) {
  State& s = *m_State;
  bool restarted = false;
  while (SDL_AudioStreamAvailable(s.convert) < bytes) {
    int frames = stb_vorbis_get_samples_float_interleaved(s.vorbis, s.channels, s.decoded.data(),
                                                          static_cast<int>(s.decoded.size()));
    if (frames <= 0) {
      // The end: round to the start, unless the clip gave nothing since the last time.
      if (restarted || !stb_vorbis_seek_start(s.vorbis)) break;
      restarted = true;
      continue;
    }
    // Samples came, so the next end may rewind again: a clip shorter than the request goes round
    // several times in one call.
    restarted = false;
    const int size = frames * s.channels * static_cast<int>(sizeof(float));
    if (SDL_AudioStreamPut(s.convert, s.decoded.data(), size) != 0) break;
  }
  // An error gives -1, taken as 0 so that the whole buffer is filled with silence below.
  const int got = std::max(0, SDL_AudioStreamGet(s.convert, out, bytes));
  if (got < bytes) std::memset(out + got, s.silence, static_cast<size_t>(bytes - got));
}

}  // namespace audio
