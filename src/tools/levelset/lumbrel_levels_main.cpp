// lumbrel-levels: checks level files, deals them with the game's own code,
// and writes the shipped level set.
#include <CLI/CLI.hpp>
#include <optional>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <type_traits>

#include "board/model/level_data.h"
#include "board/model/level_validator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/command_line.h"
#include "tools/levelset/deal_report.h"

#if __has_include("tools/levelset/level_set_builder.h")
#include "tools/levelset/level_set_builder.h"
// Lets Build compile without the builder's header; the command then reports that it is not built.
#define LUMBREL_HAS_LEVEL_SET_BUILDER 1
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kExitFault = 2;

std::optional<std::string> ReadFile(const fs::path& path) {
  // Binary mode hands the validator the bytes as they are on disk. An empty file gives an empty
  // string, not nullopt.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<fs::path> LevelFiles(const std::vector<std::string>& paths) {
  std::vector<fs::path> files;
  for (const std::string& p : paths) {
    std::error_code ec;
    // A path that doesn't exist is no directory either, so it stays in the list and Check reports
    // it as unreadable instead of dropping it silently.
    if (!fs::is_directory(p, ec)) {
      files.emplace_back(p);
      continue;
    }
    std::vector<fs::path> inside;
    // Only files directly in the folder are taken; subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(p, ec))
      if (entry.is_regular_file()) inside.push_back(entry.path());
    // Directory iteration has no set order, so sorting keeps the output stable. The order is by
    // text: level_10.txt comes before level_2.txt. Arguments keep the order they were given in.
    std::sort(inside.begin(), inside.end());
    files.insert(files.end(), inside.begin(), inside.end());
  }
  return files;
}

int Check(const std::vector<std::string>& paths) {
  int faults = 0;
  for (const fs::path& file : LevelFiles(paths)) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
      std::cout << file.string() << ": can't be read\n";
      // An unreadable file counts as a fault but doesn't stop the run, so one call reports on all
      // the files.
      ++faults;
      continue;
    }
    std::vector<LevelFault> found = LevelValidator::UnknownMembers(*text, file.string());
    for (const LevelFault& f : LevelValidator::CheckText(*text, file.string())) found.push_back(f);
    for (const LevelFault& f : found) {
      std::cout << f.Text() << "\n";
      ++faults;
    }
  }
  return faults ? kExitFault : 0;
}

// The loader gives a level the number it was asked for: level_7.txt is 7.
int LevelNumber(const fs::path& file, int fallback) {
  // The search matches anywhere in the stem, so old_level_12b.txt gives 12; a name without the
  // pattern keeps the fallback, which is the id from the file.
  static const std::regex number(R"(level_(\d+))");
  std::smatch m;
  std::string name = file.stem().string();
  if (std::regex_search(name, m, number)) return std::stoi(m[1].str());
  return fallback;
}

int Deal(const std::string& path, std::optional<uint64_t> seed, int count, std::optional<int> difficulty) {
  std::optional<std::string> text = ReadFile(path);
  if (!text) {
    std::cerr << path << ": can't be read\n";
    return kExitFault;
  }
  std::vector<LevelFault> faults;
  std::optional<GameLevel> level = LevelValidator::Read(*text, path, faults);
  // A level that parses but has faults is refused too. Messages go to standard error, which leaves
  // standard output to the report lines.
  if (!level || !faults.empty()) {
    for (const LevelFault& f : faults) std::cerr << f.Text() << "\n";
    return kExitFault;
  }
  // The number must be set before the copy below, which the boards share as const.
  level->id = LevelNumber(path, level->id);
  auto shared = std::make_shared<const GameLevel>(*level);
  // Seeded once, ahead of the loop: the deals of one run can differ, yet the same seed and count
  // repeat the whole series. To see the third deal again, ask for three.
  if (seed) Random::SeedShared(*seed);
  for (int i = 0; i < count; ++i) {
    auto start = std::chrono::steady_clock::now();
    // Each deal gets a fresh board, and building it is part of the measured time; the report line
    // is not. A count of 0 prints nothing and succeeds.
    LevelData board(shared, difficulty.value_or(shared->difficulty));
    board.CreateNewLayout(nullptr);
    auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::cout << DealReportLine(board, micros.count()) << "\n" << std::flush;
  }
  return 0;
}

int Build(const std::string& dir) {
#ifdef LUMBREL_HAS_LEVEL_SET_BUILDER
  using Result = decltype(BuildLevelSet(dir));
  // The builder's return type picks how its result becomes an exit code: void counts as success, a
  // false bool gives 2, and a number passes through unchanged. With the int version a failed build
  // therefore exits with 1, not kExitFault.
  if constexpr (std::is_void_v<Result>) {
    BuildLevelSet(dir);
    return 0;
  } else if constexpr (std::is_same_v<Result, bool>) {
    return BuildLevelSet(dir) ? 0 : kExitFault;
  } else {
    return static_cast<int>(BuildLevelSet(dir));
  }
#else
  std::cerr << "not built\n";
  return kExitFault;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks, deals and builds Lumbrel level files"};
  app.require_subcommand(1);

  std::vector<std::string> checkPaths;
  auto* check = app.add_subcommand("check", "validate level files, or folders of them");
  check->add_option("PATH", checkPaths, "level files or folders")->required();

  std::string dealFile;
  // Optional, so that a seed of 0 differs from no seed; the same holds for the difficulty, which
  // falls back to the level's own.
  std::optional<uint64_t> seed;
  int count = 1;
  std::optional<int> difficulty;
  auto* deal = app.add_subcommand("deal", "deal a level and print one JSON line a deal");
  deal->add_option("FILE", dealFile, "level file")->required();
  deal->add_option("--seed", seed, "seed of the random source");
  deal->add_option("--count", count, "number of deals")->check(CLI::NonNegativeNumber);
  deal->add_option("--difficulty", difficulty, "difficulty instead of the level's own");

  std::string buildDir;
  auto* build = app.add_subcommand("build", "write the shipped level set");
  build->add_option("DIR", buildDir, "output folder")->required();

  command_line::AddVersion(app);
  // A code from the parser ends the run here, before any command starts.
  if (std::optional<int> code = command_line::Parse(app, argc, argv)) return *code;
  logging::SetQuiet(true);
  // A subcommand tests true once it was given on the command line, and exactly one is required
  // above.
  if (*check) return Check(checkPaths);
  if (*deal) return Deal(dealFile, seed, count, difficulty);
  if (*build) return Build(buildDir);
  return kExitFault;
}
