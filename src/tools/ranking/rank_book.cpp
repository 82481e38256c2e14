#include "tools/ranking/rank_book.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "tools/base/tool_files.h"

namespace tools {

namespace {
constexpr size_t kFirstSpecialRow = 0;
constexpr int kFirstSpecialCount = 12;
constexpr size_t kSecondSpecialRow = 15;
constexpr int kSecondSpecialCount = 104;
}  // namespace

std::string RankBook::Today() const {
  if (!date.empty()) return date;
  DateTime now = Clock::Get().LocalNow();
  return fmt::format("{:02}{:02}{:02}", now.Year() % 100, now.Month(), now.Day());
}

std::filesystem::path RankBook::LevelFileOf(const std::string& preview) {
  std::filesystem::path p(preview);
  p.replace_extension(".txt");
  return p;
}

bool RankBook::ReadRankLevelConfig() {
  m_Table = {};
  std::optional<std::string> text = ReadText(MasterTable());
  if (!text) {
    m_ShowError(fmt::format("总表不存在: {}", MasterTable().string()));
    return false;
  }
  std::string why;
  std::optional<RankTable> table = ParseRankTable(*text, why);
  if (!table) {
    m_ShowError(why);
    return false;
  }
  m_Table = std::move(*table);
  return true;
}

bool RankBook::WriteRankLevelConfig(bool cache) {
  std::error_code ec;
  std::filesystem::create_directories(PackageFolder(), ec);
  std::string goals;
  std::map<std::string, int> seen;  // parsed name -> id of the row that had it
  std::set<int> packaged;           // ids whose files this run wrote
  std::string failures;             // one paragraph a refused level
  int failed = 0;
  for (size_t i = 0; i < m_Table.rows.size(); ++i) {
    RankLevel& row = m_Table.rows[i];
    TData goal = TData::ForDifficulty(row.difficulty);
    if (!cache && row.preview.empty()) {
      if (i == kFirstSpecialRow) goal.Add(0, kFirstSpecialCount);
      if (i == kSecondSpecialRow) goal.Add(0, kSecondSpecialCount);
    } else if (!cache) {
      std::string name = ParseFileName(row.preview);
      logging::Info("{} {}", row.preview, name);
      if (auto it = seen.find(name); it != seen.end())
        logging::Error("file duplicate for {} and {}", row.id, it->second);
      else
        seen.emplace(name, row.id);
      std::optional<GameLevel> level = FormatGameLevel(
          row.id, row.prop, DatedFolder(), LevelFileOf(row.preview), row, [&](const std::string& m) {
            ++failed;
            std::string indented;
            for (char c : m) indented += c == '\n' ? std::string("\n    ") : std::string(1, c);
            failures += fmt::format("\n关卡 {}: {}", row.id, indented);
          });
      std::filesystem::path picture = PackageFolder() / fmt::format("level_{}.png", row.id);
      if (level && !CopyFileAtomic(row.preview, picture)) {
        // A package without its preview shows the level blank in the list.
        ++failed;
        failures += fmt::format("\n关卡 {}: 预览图缺失: {}", row.id, row.preview);
        level.reset();
      }
      if (level) {
        row.num = level->FlyCardSize;
        goal.AddGoals(*level);
        packaged.insert(row.id);
      } else {
        logging::Error("生成失败");
        // A file of an earlier run would pass for this level's package.
        if (!packaged.contains(row.id)) {
          std::filesystem::remove(DatedFolder() / fmt::format("level_{}.txt", row.id), ec);
          std::filesystem::remove(picture, ec);
        }
      }
    }
    goals += goal.Line() + "\n";
  }
  // Every refused level at once, each with its reason, after the whole list.
  if (failed > 0) m_ShowError(fmt::format("{} 个关卡没有打包:{}", failed, failures));
  std::string table = WriteRankTable(m_Table);
  if (cache) return WriteTextAtomic(MasterTable(), table);
  return WriteTextAtomic(PackageFolder() / "level_config_3.txt", table) &&
         WriteTextAtomic(PackageFolder() / "target_config_3.csv", goals);
}

bool RankBook::ApplyPreview(size_t index, const std::string& loadPath) {
  if (index >= m_Table.rows.size()) return false;
  if (loadPath.empty()) {
    m_ShowError("请先选择预览图");
    return false;
  }
  RankLevel& row = m_Table.rows[index];
  std::error_code ec;
  std::filesystem::create_directories(CacheFolder(), ec);
  if (!FormatGameLevel(row.id, row.prop, CacheFolder(), LevelFileOf(loadPath), row, m_ShowError))
    return false;
  std::filesystem::path copy = CacheFolder() / fmt::format("level_{}.png", row.id);
  CopyFileAtomic(loadPath, copy);
  logging::Info("gameLevel preview  : {0}", copy.string());
  std::string before = row.preview;
  row.preview = loadPath;
  if (WriteRankLevelConfig(true)) return true;
  row.preview = before;
  return false;
}

bool RankBook::IsUsed(const std::string& path) const {
  std::string name = ParseFileName(path);
  logging::Info("{}", name);
  for (const RankLevel& row : m_Table.rows)
    if (!row.preview.empty() && ParseFileName(row.preview) == name) {
      logging::Error("关卡已经被使用了");
      return true;
    }
  logging::Info("关卡没有被使用");
  return false;
}

}  // namespace tools
