// Every program keeps the same command-line conventions: a usage error says
// what was wrong and where to look, and exits 2; --version prints the
// version and exits 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell_run.h"

namespace {

// The program's standard output and error together.
Outcome RunProgram(const std::string& program, const std::string& args) {
  return RunShell(
      "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
      "timeout 20 " +
      program + " " + args + " 2>&1 </dev/null");
}

std::string Tools() {
  return (std::filesystem::path(LUMBREL_LEVELS_PATH).parent_path() / "lumbrel-tools").string();
}

TEST(CommandLine, AUsageErrorExitsTwoAndPointsAtHelp) {
  struct Case {
    std::string program, args;
  };
  const Case cases[] = {
      {LUMBREL_GAME_PATH, "--no-such-option"}, {LUMBREL_DRIVE_PATH, ""},   // --data-dir is required
      {LUMBREL_DRIVE_PATH, "--data-dir"},      {LUMBREL_LEVELS_PATH, ""},  // a command is required
      {LUMBREL_LEVELS_PATH, "deal"},           {LUMBREL_LEVELS_PATH, "deal level.txt --count x"},
      {Tools(), "generate --generator 7"},     {Tools(), "renumber"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " " + c.args);
    Outcome outcome = RunProgram(c.program, c.args);
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_NE(outcome.output.find("--help"), std::string::npos) << outcome.output;
  }
}

TEST(CommandLine, VersionAndHelpPrintAndExitZero) {
  for (const std::string& program : {std::string(LUMBREL_GAME_PATH), std::string(LUMBREL_DRIVE_PATH),
                                     std::string(LUMBREL_LEVELS_PATH), Tools()}) {
    SCOPED_TRACE(program);
    Outcome version = RunProgram(program, "--version");
    EXPECT_EQ(version.exitCode, 0) << version.output;
    EXPECT_NE(version.output.find("1."), std::string::npos) << version.output;
    Outcome help = RunProgram(program, "--help");
    EXPECT_EQ(help.exitCode, 0) << help.output;
    EXPECT_NE(help.output.find("--version"), std::string::npos) << help.output;
  }
}

// A folder job on a folder that isn't there says so and fails, rather than
// reporting an empty run as done.
TEST(CommandLine, AToolJobOnAMissingFolderFails) {
  std::filesystem::path missing = std::filesystem::temp_directory_path() / "lumbrel-no-such-levels";
  std::filesystem::remove_all(missing);
  for (const char* job : {"classify", "filter", "previews"}) {
    SCOPED_TRACE(job);
    Outcome outcome =
        RunProgram(Tools(), "--levels " + missing.string() + " --desktop " + missing.string() + " " + job);
    EXPECT_NE(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("no folder"), std::string::npos) << outcome.output;
  }
}

}  // namespace
