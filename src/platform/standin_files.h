#pragma once
// The stand-ins' own files, kept in a folder of the data folder apart from
// the saved game. With no data folder (tests, a save in memory) the files
// live in memory for the process.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace platform {

class StandInFiles {
 public:
  static constexpr const char* kFolder = "standins";
  // Where the files go; empty keeps them in memory.
  static void SetFolder(std::filesystem::path dataDir);
  static std::optional<std::filesystem::path> PathOf(std::string_view name);
  // Nothing when missing or unreadable (an unreadable file is logged).
  static std::optional<json::Value> Read(std::string_view name);
  static void Write(std::string_view name, const json::Value& value);
  // Forgets the memory copies (a fresh install in a test).
  static void ResetMemory();
};

}  // namespace platform
