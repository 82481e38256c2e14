#pragma once
// What every program of the game does with its command line: `--help` and
// `--version` print and exit 0; a usage error prints itself and a pointer to
// `--help` on standard error and exits 2.
#include <CLI/CLI.hpp>

#include <optional>

namespace command_line {

constexpr int kUsageExit = 2;

// Adds `--version`, which prints the game's version.
void AddVersion(CLI::App& app);
// Parses the arguments: nothing when the program goes on, else the code it
// exits with.
std::optional<int> Parse(CLI::App& app, int argc, char** argv);

}  // namespace command_line
