#pragma once
// File helpers of the level tools: whole-file reads, writes that replace a
// file in one step (a crash never leaves half a level), folder listings in a
// stable order, and the test that keeps names from a level file out of paths.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

namespace fs = std::filesystem;

std::optional<std::string> ReadText(const fs::path& path);
// Creates the folder when missing, writes a neighbour file and renames it
// over the target. False (logged) when any step fails; the target is then
// as it was.
bool WriteTextAtomic(const fs::path& path, std::string_view text);
bool CopyFileAtomic(const fs::path& from, const fs::path& to);
// Regular files directly in the folder, by name; empty when it is missing.
std::vector<fs::path> ListFiles(const fs::path& folder);
// A file name with no folder part: not empty, no separators, not "." or "..".
bool IsBareName(std::string_view name);
// The desktop folder: XDG_DESKTOP_DIR, else $HOME/Desktop.
fs::path DesktopFolder();

}  // namespace tools
