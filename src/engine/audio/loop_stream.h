#pragma once
// A looping clip decoded a little at a time as the mixer asks for it, for the
// long ambience loops that would take megabytes decoded whole. The audio device
// owns one per streamed channel: the channel plays a short silent loop, and the
// stream writes the clip over its samples in the mixer's own format.
#include <cstdint>
#include <memory>
#include <string>

namespace audio {

// The mixer's signed 16-bit native-order samples, by the value the mixer gives.
inline constexpr uint16_t kSigned16 = 0x8010;

struct OutputFormat {
  int frequency = 48000;
  uint16_t format = kSigned16;
  int channels = 2;
};

class LoopStream {
 public:
  // Null when the file is missing or is not Ogg Vorbis.
  static std::unique_ptr<LoopStream> Open(const std::string& path, OutputFormat out);
  struct State;
  explicit LoopStream(std::unique_ptr<State> state);  // through Open
  ~LoopStream();
  LoopStream(const LoopStream&) = delete;
  LoopStream& operator=(const LoopStream&) = delete;

  // Writes `bytes` of output, going round to the clip's start at its end.
  void Fill(uint8_t* out, int bytes);
  // The clip's length in output bytes.
  int64_t LengthBytes() const;

 private:
  std::unique_ptr<State> m_State;
};

}  // namespace audio
