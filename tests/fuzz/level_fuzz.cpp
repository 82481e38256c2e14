// libFuzzer entry over loading, validating, building and dealing a level.
#include "fuzz/level_fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzLevelText(data, size);
  return 0;
}
