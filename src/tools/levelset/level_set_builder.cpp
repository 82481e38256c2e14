#include "tools/levelset/level_set_builder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <utility>

#include "tools/levelset/designed_levels.h"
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
// Hardness is measured over this many plays; a hard level's rescue rate must
// pass the median of the last few plain levels' by this margin, and the floor.
constexpr int kHardnessSeeds = 8;
constexpr size_t kHardWindow = 6;
constexpr double kHardMargin = 1.5;
constexpr double kHardFloor = 1.0;
constexpr int kHardFrom = 20;

bool PlayerWins(const LevelRecord& level) {
  for (int seed = 1; seed <= kPlayerSeeds; ++seed)
    if (!PlayToEnd(level, seed * kPlayerSeedStep + level.id).won) return false;
  return true;
}

std::string SilhouetteOf(const std::string& shape) { return shape.substr(0, shape.find('/')); }

// The set as it grows, with what the variety and hardness rules look back at.
struct SetBuilder {
  std::vector<LevelRecord> levels;
  std::set<uint64_t> used;
  std::vector<std::string> recent;
  std::vector<double> plainRates;  // rescue rates of the latest levels that are not hard

  // A level that passes every check and the test player, or nothing.
  std::optional<MadeLevel> Attempt(const LevelPlan& plan, int attempt) const {
    uint64_t seed = kSeed + static_cast<uint64_t>(attempt) * 1000003ull;
    const DesignedLevel* design = FindDesignedLevel(plan.id);
    auto level = design ? MakeDesignedLevel(plan, seed, *design) : MakeLevel(plan, seed, recent);
    if (!level) return std::nullopt;
    if (used.count(LayoutFingerprint(level->layout)) || !CheckLevel(level->record).empty())
      return std::nullopt;
    // The game's own deal must find its order by the main sort, and the order must replay.
    DealCheck deal = DealAndReplay(level->record, level->record.difficulty, kSeed + plan.id);
    if (deal.sort != "passed" || !deal.replayed || !PlayerWins(level->record)) return std::nullopt;
    return level;
  }

  // A hard level must play harder than the plain levels before it: of the
  // attempts that pass, the first that clears the bar, else the hardest.
  double HardBar() const { return std::max(kHardFloor, kHardMargin * MedianRescueRate(plainRates)); }

  bool Add(int id) {
    if (id == 1 || id == 10) {
      levels.push_back(id == 1 ? TutorialPairs() : TutorialFlowers());
      used.insert(LayoutFingerprint(LayoutFromRecord(levels.back())));
      return true;
    }
    LevelPlan plan = PlanLevel(id);
    std::optional<MadeLevel> best;
    std::pair<bool, double> bestScore{false, -1};
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      std::optional<MadeLevel> level = Attempt(plan, attempt);
      if (!level) continue;
      if (!plan.hard) {
        best = std::move(level);
        break;
      }
      // Harder, but still a level the player wins every time: such a one
      // ranks above any that it loses once.
      PlaySeries plays = PlaySeveral(level->record, kHardnessSeeds);
      std::pair<bool, double> score{plays.wins == kHardnessSeeds, plays.rescueRate};
      if (score > bestScore) best = std::move(level), bestScore = score;
      if (bestScore.first && bestScore.second > HardBar()) break;
    }
    if (!best) return false;
    Keep(*best, plan);
    return true;
  }

  void Keep(const MadeLevel& level, const LevelPlan& plan) {
    used.insert(LayoutFingerprint(level.layout));
    recent.push_back(SilhouetteOf(level.shape));
    if (recent.size() > kRecentShapes) recent.erase(recent.begin());
    if (plan.id >= kHardFrom && !plan.hard) {
      plainRates.push_back(PlaySeveral(level.record, kHardnessSeeds).rescueRate);
      if (plainRates.size() > kHardWindow) plainRates.erase(plainRates.begin());
    }
    levels.push_back(level.record);
  }
};

}  // namespace

std::vector<LevelRecord> BuildLevelRecords() {
  SetBuilder builder;
  for (int id = 0; id <= kLastLevel; ++id)
    if (!builder.Add(id)) {
      std::fprintf(stderr, "level %d: no layout passed the checks\n", id);
      return {};
    }
  return builder.levels;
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
