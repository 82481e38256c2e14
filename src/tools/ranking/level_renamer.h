#pragma once
// Renumbers a folder of level files by a fixed offset, so that a set of
// levels moves to another place in the level order. Files are moved in the
// order that never makes one take a name still in use; an occupied name is
// reported and that file keeps its own.
#include <filesystem>
#include <string>

namespace tools {

class LevelRenamer {
 public:
  // The number in "level_<digits>.txt" within the name; -1 when there is none.
  static int MatchLevelId(const std::string& fileName);

  // Reads the offset text; an empty text or 0 renames nothing, a text that
  // is not a whole number is refused with a message, and so is a folder that
  // does not exist or a move the disk refuses (`lastError`). Gives the files moved.
  int RenameLevelNameOfFolder(const std::string& offsetText);
  int RenameFilesInFolder(const std::filesystem::path& folder);

  std::filesystem::path folderPath;
  int levelChangeNum = 0;
  std::string lastError;
};

}  // namespace tools
