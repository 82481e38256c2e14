// Replays the fuzz seed corpus, so CI catches a crash or a hang that the
// fuzzer once found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/level_fuzz_target.h"
#include "fuzz/record_fuzz_target.h"

namespace {
// Runs every file of a seed corpus through a target; gives how many ran.
template <class Target>
int Replay(const std::string& corpus, Target target) {
  std::filesystem::path dir = std::filesystem::path(LUMBREL_TEST_DATA).parent_path() / "fuzz" / corpus;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    target(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ++inputs;
  }
  return inputs;
}
}  // namespace

TEST(LevelFuzzCorpus, EveryInputRunsToTheEnd) { EXPECT_GT(Replay("corpus", FuzzLevelText), 5); }

TEST(RecordFuzzCorpus, EveryInputRunsToTheEnd) { EXPECT_GT(Replay("record_corpus", FuzzRecordText), 5); }
