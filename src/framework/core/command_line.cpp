/*
 * Adds the version flag to a CLI11 parser and turns the parser's exceptions into an exit code for
 * the caller.
 */
#include "framework/core/command_line.h"

#include <filesystem>
#include <iostream>

namespace command_line {

void AddVersion(CLI::App& app) {
  app.set_version_flag("--version", LUMBREL_VERSION, "print the version and exit");
}

std::optional<int> Parse(CLI::App& app, int argc, char** argv) {
  // CLI11 derives Success from ParseError, so its handler must stand first, or --help would end as
  // a usage error.
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& e) {
    // --help and --version: what was asked for is printed.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "lumbrel";
    std::cerr << program << ": " << e.what() << "\n"
              << "Run " << program << " --help for the options.\n";
    return kUsageExit;
  }
}

}  // namespace command_line
