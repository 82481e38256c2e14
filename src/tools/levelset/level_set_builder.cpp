#include "tools/levelset/level_set_builder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "tools/levelset/level_checks.h"
#include "tools/levelset/level_maker.h"
#include "tools/levelset/level_play.h"
#include "tools/levelset/progression.h"

namespace levelset {
namespace {

constexpr uint64_t kSeed = 0x4c756d6272656cull;
constexpr int kAttempts = 64;
// A level's silhouette differs from this many levels before it.
constexpr size_t kRecentShapes = 4;

// The test player, seeing only free tiles, wins on each of these seeds.
constexpr int kPlayerSeeds = 3;
constexpr uint64_t kPlayerSeedStep = 7777;

bool PlayerWins(const LevelRecord& level) {
  for (int seed = 1; seed <= kPlayerSeeds; ++seed)
    if (!PlayToEnd(level, seed * kPlayerSeedStep + level.id).won) return false;
  return true;
}

std::string SilhouetteOf(const std::string& shape) { return shape.substr(0, shape.find('/')); }

}  // namespace

std::vector<LevelRecord> BuildLevelRecords() {
  std::vector<LevelRecord> levels;
  std::set<uint64_t> used;
  std::vector<std::string> recent;
  for (int id = 0; id <= kLastLevel; ++id) {
    if (id == 1 || id == 10) {
      levels.push_back(id == 1 ? TutorialPairs() : TutorialFlowers());
      used.insert(LayoutFingerprint(LayoutFromRecord(levels.back())));
      continue;
    }
    LevelPlan plan = PlanLevel(id);
    bool made = false;
    for (int attempt = 0; attempt < kAttempts && !made; ++attempt) {
      auto level = MakeLevel(plan, kSeed + static_cast<uint64_t>(attempt) * 1000003ull, recent);
      if (!level) continue;
      uint64_t print = LayoutFingerprint(level->layout);
      if (used.count(print) || !CheckLevel(level->record).empty()) continue;
      // The game's own deal must find its order by the main sort, and the order must replay.
      DealCheck deal = DealAndReplay(level->record, level->record.difficulty, kSeed + id);
      if (deal.sort != "passed" || !deal.replayed || !PlayerWins(level->record)) continue;
      used.insert(print);
      recent.push_back(SilhouetteOf(level->shape));
      if (recent.size() > kRecentShapes) recent.erase(recent.begin());
      levels.push_back(level->record);
      made = true;
    }
    if (!made) {
      std::fprintf(stderr, "level %d: no layout passed the checks\n", id);
      return {};
    }
  }
  return levels;
}

int BuildLevelSet(const std::string& dir) {
  std::vector<LevelRecord> levels = BuildLevelRecords();
  if (levels.empty()) return 1;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const LevelRecord& level : levels) {
    std::filesystem::path path = std::filesystem::path(dir) / ("level_" + std::to_string(level.id) + ".txt");
    std::ofstream out(path, std::ios::binary);
    out << WriteCompact(level);
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace levelset

int BuildLevelSet(const std::string& dir) { return levelset::BuildLevelSet(dir); }
