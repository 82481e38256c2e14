#pragma once
// The developer settings of the level tools that the command line sets:
// the folders they read and write and the seed of their random draws.
#include <cstdint>
#include <filesystem>

namespace tools {

struct ToolOptions {
  std::filesystem::path levels;     // the level folder (the resource folder Levels/Test)
  std::filesystem::path previews;   // the preview folder
  std::filesystem::path desktop;    // the editor's and the ranking tool's folders live here
  std::filesystem::path newBottom;  // where the tiling version writes
  uint64_t seed = 1;

  // Fills what was left empty with the defaults.
  void Complete();
};

}  // namespace tools
