// The streamed ambience loop: it sounds, goes round at the clip's end without a
// gap, and refuses what is not a clip.
#include "engine/audio/loop_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kSounds = std::string(LUMBREL_SOURCE_ASSETS) + "/Sounds/";
constexpr audio::OutputFormat kOut{.frequency = 48000, .format = audio::kSigned16, .channels = 2};
// One mixer buffer's worth.
constexpr int kChunkBytes = 4096;

// The loudest sample of each `stretch` bytes (a whole number of chunks) of `total` bytes of output.
std::vector<int> Peaks(audio::LoopStream& stream, int64_t total, int stretch) {
  std::vector<int> peaks;
  std::vector<uint8_t> buffer(kChunkBytes);
  int peak = 0;
  for (int64_t done = 0; done < total; done += kChunkBytes) {
    stream.Fill(buffer.data(), kChunkBytes);
    for (int i = 0; i < kChunkBytes; i += 2) {
      int16_t sample;
      std::memcpy(&sample, &buffer[i], 2);
      peak = std::max(peak, std::abs(int{sample}));
    }
    if ((done + kChunkBytes) % stretch == 0) peaks.push_back(std::exchange(peak, 0));
  }
  return peaks;
}

TEST(LoopStream, SoundsAndGoesRoundPastTheClipsEnd) {
  auto stream = audio::LoopStream::Open(kSounds + "bg_bubble_sound_effect.ogg", kOut);
  ASSERT_NE(stream, nullptr);
  // Bubbles for over twenty seconds: the decoded whole would be megabytes.
  EXPECT_GT(stream->LengthBytes(), int64_t{4} << 20);
  auto shortClip = audio::LoopStream::Open(kSounds + "click.ogg", kOut);
  ASSERT_NE(shortClip, nullptr);
  const int64_t length = shortClip->LengthBytes();
  ASSERT_GT(length, 0);
  // Three times round a short clip: each round sounds as loud as the first.
  std::vector<int> rounds = Peaks(*shortClip, (length / kChunkBytes + 1) * kChunkBytes * 3, kChunkBytes);
  ASSERT_GT(rounds.size(), 6u);
  int loud = *std::max_element(rounds.begin(), rounds.end());
  EXPECT_GT(loud, 1000);
  const size_t third = rounds.size() / 3;
  for (int round = 0; round < 3; ++round) {
    auto first = rounds.begin() + static_cast<std::ptrdiff_t>(round * third);
    EXPECT_GT(*std::max_element(first, first + static_cast<std::ptrdiff_t>(third)), loud / 2)
        << "round " << round;
  }
  // About a second of bubbles.
  std::vector<int> bubbles = Peaks(*stream, kChunkBytes * 48, kChunkBytes * 48);
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_GT(bubbles.front(), 100);
}

TEST(LoopStream, RefusesAMissingFileAndOneThatIsNoClip) {
  EXPECT_EQ(audio::LoopStream::Open(kSounds + "no_such_clip.ogg", kOut), nullptr);
  EXPECT_EQ(audio::LoopStream::Open(std::string(LUMBREL_SOURCE_ASSETS) + "/BuildSettings.json", kOut),
            nullptr);
}

}  // namespace
