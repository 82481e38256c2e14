// lumbrel-tools: the level authoring window, and its long jobs (generating,
// filtering, previews, renumbering, packaging) from the command line.
#include <CLI/CLI.hpp>
#include <optional>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>

#include "engine/core/log.h"
#include "framework/core/command_line.h"
#include "tools/base/tool_options.h"
#include "tools/base/tool_window.h"
#include "tools/generator/level_test3.h"
#include "tools/ranking/level_renamer.h"
#include "tools/ranking/rank_book.h"

namespace {

// The shortest gap between two progress lines, so a job of many short steps spends its time on the
// work and not on the terminal.
constexpr auto kProgressEvery = std::chrono::milliseconds(500);
// Atomic because a signal handler writes it while the job loop reads it. Nothing sets it back to
// false, so one Ctrl-C holds for the rest of the process.
std::atomic<bool> g_Interrupted{false};

// Does nothing but store the flag, since very little else is permitted inside a signal handler;
// RunToEnd acts on it.
void OnInterrupt(int) { g_Interrupted = true; }

// Runs a job to its end with no window; Ctrl-C stops it at its next check.
int RunToEnd(tools::LevelTest3& tool, std::unique_ptr<tools::ToolRun> run) {
  // A null run means the job was refused. This returns before the handler is installed, so SIGINT
  // keeps its previous behaviour.
  if (!run) {
    std::cerr << "lumbrel-tools: the job could not start\n";
    return 2;
  }
  std::signal(SIGINT, OnInterrupt);
  auto shown = std::chrono::steady_clock::now();
  while (true) {
    // Passes the interrupt on before each step. The loop still ends only when Step returns false,
    // so the job closes its own work and isn't cut off in the middle.
    if (g_Interrupted) tool.settings.StopLoop = true;
    if (!run->Step()) break;
    auto now = std::chrono::steady_clock::now();
    // Skips the printing only. Steps follow each other at once, and the pauses a job asks for
    // through Wait are not taken here.
    if (now - shown < kProgressEvery) continue;
    shown = now;
    // The carriage return rewrites the same line, and the trailing spaces cover what a slightly
    // longer earlier line left behind.
    std::cerr << "\r" << run->Progress() << "   " << std::flush;
  }
  // Printed whatever the timer says, so a job shorter than 500 ms still shows its final state.
  std::cerr << "\r" << run->Progress() << (g_Interrupted ? " (stopped)" : "") << "\n";
  // A failure outranks an interrupt: a job that failed after Ctrl-C returns 2. Otherwise a stopped
  // job returns 130, the shell convention of 128 plus SIGINT's number 2.
  if (!run->Failure().empty()) return 2;
  return g_Interrupted ? 130 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Lumbrel level tools: with no command, the authoring window"};
  tools::ToolOptions options;
  cli.add_option("--levels", options.levels, "level folder (default: assets/Levels/Test)");
  cli.add_option("--previews", options.previews, "preview folder (default: DESKTOP/LevelPreview)");
  cli.add_option("--desktop", options.desktop,
                 "folder of the editor's and ranking's files (default: the desktop)");
  cli.add_option("--new-bottom", options.newBottom,
                 "output folder of the tiling version (default: DESKTOP/NewBottom)");
  cli.add_option("--seed", options.seed, "seed of the random draws");

  tools::ToolSettings settings;
  int generator = 9;
  int levelId = 2000;
  bool free = false;
  auto* generate = cli.add_subcommand("generate", "run one generator version with no window");
  // Version 7 is not accepted here because it runs as the filter command.
  generate->add_option("--generator", generator, "the generator version: 1 to 6, 8 or 9 (the current)")
      ->check(CLI::IsMember({1, 2, 3, 4, 5, 6, 8, 9}));
  generate->add_option("--count", settings.CreateCount, "levels to produce");
  generate->add_flag("--free-count", free, "accept MinCount..MaxCount tiles instead of exactly FixedCount");
  generate->add_option("--fixed-count", settings.FixedCount, "the one tile count accepted");
  generate->add_option("--min", settings.MinCount, "lowest tile count when free");
  generate->add_option("--max", settings.MaxCount, "highest tile count when free");
  generate->add_option("--type-count", settings.TypeCount, "face kinds of the current version (0: drawn)");
  bool noProps = false;
  generate->add_flag("--no-props", noProps, "don't turn tiles above 144 into prop tiles");
  generate->add_flag("--clear-levels", settings.RemoveAllLevelFile, "empty the level folder first");
  generate->add_flag("--clear-previews", settings.RemoveAllPreviewFile, "empty the preview folder first");
  generate->add_option("--level-id", levelId, "first id of the current version's files");

  auto* filter = cli.add_subcommand("filter", "copy the levels of Other_120 that fit into Filter");
  auto* classify = cli.add_subcommand("classify", "split the levels of Other by tile count");
  auto* previews = cli.add_subcommand("previews", "draw a preview picture of each level of the level folder");
  std::string folder, offset;
  auto* renumber = cli.add_subcommand("renumber", "shift the numbers of level_N.txt files of a folder");
  renumber->add_option("folder", folder, "the folder")->required();
  renumber->add_option("offset", offset, "a whole number, may be negative")->required();
  std::string date;
  auto* package = cli.add_subcommand("package", "format and package the ranking folder's master table");
  package->add_option("--date", date, "the dated folder's name, yyMMdd (default: today)");
  command_line::AddVersion(cli);
  // A value from Parse ends the program with that exit code; with none the run goes on.
  if (std::optional<int> code = command_line::Parse(cli, argc, argv)) return *code;

  // Must follow parsing and come before the folders are used. The preview and NewBottom defaults
  // derive from the desktop, so --desktop /tmp/d alone also moves previews to /tmp/d/LevelPreview.
  options.Complete();
  tools::LevelTest3 tool({options.levels, options.previews}, options.seed);
  tool.NewBottomPath = options.newBottom;
  // A subcommand tests true when it was given. The checks run in this order and each returns, so
  // the first match decides.
  if (*generate) {
    // Both flags are worded as the opposite of their setting, hence the negations. The settings
    // reach the tool only for this command; the other jobs keep the tool's own.
    settings.Fixed = !free;
    settings.AddPropsSize = !noProps;
    tool.settings = settings;
    tool.levelId = levelId;
    return RunToEnd(tool, tool.StartVersion(generator));
  }
  if (*filter) return RunToEnd(tool, tool.V7());
  if (*classify) return RunToEnd(tool, tool.Classification());
  if (*previews) return RunToEnd(tool, tool.CaptureTask());
  if (*renumber) {
    tools::LevelRenamer renamer;
    renamer.folderPath = folder;
    int moved = renamer.RenameLevelNameOfFolder(offset);
    std::cerr << moved << " files renamed\n";
    // The count is printed even after an error; only lastError decides the exit code.
    return renamer.lastError.empty() ? 0 : 2;
  }
  if (*package) {
    // Separates two outcomes: a step that returns false exits with 2, while steps that succeed but
    // reported an error along the way exit with 1.
    bool failed = false;
    tools::RankBook book(options.desktop / "RankLevel", [&](const std::string& m) {
      logging::Error("{}", m);
      failed = true;
    });
    book.date = date;
    // Writing is not tried when reading fails.
    if (!book.ReadRankLevelConfig() || !book.WriteRankLevelConfig(false)) return 2;
    std::cerr << "packaged into " << book.PackageFolder().string() << "\n";
    return failed ? 1 : 0;
  }
  return tools::RunToolWindow(options);
}
