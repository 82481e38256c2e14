// A fast, careless player: a tap every few frames on any tile or power-up,
// animations or not. Whenever the board settles, views and model agree tile
// for tile, and the level ends exactly once.
#include "board/view/board_play.h"

namespace {

using CarelessTest = BoardFixture;

// One layout to play through. It holds a factory rather than a finished level, so each run builds
// its own GameLevel and nothing a previous run did to its tiles carries over.
struct Board {
  const char* name;
  std::function<GameLevel()> make;
  KindCounts boosters;
};

TEST_F(CarelessTest, ViewsFollowTheModelAndTheLevelEndsOnce) {
  std::vector<Board> boards = {
      {"pyramid", [] { return layouts::FromCards(layouts::SmallPyramid()); }, {}},
      {"props",
       [] { return layouts::FromCards(layouts::Slab(6, 4)); },
       {{SpecialType::Bomb, 2}, {SpecialType::Lightning, 2}, {SpecialType::Swap, 2}, {SpecialType::Hint, 2}}},
      {"goals",
       [] {
         GameLevel l = layouts::FromCards(layouts::Spires(6, 3, 2, 3));
         l.targetCardPosList = EntryList{layouts::P(0, 0, 0), layouts::P(10, 4, 0)};
         l.multiLayerCardPosList = EntryList{layouts::P(4, 2, 0)};
         l.autoClearTargetPosList = EntryList{{8, 0, 0, 1, 1, 1}};
         l.FlyCardSize = 2;
         return l;
       },
       {{SpecialType::AddTime, 2}}},
  };
  // Three seeds, three boards and two groups make 18 runs. Each has its own host, so Ends() counts
  // from zero.
  for (unsigned seed : {1u, 2u, 3u}) {
    for (Board& b : boards) {
      for (bool groupB : {false, true}) {
        SCOPED_TRACE(std::string(b.name) + " seed " + std::to_string(seed) + (groupB ? " B" : " A"));
        host = std::make_shared<RecordingHost>();
        host->groupB = groupB;
        host->boosters = b.boosters;
        controller.host = host;
        // Both streams are seeded before Start, so a run named in a failure's trace can be
        // repeated from its seed.
        Random::SeedShared(seed);
        std::mt19937 rng(seed);
        LevelData& data = Start(b.make(), !b.boosters.empty());
        int checks = 0;
        for (int frame = 0; frame < 60 * 90 && host->Ends() == 0; ++frame) {
          if (frame % 3 == 0) {
            // Gathered anew for each tap, because earlier taps and props may have removed tiles.
            // Covered tiles are not filtered out: a careless player hits those too.
            std::vector<Vector3Int> live;
            for (auto& slot : data.CardDic())
              if (slot.value->IsLive()) live.push_back(slot.key);
            // Rolls 0 to 2 try the bomb, 3 and 4 the shuffle, 5 and 6 the hint, and the rest tap.
            // Outside GameState::Start a roll of 2 fails all three prop conditions and falls
            // through to a tap.
            int roll = int(rng() % 100);
            if (roll < 3 && host->GetGameState() == GameState::Start)
              controller.UseBombProp(5);
            else if (roll < 5 && host->GetGameState() == GameState::Start)
              controller.UseShuffleProp(false);
            else if (roll < 7 && host->GetGameState() == GameState::Start)
              controller.UsePropHint();
            else if (!live.empty())
              TapTile(live[rng() % live.size()]);
          }
          scene.Step();
          if (frame % 30 == 0 && controller.Settled() && host->GetGameState() == GameState::Start) {
            // Counted so that a run in which the board never came to rest at a sampled frame fails
            // below instead of passing without one comparison.
            ++checks;
            ExpectViewsMatchModel(data);
          }
        }
        // After the end, taps and props change nothing.
        for (int i = 0; i < 30; ++i) {
          for (auto& slot : data.CardDic())
            if (slot.value->IsLive()) TapTile(slot.key);
          controller.CheckGameOver();
        }
        Settle();
        EXPECT_EQ(host->Ends(), 1);
        EXPECT_GT(checks, 0);
      }
    }
  }
}

}  // namespace
