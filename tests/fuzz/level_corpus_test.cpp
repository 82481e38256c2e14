// Replays the fuzz seed corpus, so CI catches a crash or a hang that the
// fuzzer once found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/level_fuzz_target.h"

TEST(LevelFuzzCorpus, EveryInputRunsToTheEnd) {
  std::filesystem::path dir = std::filesystem::path(LUMBREL_TEST_DATA).parent_path() / "fuzz" / "corpus";
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    FuzzLevelText(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ++inputs;
  }
  EXPECT_GT(inputs, 5);
}
