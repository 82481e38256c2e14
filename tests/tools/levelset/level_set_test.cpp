/*
 * Holds the committed level set to its rules. The builder has to reproduce the level texts byte
 * for byte; the parsed records are then checked by rule, dealt and replayed, played to the end,
 * and compared with the drawings and the progression table. The parsed records come from
 * Committed(), which reads them once and hands out the same const list, so the order of the tests
 * does not matter. Play and deal seeds are fixed numbers plus the level id, which makes a failure
 * repeatable. The last tests work on small records made in place, for the rule checker and the
 * compact writer.
 */
#include "tools/levelset/level_set_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "board/model/level_data.h"
#include "engine/core/json.h"
#include "tools/levelset/designed_levels.h"
#include "tools/levelset/level_checks.h"
#include "tools/levelset/level_play.h"
#include "tools/levelset/progression.h"

namespace levelset {
namespace {

// Ids start at 0, so the count is one more than the last id.
constexpr int kLevels = kLastLevel + 1;
constexpr int kStreakFrom = 26;  // a win streak may deal these at difficulty 1 to 4
constexpr int kPlayerSeeds = 3;
constexpr int kHardFrom = 20;
constexpr int kHardnessSeeds = 8;
constexpr size_t kHardWindow = 6;

// Binary mode keeps line ends as they are on disk, which the byte comparison needs. A file that
// cannot be opened gives an empty string, not an error here.
std::string CommittedText(int id) {
  std::ifstream in(
      std::string(LUMBREL_SOURCE_ASSETS) + "/Levels/Release/level_" + std::to_string(id) + ".txt",
      std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The function-local static is filled on the first call and reused after that. Index and id agree,
// so tests may write Committed()[id].
const std::vector<LevelRecord>& Committed() {
  static const std::vector<LevelRecord> levels = [] {
    std::vector<LevelRecord> out;
    for (int id = 0; id < kLevels; ++id) {
      auto level = json::Read<GameLevel>(CommittedText(id));
      // A text that does not parse still takes its slot as a default level; dropping it would
      // shift each later level to a wrong index.
      out.push_back(level.value_or(GameLevel{}));
      out.back().id = id;  // as the loader does
    }
    return out;
  }();
  return levels;
}

TEST(LevelSet, BuildingAgainGivesTheCommittedBytes) {
  std::vector<LevelRecord> built = BuildLevelRecords();
  // An ASSERT, because the loop below indexes built by id.
  ASSERT_EQ(static_cast<int>(built.size()), kLevels);
  for (int id = 0; id < kLevels; ++id)
    ASSERT_EQ(WriteCompact(built[id]), CommittedText(id)) << "level " << id;
}

TEST(LevelSet, EveryCommittedLevelKeepsTheRules) {
  for (const LevelRecord& level : Committed()) {
    std::vector<std::string> faults = CheckLevel(level);
    EXPECT_TRUE(faults.empty()) << "level " << level.id << ": " << (faults.empty() ? "" : faults[0]);
  }
}

TEST(LevelSet, EveryLevelDealsByTheMainSortAndReplays) {
  for (const LevelRecord& level : Committed()) {
    std::vector<int> difficulties{level.difficulty};
    // This replaces the level's own difficulty: level 25 is dealt once at its own, level 26 four
    // times, at 1 to 4.
    if (level.id >= kStreakFrom) difficulties = {1, 2, 3, 4};
    for (int d : difficulties) {
      // The seed depends on the id alone, so the four deals of one level differ in difficulty and
      // not in seed.
      DealCheck deal = DealAndReplay(level, d, 1000 + level.id);
      // A level that brings its own values has to report the "fixed" sort; the others must get
      // through as "passed", so a deal that ended with some other sort fails even if it replays.
      std::string wanted = level.valueList ? "fixed" : "passed";
      EXPECT_EQ(deal.sort, wanted) << "level " << level.id << " at difficulty " << d;
      EXPECT_TRUE(deal.replayed) << "level " << level.id << " at difficulty " << d;
    }
  }
}

TEST(LevelSet, TestPlayerWinsEveryLevelOverSeveralSeeds) {
  for (const LevelRecord& level : Committed())
    for (int seed = 1; seed <= kPlayerSeeds; ++seed)
      EXPECT_TRUE(PlayToEnd(level, seed * 7777 + level.id).won) << "level " << level.id << " seed " << seed;
}

TEST(LevelSet, HardLevelsAreHarderForTheTestPlayer) {
  // Rescues (shuffles and bombs) per hundred pairs, hard levels against the rest.
  double hard = 0, hardPairs = 0, normal = 0, normalPairs = 0;
  for (const LevelRecord& level : Committed()) {
    if (level.id < 20) continue;
    for (int seed = 1; seed <= kPlayerSeeds; ++seed) {
      // Same seeds as the winning test uses: level 25 plays with 7802, 15579 and 23356.
      PlayOutcome o = PlayToEnd(level, seed * 7777 + level.id);
      (level.difficulty == 2 ? hard : normal) += o.shuffles + o.bombs;
      (level.difficulty == 2 ? hardPairs : normalPairs) += o.pairs;
    }
  }
  // Both sides are pooled sums, so a level with many pairs weighs more than a small one. Dividing
  // by pairs is needed because hard levels are far fewer than the rest.
  EXPECT_GT(hard / hardPairs, normal / normalPairs);
}

TEST(LevelSet, HardLevelsPlayHarderThanThePlainLevelsBeforeThem) {
  // Rescues per hundred pairs over eight plays: each hard level beats the
  // median of the six plain levels before it, and the hard ones as a whole
  // need half as many rescues again as the plain ones.
  std::vector<double> before;
  double hard = 0, plain = 0;
  int hardCount = 0, plainCount = 0;
  for (const LevelRecord& level : Committed()) {
    if (level.id < kHardFrom) continue;
    // Here each level gives one rate, so the means below weigh levels equally, whatever their
    // size.
    double rate = PlaySeveral(level, kHardnessSeeds).rescueRate;
    if (level.difficulty == 2) {
      // The window holds plain levels alone, because the continue below skips the push. For the
      // first hard levels it may hold fewer than six.
      EXPECT_GT(rate, MedianRescueRate(before)) << "level " << level.id;
      hard += rate, ++hardCount;
      continue;
    }
    before.push_back(rate);
    // The front is the oldest: the seventh push drops the first, which leaves the six plain levels
    // nearest to the next hard one.
    if (before.size() > kHardWindow) before.erase(before.begin());
    plain += rate, ++plainCount;
  }
  // Guards the mean below against a division by zero, which would also hide that no hard level was
  // met.
  ASSERT_GT(hardCount, 0);
  // With a plain mean of 4 rescues, the hard mean must be above 6. The 1.5 makes the whole
  // expression a double before it is divided by the int count.
  EXPECT_GT(hard / hardCount, 1.5 * plain / plainCount);
}

TEST(LevelSet, EveryShellStartsUnderATile) {
  // On the game's own board, before any move: a shell with nothing on it would
  // leave at once and its goal would count without play.
  for (const LevelRecord& level : Committed()) {
    if (!level.autoClearTargetPosList) continue;
    LevelData board(std::make_shared<const GameLevel>(level), level.difficulty);
    // The first three numbers of an entry are the x, y and layer at which the board files the
    // shell.
    for (const IntList& e : *level.autoClearTargetPosList) {
      CardData* shell = board.Card(Vector3Int{e[0], e[1], e[2]});
      ASSERT_NE(shell, nullptr) << "level " << level.id;
      EXPECT_TRUE(shell->IsTopCovered()) << "level " << level.id << " shell at " << e[0] << "," << e[1];
      // The board's list of shown positions is asked as well as the card itself, since the two
      // answers must agree.
      EXPECT_FALSE(ListHolds(board.ShowPosList(), shell->Pos())) << "level " << level.id;
    }
  }
}

TEST(LevelSet, NoLayoutTwiceAndNeighboursDiffer) {
  // Neighbours share under this share of their tile positions (of the union).
  constexpr double kMostShared = 0.6;
  // insert reports false in its second value when the fingerprint is already there, so a repeat is
  // caught however far apart the two levels stand.
  std::set<uint64_t> prints;
  // Empty for level 0, which therefore shares nothing.
  std::set<std::tuple<int, int, int>> previous;
  for (const LevelRecord& level : Committed()) {
    Layout layout = LayoutFromRecord(level);
    EXPECT_TRUE(prints.insert(LayoutFingerprint(layout)).second) << "level " << level.id;
    std::set<std::tuple<int, int, int>> cells;
    // The layer is part of the key: a tile at the same x and y but one layer higher does not count
    // as shared.
    for (const Cell& c : layout.cells) cells.insert({c.x, c.y, c.z});
    size_t shared = 0;
    for (const auto& c : cells) shared += previous.count(c);
    // The union is both sizes less the shared cells, which would otherwise count twice. Boards of
    // 40 and 50 cells sharing 30 give 30 / 60 = 0.5 and pass; sharing 34 gives 34 / 56, about
    // 0.61, and fails.
    double share = static_cast<double>(shared) / static_cast<double>(cells.size() + previous.size() - shared);
    EXPECT_LT(share, kMostShared) << "levels " << level.id - 1 << " and " << level.id;
    previous = std::move(cells);
  }
}

TEST(LevelSet, DrawnLevelsStandAsDrawn) {
  // A drawn tile stays, or a large goal cell (a shell, the pond) took its
  // place; the even count may take one more.
  constexpr int kMostLost = 1;
  const auto& all = Committed();
  int drawn = 0;
  for (int id = 0; id < 30; ++id) {
    const DesignedLevel* design = FindDesignedLevel(id);
    // Works both ways: levels 1 and 10 must have no drawing, and each other level below 30 must
    // have one. That leaves the 28 expected at the end.
    EXPECT_EQ(design == nullptr, id == 1 || id == 10) << "level " << id;
    if (!design) continue;
    ++drawn;
    Layout drawing = DesignedLayout(*design);
    Layout level = LayoutFromRecord(all[id]);
    int lost = 0;
    for (const Cell& c : drawing.cells) {
      bool replaced = std::any_of(level.cells.begin(), level.cells.end(), [&c](const Cell& big) {
        // Only a cell larger than one tile on the same layer counts as a replacement; a plain tile
        // that merely moved by a step leaves the drawn one lost.
        return big.z == c.z && (big.sx > 1 || big.sy > 1) && FootprintsOverlap(big, c);
      });
      lost += level.Find(c.x, c.y, c.z) < 0 && !replaced;
    }
    EXPECT_LE(lost, kMostLost) << "level " << id << " (" << design->name << ")";
  }
  EXPECT_EQ(drawn, 28);
}

TEST(LevelSet, ProgressionFollowsTheTable) {
  const auto& all = Committed();
  // Counts cardList entries alone; goal cells held in other lists are not added.
  auto tiles = [&](int id) { return static_cast<int>(all[id].cardList->size()); };
  EXPECT_EQ(tiles(1), 10);
  // EXPECT_NEAR includes its bounds, so level 2 may have 16 to 24 tiles.
  EXPECT_NEAR(tiles(2), 20, 4);
  EXPECT_NEAR(tiles(10), 64, 8);
  EXPECT_NEAR(tiles(15), 100, 8);
  EXPECT_GT(tiles(7), 30);
  // The goals that enter among the drawn levels do so on a smaller board than either neighbour's.
  for (int id : {6, 9, 16, 22}) {
    EXPECT_LT(tiles(id), tiles(id - 1)) << "level " << id;
    EXPECT_LT(tiles(id), tiles(id + 1)) << "level " << id;
  }
  int hard = 0, upTo144 = 0;
  for (int id = 20; id < kLevels; ++id) {
    hard += all[id].difficulty == 2;
    upTo144 = std::max(upTo144, tiles(id));
  }
  // One in seven is about 0.143, so the share may run from about 0.123 to 0.163: of 280 levels, 35
  // to 45 hard ones.
  EXPECT_NEAR(hard / double(kLevels - 20), 1.0 / 7, 0.02);
  EXPECT_LE(upTo144, kMaxTiles);
  // The largest board must also come within eight tiles of the limit, so a set that stays small
  // throughout fails too.
  EXPECT_GE(upTo144, kMaxTiles - 8);
  // Level 2 covers tiles; level 6 brings the shells in, alone.
  EXPECT_GT(LayoutFromRecord(all[2]).Layers(), 1);
  EXPECT_TRUE(all[6].autoClearTargetPosList.has_value());
  for (int id = 2; id < 6; ++id) EXPECT_FALSE(all[id].autoClearTargetPosList.has_value()) << id;
}

// Which goal kinds a level holds, by the progression's order.
std::vector<bool> KindsOf(const LevelRecord& l) {
  // The order is a contract with the test below: index k must be the kind that enters at
  // entering[k], and the three prop counts come last. A list that is present but empty still
  // counts as held.
  return {l.autoClearTargetPosList.has_value(),
          l.SetOtherTargetValueList.has_value(),
          l.FlyCardSize > 0,
          l.multiLayerCardPosList.has_value(),
          l.targetCardPosList.has_value(),
          l.containerCardPos.has_value(),
          l.upDownCardPosList.has_value(),
          l.HintSize > 0,
          l.BombSize > 0,
          l.GoldFishSize > 0};
}

TEST(LevelSet, EachGoalKindEntersAloneAndLaterEveryFiftyLevelsHoldEveryKind) {
  const auto& all = Committed();
  // Indexed by goal kind, so kGoalKindCount may not exceed its seven entries. A new kind needs its
  // entry level here and its place in KindsOf.
  const int entering[] = {6, 9, 16, 22, 33, 43, 53};
  for (int k = 0; k < kGoalKindCount; ++k) {
    std::vector<bool> kinds = KindsOf(all[entering[k]]);
    // Runs over all ten kinds, so the entry level must be free of props as well as of other goals.
    for (int other = 0; other < static_cast<int>(kinds.size()); ++other)
      EXPECT_EQ(kinds[other], other == k) << "level " << entering[k] << " kind " << other;
    for (int id = 0; id < entering[k]; ++id)
      EXPECT_FALSE(KindsOf(all[id])[k]) << "level " << id << " kind " << k;
  }
  // The window slides by one level, so a gap is found wherever it lies: a kind held by level 60
  // and next by level 111 is lacking in the window from 61 to 110.
  for (int start = 60; start + 50 <= kLevels; ++start) {
    // Ten is the length of the list KindsOf returns; the two must change together.
    std::vector<bool> seen(10, false);
    for (int id = start; id < start + 50; ++id) {
      std::vector<bool> kinds = KindsOf(all[id]);
      for (size_t k = 0; k < kinds.size(); ++k) seen[k] = seen[k] || kinds[k];
    }
    for (size_t k = 0; k < seen.size(); ++k)
      ASSERT_TRUE(seen[k]) << "levels " << start << "+50 lack kind " << k;
  }
}

TEST(LevelSet, TutorialLevelsStandWhereTheGuidesPoint) {
  const auto& all = Committed();
  // The comparison covers order as well as positions, so reordering the same ten tiles fails.
  EntryList pairTiles = {{-4, 5, 0}, {4, 5, 0},  {-2, 1, 1}, {2, 1, 1},  {-3, 1, 0},
                         {3, 1, 0},  {-1, 1, 0}, {1, 1, 0},  {-1, 5, 0}, {1, 5, 0}};
  EXPECT_EQ(*all[1].cardList, pairTiles);
  ASSERT_TRUE(all[1].valueList.has_value());
  // Faces must come in equal neighbours: entries 0 and 1 match, then 2 and 3, and so on.
  for (size_t i = 0; i < all[1].valueList->size(); i += 2)
    EXPECT_EQ((*all[1].valueList)[i], (*all[1].valueList)[i + 1]);

  LevelData board(std::make_shared<const GameLevel>(all[10]), all[10].difficulty);
  // Four columns by two rows make eight positions that must be open before any move.
  for (int x : {-5, -3, 1, 3})
    for (int y : {0, 2}) EXPECT_TRUE(ListHolds(board.ShowPosList(), Vector3Int{x, y, 0})) << x << "," << y;
  ASSERT_TRUE(all[10].NormalSetValueList.has_value());
  EXPECT_EQ(all[10].NormalSetValueList->size(), 8u);
}

TEST(LevelChecks, CatchBrokenBoards) {
  // A board of 38 tiles: 8 by 4 on layer 0, and a row of six on layer 1 at y 0, resting between
  // the rows at -1 and 1. Each case below changes a fresh copy.
  auto base = [] {
    LevelRecord l;
    l.id = 30;
    l.cardList = EntryList{};
    for (int x = -7; x <= 7; x += 2)
      for (int y = -3; y <= 3; y += 2) l.cardList->push_back({x, y, 0});
    for (int x = -5; x <= 5; x += 2) l.cardList->push_back({x, 0, 1});
    return l;
  };
  // Looks through all faults for the exact text, so a case may raise further faults without
  // failing.
  auto has = [](const LevelRecord& l, const std::string& fault) {
    for (const std::string& f : CheckLevel(l))
      if (f == fault) return true;
    return false;
  };
  LevelRecord floating = base();
  // The highest row below is at y 3, so nothing carries a tile at y 6.
  floating.cardList->push_back({0, 6, 1});
  EXPECT_TRUE(has(floating, "floating tile at layer 1"));
  LevelRecord odd = base();
  // Leaves 37 tiles, which cannot pair up.
  odd.cardList->pop_back();
  EXPECT_TRUE(has(odd, "plain faces do not pair up"));
  LevelRecord bare = base();
  // The upper row lies at y 0 and does not reach a shell at y 3.
  bare.autoClearTargetPosList = EntryList{{-5, 3, 0, 2, 2, 1}};
  EXPECT_TRUE(has(bare, "shell starts uncovered"));
  LevelRecord faces = base();
  // One record carries two faults: the odd count 3, and a second goal beside it.
  faces.SetOtherTargetValueList = EntryList{{5, 3}};
  faces.FlyCardSize = 4;
  EXPECT_TRUE(has(faces, "collect-faces count not even"));
  EXPECT_TRUE(has(faces, "collect-faces mixed with moving goal or multilayer"));
  LevelRecord lift = base();
  // The tile at -1, 0 on layer 1 overlaps this column.
  lift.upDownCardPosList = EntryList{{-1, 1, 0, 1, 1}};
  EXPECT_TRUE(has(lift, "elevator column overlapped"));
}

TEST(LevelRecordWriter, WritesMembersInOrderAndLeavesDefaultsOut) {
  LevelRecord l;
  l.id = 3;
  l.limitTime = 95;
  l.FlyCardSize = 4;
  l.cardList = EntryList{{0, 0, 0}, {2, 0, 0}};
  // Present but empty, to show that the writer treats it like an absent list.
  l.targetCardPosList = EntryList{};
  EXPECT_EQ(WriteCompact(l),
            "{\"id\":3,\"limitTime\":95,\"FlyCardSize\":4,\"cardList\":[[0,0,0],[2,0,0]]}\n");
  auto back = json::Read<GameLevel>(WriteCompact(l));
  ASSERT_TRUE(back.has_value());
  // Neither key was in the text, so these two values come from GameLevel's own defaults. Changing
  // a default changes what every text without the key means.
  EXPECT_EQ(back->difficulty, 1);
  EXPECT_EQ(back->LimitCardTypeNum, 36);
  EXPECT_EQ(*back->cardList, *l.cardList);
}

}  // namespace
}  // namespace levelset
