// The real game started where it can't be seen: it must say so in one line and
// stop, not run on unseen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell_run.h"

namespace {

// Starts the game with no display in its environment (standard output and
// error together). `timeout` ends a game that runs on regardless, which then
// fails the test by its exit code.
Outcome StartWithoutDisplay(const std::string& extraEnv) {
  std::filesystem::path home = std::filesystem::temp_directory_path() / "lumbrel-start-test";
  std::filesystem::create_directories(home / "runtime");
  Outcome outcome =
      RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=" + home.string() +
               " XDG_RUNTIME_DIR=" + (home / "runtime").string() + " SDL_AUDIODRIVER=dummy " + extraEnv +
               " timeout 20 " LUMBREL_GAME_PATH " 2>&1");
  std::filesystem::remove_all(home);
  return outcome;
}

TEST(GameStart, WithoutADisplayTheGameSaysSoInOneLineAndExitsTwo) {
  struct Case {
    const char* env;
    const char* names;  // what the line must name
  };
  for (const Case& c :
       {Case{"", "DISPLAY"}, Case{"SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=offscreen"}}) {
    SCOPED_TRACE(c.env);
    Outcome outcome = StartWithoutDisplay(c.env);
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    ASSERT_FALSE(outcome.output.empty());
    EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << "one line only:\n" << outcome.output;
    EXPECT_NE(outcome.output.find("no display"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find(c.names), std::string::npos) << outcome.output;
  }
}

}  // namespace
