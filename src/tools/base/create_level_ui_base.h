#pragma once
// What every layout generator shares: the settings, the folders it reads and
// writes, the tools' own cover rule, centring, the save rules of generated
// level files (order, names, source tag, prop tiles), reading a level back
// and clearing output folders. The generator tool derives from it; the
// window and the command line own one each.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/model/special_type.h"
#include "engine/core/random.h"
#include "tools/base/tool_layout.h"

namespace tools {

struct ToolSettings {
  bool Fixed = true;
  int FixedCount = 148;
  int MinCount = 144;
  int MaxCount = 160;
  int CreateCount = 10;
  bool AddPropsSize = true;
  int TypeCount = 0;
  bool RemoveAllLevelFile = false;
  bool RemoveAllPreviewFile = false;
  bool StopLoop = false;
};

struct ToolFolders {
  // The disk location of the resource folder "Levels/Test".
  std::filesystem::path LevelPath;
  std::filesystem::path ImagePath;
};

// How a save ended; only Written counts as a produced level.
enum class SaveResult { Written, Exists, Refused };

class CreateLevelUIBase {
 public:
  static constexpr const char* ResourcesLevelPath = "Levels/Test";
  static constexpr int kPlainTiles = 144;

  CreateLevelUIBase(ToolFolders folders, uint64_t seed) : m_Folders(std::move(folders)), m_Random(seed) {}
  virtual ~CreateLevelUIBase() = default;

  ToolSettings settings;

  static bool CheckCovered(const Layout& layout, const Pos& tile, int layerCount);
  static Layout GetAllShowedPosition(const Layout& layout, int layerCount);
  static Layout& OffsetMove(Layout& layout, bool x, bool y);
  static std::pair<int, int> GetLayoutSize(const Layout& layout);
  static std::vector<SpecialType> RemoveAllItem(const std::vector<SpecialType>& list, SpecialType value);
  static bool isNearly(const Pos& a, const Pos& b, int thresholdX, int thresholdY);

  // Writes a generated level unless the game's own validator refuses it;
  // a refused one is logged with its faults and counted.
  SaveResult SaveGameLevel(GameLevel& level, int sourceTag, const std::optional<std::string>& folder = {});
  int RefusedLevels() const { return m_RefusedLevels; }
  bool UpdateGameLevel(GameLevel& level, const std::string& name,
                       const std::optional<std::string>& folder = {});
  // False when the excess can't be split into prop tiles (the level is then
  // not to be saved).
  bool SetPropsSize(GameLevel& level);

  std::string GetRandomName(int sourceTag);
  static std::string GetLevelName(const std::string& randomName) { return "level_" + randomName + ".txt"; }
  static std::string GetResLevelName(const std::string& randomName) { return "level_" + randomName; }
  std::optional<GameLevel> GetLevel(const std::string& name) const;
  // A level of a folder of the level folder as its file holds it.
  std::optional<GameLevel> ReadLevel(const std::string& subFolder, const std::string& name) const;
  static std::string ParseLevelFileName(const std::string& fileName);
  static bool CheckLevelFile(const std::string& fileName);
  // Level names of a folder of the level folder, as listing routines find them.
  std::vector<std::string> ListLevelNames(const std::string& subFolder) const;
  void DeleteAllFile(const std::optional<std::string>& subFolder = {});
  void DeletePreViewFile(const std::optional<std::string>& subFolder = {});

  std::filesystem::path GetLevelPath() const { return m_Folders.LevelPath; }
  std::string GetResLevelPath() const { return ResourcesLevelPath; }
  std::filesystem::path GetImagePath() const { return m_Folders.ImagePath; }
  std::string GetResBaseViewPath(const std::string& name = {}) const;
  std::filesystem::path GetBaseViewPath(const std::string& name = {}) const;
  std::string GetResBottomViewPath() const { return std::string(ResourcesLevelPath) + "/Bottom"; }
  std::filesystem::path GetBottomViewPath() const { return m_Folders.LevelPath / "Bottom"; }

  // Called when the preview, filter and classification runs finish.
  std::function<void()> Refresh = [] {};
  Random& Rng() { return m_Random; }

 protected:
  int m_RefusedLevels = 0;
  std::filesystem::path FolderOf(const std::optional<std::string>& subFolder) const;
  ToolFolders m_Folders;
  Random m_Random;
};

}  // namespace tools
