#pragma once
// The ranking tool's file side: reads the master table from the ranking
// folder, packages the list (formats every level into a dated folder,
// copies the previews, writes the table and the goal table into the
// package folder) and applies a replacement preview. The ranking dialog owns
// one; the command line's package command uses one on its own.
#include <filesystem>
#include <string>

#include "tools/ranking/format_game_level.h"
#include "tools/ranking/rank_level.h"

namespace tools {

class RankBook {
 public:
  explicit RankBook(std::filesystem::path rankingFolder, ShowErrorFn showError)
      : m_Folder(std::move(rankingFolder)), m_ShowError(std::move(showError)) {}

  // False (shown) when the table is missing or malformed; the list is then empty.
  bool ReadRankLevelConfig();
  // Packages (cache false) or rewrites the master table (cache true). False
  // when a table could not be written. A package run shows its refused
  // levels once, all of them, and leaves none of their files behind.
  bool WriteRankLevelConfig(bool cache);
  // Gives row `index` the preview at `loadPath` once its level formats into
  // the cache folder; the master table changes only then.
  bool ApplyPreview(size_t index, const std::string& loadPath);
  // Logs whether a level's name is used by a row already.
  bool IsUsed(const std::string& path) const;

  RankTable& Table() { return m_Table; }
  std::filesystem::path MasterTable() const { return m_Folder / "level_config_3.txt"; }
  std::filesystem::path DatedFolder() const { return m_Folder / Today(); }
  std::filesystem::path PackageFolder() const { return DatedFolder() / "all"; }
  std::filesystem::path CacheFolder() const { return m_Folder / "cache"; }
  // A row's level file: its preview with the extension txt.
  static std::filesystem::path LevelFileOf(const std::string& preview);
  // Today's local date as yyMMdd; tests may fix it.
  std::string date;

 private:
  std::string Today() const;
  std::filesystem::path m_Folder;
  ShowErrorFn m_ShowError;
  RankTable m_Table;
};

}  // namespace tools
