#include "platform/standin_files.h"

#include <fstream>
#include <map>

#include "engine/core/log.h"

namespace platform {
namespace {
std::optional<std::filesystem::path> g_Folder;
std::map<std::string, json::Value, std::less<>> g_Memory;
}  // namespace

void StandInFiles::SetFolder(std::filesystem::path dataDir) {
  if (dataDir.empty()) {
    g_Folder.reset();
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir / kFolder, ec);
  if (ec) {
    logging::Warn("stand-in files stay in memory: {}", ec.message());
    g_Folder.reset();
    return;
  }
  g_Folder = dataDir / kFolder;
}

// Gives nothing in memory mode, which is how the journal knows to skip its file.
std::optional<std::filesystem::path> StandInFiles::PathOf(std::string_view name) {
  if (!g_Folder) return std::nullopt;
  return *g_Folder / std::string(name);
}

// A missing value gives nothing silently; text that doesn't parse also gives nothing, but with a
// warning.
std::optional<json::Value> StandInFiles::Read(std::string_view name) {
  if (!g_Folder) {
    auto it = g_Memory.find(name);
    if (it == g_Memory.end()) return std::nullopt;
    return it->second;
  }
  std::ifstream in(*PathOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  std::optional<json::Value> v = json::Value::Parse(text, &error);
  if (!v) logging::Warn("stand-in file {} unreadable: {}", name, error);
  return v;
}

void StandInFiles::Write(std::string_view name, const json::Value& value) {
  if (!g_Folder) {
    g_Memory[std::string(name)] = value;
    return;
  }
  std::filesystem::path file = *PathOf(name);
  std::filesystem::path temp = file;
  // The value goes to a sibling file first and is then renamed over the old one, so a write that
  // is cut short leaves the old file whole. The inner block closes the stream before the rename.
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << value.Dump(2) << '\n';
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) logging::Warn("stand-in file {} not written: {}", name, ec.message());
}

// Clears only the values in memory; files in the folder stay.
void StandInFiles::ResetMemory() { g_Memory.clear(); }

}  // namespace platform
