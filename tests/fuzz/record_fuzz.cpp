// libFuzzer entry over reading stored records and writing them back.
#include "fuzz/record_fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzRecordText(data, size);
  return 0;
}
