/*
 * Reads whole files into strings and writes them through a neighbour file that is renamed over the
 * target. Copying is a read followed by such a write, so it holds the whole file in memory and
 * gives the same guarantee.
 */
#include "tools/base/tool_files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace tools {

std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool WriteTextAtomic(const fs::path& path, std::string_view text) {
  std::error_code ec;
  // The error is not checked here: a folder that couldn't be created makes the open below fail,
  // which is reported.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      logging::Error("cannot write {}", temp.string());
      return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing before the rename brings out errors such as a full disk while the target is still
    // untouched. The enclosing block then closes the stream before the file is moved.
    if (!out.flush()) {
      logging::Error("cannot write {}", temp.string());
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    logging::Error("cannot replace {}: {}", path.string(), ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool CopyFileAtomic(const fs::path& from, const fs::path& to) {
  std::optional<std::string> bytes = ReadText(from);
  if (!bytes) {
    logging::Error("cannot read {}", from.string());
    return false;
  }
  return WriteTextAtomic(to, *bytes);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file(ec)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

bool IsBareName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length 3 is explicit because the literal holds a zero character, where a plain conversion
  // would stop.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

fs::path DesktopFolder() {
  if (const char* xdg = std::getenv("XDG_DESKTOP_DIR"); xdg && *xdg) return xdg;
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / "Desktop";
}

}  // namespace tools
