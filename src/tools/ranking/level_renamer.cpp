/*
 * Shifts the numbers in level file names by an offset. RenameLevelNameOfFolder parses the offset
 * into levelChangeNum, then RenameFilesInFolder lists the folder once, sorts that list and renames
 * file by file, taking each number from MatchLevelId. A failure that ends a run is kept in
 * lastError; an occupied name is only logged and the run goes on.
 */
#include "tools/ranking/level_renamer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "tools/base/tool_files.h"

namespace tools {

namespace {
constexpr std::string_view kPrefix = "level_";
constexpr std::string_view kSuffix = ".txt";
}  // namespace

int LevelRenamer::MatchLevelId(const std::string& fileName) {
  for (size_t at = fileName.find(kPrefix); at != std::string::npos; at = fileName.find(kPrefix, at + 1)) {
    size_t start = at + kPrefix.size(), end = start;
    while (end < fileName.size() && std::isdigit(static_cast<unsigned char>(fileName[end]))) ++end;
    // The digits must be followed at once by ".txt"; otherwise the search moves on to the next
    // "level_", so "level_level_7.txt" gives 7. A number too large for an int is passed over in
    // the same way.
    if (end == start || fileName.compare(end, kSuffix.size(), kSuffix) != 0) continue;
    int value = 0;
    auto [ptr, ec] = std::from_chars(fileName.data() + start, fileName.data() + end, value);
    if (ec == std::errc()) return value;
  }
  return -1;
}

int LevelRenamer::RenameLevelNameOfFolder(const std::string& offsetText) {
  lastError.clear();
  if (offsetText.empty()) return 0;
  int offset = 0;
  const char* end = offsetText.data() + offsetText.size();
  auto [ptr, ec] = std::from_chars(offsetText.data(), end, offset);
  // The parse must reach the end of the text: "12a", " 5" and even "+5" are refused, while "-5" is
  // read.
  if (ec != std::errc() || ptr != end) {
    lastError = fmt::format("偏移量不是整数: {}", offsetText);
    logging::Error("{}", lastError);
    return 0;
  }
  levelChangeNum = offset;
  if (offset == 0) return 0;
  return RenameFilesInFolder(folderPath);
}

int LevelRenamer::RenameFilesInFolder(const std::filesystem::path& folder) {
  std::error_code missing;
  if (!std::filesystem::is_directory(folder, missing)) {
    // No folder is a failure, not a run that found nothing to move.
    lastError = fmt::format("文件夹不存在: {}", folder.string());
    logging::Error("{}", lastError);
    return 0;
  }
  std::vector<std::filesystem::path> files = ListFiles(folder);
  auto number = [](const std::filesystem::path& p) { return MatchLevelId(p.filename().string()); };
  // Moving 1, 2 and 3 up by one starts with 3, so the names 4, 3 and 2 are each free when wanted;
  // moving down starts with the lowest. Files without a number sort as -1 and are skipped below.
  std::stable_sort(files.begin(), files.end(), [&](const auto& a, const auto& b) {
    return levelChangeNum > 0 ? number(a) > number(b) : number(a) < number(b);
  });
  int moved = 0;
  for (const std::filesystem::path& file : files) {
    std::string path = file.string();
    int n = number(file);
    if (n < 0 || !path.ends_with("txt")) continue;
    std::filesystem::path target = file.parent_path() / fmt::format("level_{}.txt", n + levelChangeNum);
    std::error_code ec;
    // A rename can replace an existing file, hence the test. "a_level_3.txt" and "level_3.txt"
    // share one target; the first takes it and the second keeps its name.
    if (std::filesystem::exists(target, ec)) {
      logging::Error("{}  无法修改为 {}  因为已存在", file.filename().string(), target.filename().string());
      continue;
    }
    std::filesystem::rename(file, target, ec);
    if (ec) {
      lastError = fmt::format("{}  无法修改为 {}: {}", file.filename().string(), target.filename().string(),
                              ec.message());
      logging::Error("{}", lastError);
      break;
    }
    ++moved;
  }
  return moved;
}

}  // namespace tools
