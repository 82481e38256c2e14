// The include check that CI runs, on small trees of its own: the layers'
// direction, and the switched-off features reached only through their hook.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Writes each (file, included header) under a fresh source tree and runs the
// check on it; true when the check passes.
bool TreePasses(const std::vector<std::pair<std::string, std::string>>& files) {
  const fs::path root = fs::temp_directory_path() / "lumbrel-include-rules" / "src";
  fs::remove_all(root.parent_path());
  for (const auto& [file, header] : files) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "#include \"" << header << "\"\n";
  }
  const std::string script = fs::path(LUMBREL_SOURCE_DIR).parent_path() / "scripts" / "check-includes";
  const int status = std::system(("python3 '" + script + "' '" + root.string() + "' >/dev/null").c_str());
  fs::remove_all(root.parent_path());
  return status == 0;
}
}  // namespace

TEST(IncludeRules, LayersPointUpAndIdleCodeIsReachedOnlyFromTheWiring) {
  struct Case {
    const char* what;
    std::string file, header;
    bool passes;
  };
  const std::vector<Case> cases = {
      {"a feature includes the framework", "home/a.cpp", "framework/data/level_manager.h", true},
      {"the engine includes a feature", "engine/a.cpp", "home/panel_home.h", false},
      {"the board's rules include its view", "board/model/a.cpp", "board/view/card.h", false},
      {"live code includes the idle folder", "levelplay/a.cpp", "home/dormant/quest_manager.h", false},
      {"a live header of home includes it", "home/a.h", "home/dormant/quest_manager.h", false},
      {"a tool includes it", "tools/a.cpp", "home/dormant/quest_manager.h", false},
      {"the idle folder includes itself", "home/dormant/a.cpp", "home/dormant/quest_manager.h", true},
      {"the programs' wiring installs it", "app/a.cpp", "home/dormant/quest_manager.h", true},
  };
  for (const Case& c : cases) EXPECT_EQ(TreePasses({{c.file, c.header}}), c.passes) << c.what;
}
