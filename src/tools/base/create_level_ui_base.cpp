/*
 * Gives the layout generators their geometry tests, prop-tile split and level file handling.
 * Coordinates use two units per tile, so neighbours may sit half a tile apart; the cover tests
 * look tiles up in a set of cell keys instead of scanning the layout. SaveGameLevel sorts the
 * cards, picks a name, has SetPropsSize fill the prop counts, runs the validator and only then
 * writes. Subfolder arguments go through FolderOf, except for preview images, which have their own
 * root.
 */
#include "tools/base/create_level_ui_base.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <unordered_set>

#include "board/model/level_validator.h"
#include "engine/core/log.h"
#include "framework/data/json_util.h"
#include "tools/base/tool_files.h"

namespace tools {

namespace {

constexpr int kSingleProps = 4;  // of each kind in the bag
constexpr int kGoldFishInBag = 10;
constexpr int kGoldFishFrom = 4;  // an excess above this brings gold fish
constexpr int kRedrawLimit = 1000;
constexpr int kNameLow = 1000;
constexpr int kNameHigh = 99999998;

bool StandsAt(const std::unordered_set<int64_t>& cells, int x, int y, int layer) {
  return cells.count(CellKey(x, y, layer)) != 0;
}

// A tile is covered when it has neighbours on both its left and right in its own layer, or when a
// tile in a higher layer overlaps it. For a tile at (0, 0, 0), (2, 1, 0) alone leaves it free,
// adding (-2, 0, 0) covers it, and (1, -1, 1) covers it alone. The tile's own cell is never
// tested, so it may be part of the layout. Layers from layerCount up are ignored.
bool CoveredBy(const std::unordered_set<int64_t>& cells, const Pos& tile, int layerCount) {
  int x = X(tile), y = Y(tile);
  for (int layer = L(tile); layer < layerCount; ++layer) {
    if (layer == L(tile)) {
      bool right = StandsAt(cells, x + 2, y - 1, layer) || StandsAt(cells, x + 2, y + 1, layer) ||
                   StandsAt(cells, x + 2, y, layer);
      bool left = StandsAt(cells, x - 2, y + 1, layer) || StandsAt(cells, x - 2, y - 1, layer) ||
                  StandsAt(cells, x - 2, y, layer);
      if (right && left) return true;
      continue;
    }
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (StandsAt(cells, x + dx, y + dy, layer)) return true;
  }
  return false;
}

// Empty positions are left out, since they have no cell to block.
std::unordered_set<int64_t> CellsOf(const Layout& layout) {
  std::unordered_set<int64_t> cells;
  for (const Pos& p : layout)
    if (!p.empty()) cells.insert(CellKey(p));
  return cells;
}

}  // namespace

// Builds the cell set anew on each call; to test a whole layout, GetAllShowedPosition builds it
// once.
bool CreateLevelUIBase::CheckCovered(const Layout& layout, const Pos& tile, int layerCount) {
  return CoveredBy(CellsOf(layout), tile, layerCount);
}

Layout CreateLevelUIBase::GetAllShowedPosition(const Layout& layout, int layerCount) {
  std::unordered_set<int64_t> cells = CellsOf(layout);
  Layout free;
  for (const Pos& p : layout)
    if (!p.empty() && !CoveredBy(cells, p, layerCount)) free.push_back(p);
  return free;
}

// Shifts the layout in place so that the middle of its bounds lands on 0, and returns the same
// object. An axis that isn't chosen keeps bounds of 0 and so a shift of 0. The division drops the
// fraction: x from 0 to 5 shifts by 2 and ends at -2 to 3.
Layout& CreateLevelUIBase::OffsetMove(Layout& layout, bool x, bool y) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  // Bounds start at the first tile, not at 0, or a layout lying wholly to one side would be
  // centred wrongly: x from 10 to 14 must shift by 12, not 7.
  if (!layout.empty()) {
    if (x) minX = maxX = X(layout[0]);
    if (y) minY = maxY = Y(layout[0]);
  }
  for (const Pos& p : layout) {
    if (x) minX = std::min(minX, X(p)), maxX = std::max(maxX, X(p));
    if (y) minY = std::min(minY, Y(p)), maxY = std::max(maxY, Y(p));
  }
  int dx = (minX + maxX) / 2, dy = (minY + maxY) / 2;
  for (Pos& p : layout) {
    if (p.size() < 2) continue;
    p[0] -= dx;
    p[1] -= dy;
  }
  return layout;
}

// Size in whole tiles, two units each. Bounds start at 0, which lies inside a layout centred by
// OffsetMove on both axes. x from -4 to 4 gives (8 + 2) / 2 = 5, and an empty layout gives 1 by 1.
std::pair<int, int> CreateLevelUIBase::GetLayoutSize(const Layout& layout) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const Pos& p : layout) {
    minX = std::min(minX, X(p)), maxX = std::max(maxX, X(p));
    minY = std::min(minY, Y(p)), maxY = std::max(maxY, Y(p));
  }
  return {(maxX - minX + 2) / 2, (maxY - minY + 2) / 2};
}

std::vector<SpecialType> CreateLevelUIBase::RemoveAllItem(const std::vector<SpecialType>& list,
                                                          SpecialType value) {
  std::vector<SpecialType> out;
  for (SpecialType t : list)
    if (t != value) out.push_back(t);
  return out;
}

// Both limits are exclusive, so a threshold of 2 accepts differences of 0 and 1. Layers are not
// compared.
bool CreateLevelUIBase::isNearly(const Pos& a, const Pos& b, int thresholdX, int thresholdY) {
  return std::abs(X(b) - X(a)) < thresholdX && std::abs(Y(b) - Y(a)) < thresholdY;
}

// Splits the tiles above kPlainTiles at random into hints, bombs and gold fish. With the option
// off, or with no excess, the counts stay 0 and the result is true.
bool CreateLevelUIBase::SetPropsSize(GameLevel& level) {
  int n = level.cardList ? static_cast<int>(level.cardList->size()) : 0;
  level.HintSize = level.BombSize = level.GoldFishSize = 0;
  if (!settings.AddPropsSize) {
    if (n > kPlainTiles) logging::Info(">144块,但是没有填充道具块! AddPropsSize ={}", settings.AddPropsSize);
    return true;
  }
  int excess = n - kPlainTiles;
  if (excess <= 0) return true;
  // Up to 4 extra tiles are drawn from 8 hints and bombs; above that the bag holds 18. So 162
  // tiles can be split, while 163 is odd and 164 is too many.
  int capacity = 2 * kSingleProps + (excess > kGoldFishFrom ? kGoldFishInBag : 0);
  // An odd excess can never split into props that pair up, and a bag too
  // small for it can never cover it: both would loop for ever.
  if (excess % 2 != 0 || excess > capacity) {
    logging::Error("需要道具数:{0},分配结果有问题", excess);
    return false;
  }
  for (int round = 0; round < kRedrawLimit; ++round) {
    level.HintSize = level.BombSize = level.GoldFishSize = 0;
    std::vector<SpecialType> bag(kSingleProps, SpecialType::Hint);
    bag.insert(bag.end(), kSingleProps, SpecialType::Bomb);
    if (excess > kGoldFishFrom) bag.insert(bag.end(), kGoldFishInBag, SpecialType::GoldFish);
    bool first = true;
    int e = excess;
    while (e > 0) {
      // The first gold fish draw takes 4 and later ones 2, so gold fish leave the bag when the
      // next group would overshoot what is left.
      if (e == 1 || (e <= 3 && first)) bag = RemoveAllItem(bag, SpecialType::GoldFish);
      // With an excess of 10, drawing all eight hints and bombs first leaves 2 to fill; a first
      // group of 4 gold fish doesn't fit, so the bag runs empty and the round is lost.
      if (bag.empty()) break;  // nothing left to draw: start again
      size_t pick = static_cast<size_t>(m_Random.Range(0, static_cast<int>(bag.size())));
      SpecialType kind = bag[pick];
      if (kind != SpecialType::GoldFish) {
        (kind == SpecialType::Bomb ? level.BombSize : level.HintSize) += 1;
        bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(pick));
        e -= 1;
        continue;
      }
      // Ten gold fish divide exactly into 4 + 2 + 2 + 2, so std::find always has one to erase.
      // Change the bag size or the group sizes only together.
      int take = first ? 4 : 2;
      for (int i = 0; i < take; ++i) bag.erase(std::find(bag.begin(), bag.end(), SpecialType::GoldFish));
      level.GoldFishSize += take;
      first = false;
      e -= take;
    }
    int total = level.HintSize + level.BombSize + level.GoldFishSize;
    // Hints and bombs may each come out odd, such as 3 and 1; just the total and the gold fish are
    // held to even numbers.
    bool odd = level.GoldFishSize == 2 || level.GoldFishSize % 2 != 0 || total % 2 != 0;
    if (e == 0 && !odd) return true;
    if (e == 0) logging::Info("需要道具数:{0},分配结果有问题", excess);
  }
  // Clears the counts of the last failed round so that the caller doesn't keep a partial split.
  level.HintSize = level.BombSize = level.GoldFishSize = 0;
  logging::Error("需要道具数:{0},分配结果有问题", excess);
  return false;
}

// The tag and the number are joined as text: tag 1 with 1000 gives "11000". Names aren't checked
// for uniqueness here; SaveGameLevel reports a clash as Exists.
std::string CreateLevelUIBase::GetRandomName(int sourceTag) {
  return std::to_string(sourceTag) + std::to_string(m_Random.Range(kNameLow, kNameHigh + 1));
}

SaveResult CreateLevelUIBase::SaveGameLevel(GameLevel& level, int sourceTag,
                                            const std::optional<std::string>& folder) {
  if (level.cardList) SortLayout(*level.cardList);
  std::string randomName = GetRandomName(sourceTag);
  // Tag 6 keeps the name the level already carries, used as it stands with no extension added.
  // Other tags get a new one, such as level_11000.txt.
  std::string fileName = sourceTag == 6 ? level.fileName.value_or("") : GetLevelName(randomName);
  if (!IsBareName(fileName)) {
    logging::Error("不能保存: 文件名 \"{}\" 不是单纯的文件名", fileName);
    return SaveResult::Refused;
  }
  std::filesystem::path path = FolderOf(folder) / fileName;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    logging::Warn("文件已存在, 没有保存: {}", path.string());
    return SaveResult::Exists;
  }
  level.id = 0;
  level.from = sourceTag;
  // The level stores its name without the extension, the form that GetLevel and UpdateGameLevel
  // expect.
  if (sourceTag != 6) level.fileName = GetResLevelName(randomName);
  // Must come before the validator and the write, as both work on the counts it sets.
  if (!SetPropsSize(level)) return SaveResult::Refused;
  // What the game would refuse to play is not written.
  std::vector<LevelFault> faults = LevelValidator::Check(level, fileName);
  if (!faults.empty()) {
    // Counts validator refusals only; a bad name, a failed split or a failed write also returns
    // Refused but isn't counted.
    ++m_RefusedLevels;
    for (const LevelFault& f : faults) logging::Warn("关卡不合格, 没有保存: {}", f.Text());
    return SaveResult::Refused;
  }
  return WriteTextAtomic(path, JsonUtil::SerializeObjToJson(level) + "\n") ? SaveResult::Written
                                                                           : SaveResult::Refused;
}

// Saves under a given name without extension. Unlike SaveGameLevel it doesn't look for an existing
// file, recompute the prop counts or run the validator, so the caller answers for the content.
bool CreateLevelUIBase::UpdateGameLevel(GameLevel& level, const std::string& name,
                                        const std::optional<std::string>& folder) {
  if (!IsBareName(name)) {
    logging::Error("不能保存: 文件名 \"{}\" 不是单纯的文件名", name);
    return false;
  }
  if (level.cardList) SortLayout(*level.cardList);
  level.id = 0;
  level.fileName = name;
  return WriteTextAtomic(FolderOf(folder) / (name + ".txt"), JsonUtil::SerializeObjToJson(level) + "\n");
}

// A file that can't be read and text that can't be parsed both give nullopt. The name asked for
// replaces the one stored in the file.
std::optional<GameLevel> CreateLevelUIBase::GetLevel(const std::string& name) const {
  std::optional<std::string> text = ReadText(m_Folders.LevelPath / (name + ".txt"));
  if (!text) return std::nullopt;
  std::optional<GameLevel> level = JsonUtil::DeserializeJsonToObj<GameLevel>(*text);
  if (level) level->fileName = name;
  return level;
}

std::optional<GameLevel> CreateLevelUIBase::ReadLevel(const std::string& subFolder,
                                                      const std::string& name) const {
  std::optional<std::string> text = ReadText(FolderOf(subFolder) / (name + ".txt"));
  if (!text) return std::nullopt;
  return JsonUtil::DeserializeJsonToObj<GameLevel>(*text);
}

// Cuts at the first dot, so "a.b.txt" gives "a"; a name without a dot comes back whole.
std::string CreateLevelUIBase::ParseLevelFileName(const std::string& fileName) {
  return fileName.substr(0, fileName.find('.'));
}

bool CreateLevelUIBase::CheckLevelFile(const std::string& fileName) {
  if (fileName.empty()) return false;
  return fileName.find("LevelConfig") == std::string::npos && fileName.find(".mate") == std::string::npos;
}

std::vector<std::string> CreateLevelUIBase::ListLevelNames(const std::string& subFolder) const {
  std::vector<std::string> names;
  for (const std::filesystem::path& file : ListFiles(FolderOf(subFolder))) {
    std::string name = file.filename().string();
    // Without the extension test, level_1.txt.meta would be cut to level_1 and list that level
    // twice.
    if (file.extension() == ".meta" || !CheckLevelFile(name)) continue;
    names.push_back(ParseLevelFileName(name));
  }
  return names;
}

// With no subfolder this works on the level folder itself. Errors from single removals are
// dropped, so one locked file doesn't stop the rest.
void CreateLevelUIBase::DeleteAllFile(const std::optional<std::string>& subFolder) {
  std::filesystem::path folder = FolderOf(subFolder);
  if (folder.filename() == "Base") return;  // template sets are never cleared
  std::error_code ec;
  for (const std::filesystem::path& file : ListFiles(folder)) std::filesystem::remove(file, ec);
}

// Works under the image folder and has no exception for Base.
void CreateLevelUIBase::DeletePreViewFile(const std::optional<std::string>& subFolder) {
  std::filesystem::path folder = subFolder ? m_Folders.ImagePath / *subFolder : m_Folders.ImagePath;
  std::error_code ec;
  for (const std::filesystem::path& file : ListFiles(folder)) std::filesystem::remove(file, ec);
}

// Resource path of the same folder that GetBaseViewPath gives on disk; the two must change
// together. An empty name selects "Old" in both.
std::string CreateLevelUIBase::GetResBaseViewPath(const std::string& name) const {
  return std::string(ResourcesLevelPath) + "/Base/" + (name.empty() ? "Old" : name);
}

std::filesystem::path CreateLevelUIBase::GetBaseViewPath(const std::string& name) const {
  return m_Folders.LevelPath / "Base" / (name.empty() ? "Old" : name);
}

// A missing and an empty subfolder mean the same: the level folder itself.
std::filesystem::path CreateLevelUIBase::FolderOf(const std::optional<std::string>& subFolder) const {
  if (!subFolder || subFolder->empty()) return m_Folders.LevelPath;
  return m_Folders.LevelPath / *subFolder;
}

}  // namespace tools
