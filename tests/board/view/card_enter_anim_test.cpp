// The deal-in as it plays: bottom tiles start on their schedule, an upper
// tile only once every tile under it has let it go, and the completion runs
// once, after the last settle, with the sound stopped at the last landing.
#include "board/view/card_enter_anim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "board/view/board_fixture.h"
#include "board/view/board_play.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

struct DealIn : BoardFixture {
  std::unordered_map<Vector3Int, float, Vector3IntHash> starts;  // when each tile began its fall
  float now = 0.f, lastLanding = -1.f, soundStopped = -1.f, completedAt = -1.f;
  int completions = 0, sounds = 0;
  std::vector<std::pair<float, bool>> holds;  // when the bars went over the board, and back

  // Deals the level in, watching every tile, until a second after the end.
  void Deal(EntryList cards) {
    Load(layouts::FromCards(std::move(cards)));
    CardEnterAnim& deal = *controller.EnterAnim;
    deal.playSound = [this] {
      ++sounds;
      return std::function<void()>([this] { soundStopped = now; });
    };
    deal.holdBars = [this](bool over) { holds.emplace_back(now, over); };
    deal.Play([this] {
      ++completions;
      completedAt = now;
    });
    int landed = 0;
    for (int frame = 0; frame < 60 * 12 && (completions == 0 || now < completedAt + 1.f); ++frame) {
      scene.Step();
      now += kFrame;
      for (Card* view : SpecialManager::Instance().GetCardList()) {
        Vector3Int pos = view->m_CardData->Pos();
        // A fall begins at twice the size.
        if (!starts.contains(pos) && view->GetNode().localScale.x > 1.01f) starts[pos] = now;
      }
      if (deal.Landed() > landed) landed = deal.Landed(), lastLanding = now;
    }
  }
  // Start times from the first start on, in order.
  std::vector<float> Sorted(const std::vector<Vector3Int>& positions) {
    float first = 1e9f;
    for (auto& [pos, t] : starts) first = std::min(first, t);
    std::vector<float> out;
    for (const Vector3Int& p : positions) out.push_back(starts.contains(p) ? starts[p] - first : -1.f);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(DealIn, BottomTilesStartOnTheScheduleOfTheirCount) {
  struct Case {
    int bottoms;
    std::vector<float> expected;  // start times, in order
  };
  std::vector<Case> cases;
  for (int bottoms : {72, 73}) {
    Case c{bottoms, {}};
    for (int i = 0; i < bottoms; ++i)
      c.expected.push_back(bottoms >= 73 && i <= 4 ? 0.5f * static_cast<float>(i)
                                                   : 0.04f * static_cast<float>(i));
    std::sort(c.expected.begin(), c.expected.end());
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bottoms);
    starts.clear(), completions = 0, now = 0.f;
    EntryList cards;
    std::vector<Vector3Int> bottoms;
    for (int i = 0; i < c.bottoms; ++i) {
      cards.push_back(layouts::P(2 * (i % 12), 2 * (i / 12), 0));
      bottoms.push_back({2 * (i % 12), 2 * (i / 12), 0});
    }
    if (c.bottoms % 2) cards.push_back(layouts::P(0, 0, 1));  // an even count of tiles
    Deal(cards);
    std::vector<float> got = Sorted(bottoms);
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1.5f * kFrame) << i;
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(DealIn, AnUpperTileWaitsForEveryTileUnderItEvenAcrossAnEmptyLayer) {
  // (1,0,1) rests on both tiles of layer 0; (4,0,2) has nothing on layer 1
  // below it and rests on (4,0,0).
  Deal({layouts::P(0, 0, 0), layouts::P(2, 0, 0), layouts::P(4, 0, 0), layouts::P(6, 0, 0),
        layouts::P(1, 0, 1), layouts::P(4, 0, 2)});
  ASSERT_EQ(starts.size(), 6u);
  const float lastSupport = std::max(starts[{0, 0, 0}], starts[{2, 0, 0}]);
  const float upper = starts[{1, 0, 1}];
  // A support lets go 0.02 to 0.06 s into its fall, or as it lands at 0.2 s.
  EXPECT_GE(upper, lastSupport + 0.02f - kFrame);
  EXPECT_LE(upper, lastSupport + 0.2f + 2.f * kFrame);
  const float top = starts[{4, 0, 2}], base = starts[{4, 0, 0}];
  EXPECT_GE(top, base + 0.02f - kFrame);
  EXPECT_LE(top, base + 0.2f + 2.f * kFrame);
}

// A seed fixes the whole deal: which tile starts when, and where the shared
// random stream stands after it, whatever addresses the views happen to have.
// Another board played before a deal hands the pooled views back in another
// order, so the same seats get views that lie elsewhere in memory.
TEST_F(DealIn, ASeedFixesTheDealWhereverTheViewsLie) {
  // Each upper tile straddles four below, so one landing can free several.
  EntryList board;
  for (int z = 0; z < 4; ++z) {
    EntryList layer = layouts::Slab(8 - z, 6 - z, z, z, z);
    board.insert(board.end(), layer.begin(), layer.end());
  }
  struct Run {
    std::map<std::array<int, 3>, float> starts;
    std::map<std::array<int, 3>, const Card*> views;
    uint64_t after = 0;
  };
  std::vector<Run> runs;
  for (EntryList before : {EntryList{}, layouts::Slab(9, 5), layouts::Spires(6, 4, 3, 5)}) {
    SCOPED_TRACE(runs.size());
    if (!before.empty()) Load(layouts::FromCards(before));
    starts.clear(), completions = 0, now = 0.f;
    Random::SeedShared(7);
    Deal(board);
    ASSERT_EQ(completions, 1);
    Run run;
    for (auto& [pos, t] : starts) run.starts[{pos.x, pos.y, pos.z}] = t;
    for (Card* view : SpecialManager::Instance().GetCardList()) {
      Vector3Int pos = view->m_CardData->Pos();
      run.views[{pos.x, pos.y, pos.z}] = view;
    }
    run.after = Random::Shared().Next();
    runs.push_back(std::move(run));
  }
  ASSERT_EQ(runs[0].starts.size(), board.size());
  for (size_t r = 1; r < runs.size(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_NE(runs[r].views, runs[0].views) << "the seats kept their views";
    ASSERT_EQ(runs[r].starts.size(), runs[0].starts.size());
    int moved = 0;
    for (auto& [pos, t] : runs[0].starts) moved += std::abs(runs[r].starts[pos] - t) > 0.5f * kFrame;
    EXPECT_EQ(moved, 0) << "tiles that started at another time";
    EXPECT_EQ(runs[r].after, runs[0].after) << "the shared stream stands elsewhere after the deal";
  }
}

// The falling tiles draw under the level's bars: they are lifted as the deal
// starts and let down at the last landing.
TEST_F(DealIn, TheBarsStandOverTheFallingTilesUntilTheLastLanding) {
  Deal(layouts::SmallPyramid());
  ASSERT_EQ(holds.size(), 2u);
  EXPECT_EQ(holds[0], std::make_pair(0.f, true));
  EXPECT_FALSE(holds[1].second);
  EXPECT_NEAR(holds[1].first, lastLanding, kFrame);
}

TEST_F(DealIn, TheEndComesOnceAfterTheLastSettleAndTheSoundStopsAtTheLastLanding) {
  Deal(layouts::SmallPyramid());
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(soundStopped, lastLanding, kFrame);
  EXPECT_NEAR(completedAt, lastLanding + 0.3f, 2.f * kFrame) << "the settle bounce lasts 0.3 s";
  for (Card* view : SpecialManager::Instance().GetCardList()) {
    EXPECT_EQ(view->GetNode().localScale, glm::vec3(1.f));
    EXPECT_NEAR(glm::length(glm::vec2(view->GetNode().localPosition)), 0.f, 0.01f) << "on its seat";
  }
}

// A re-deal after tiles have left deals and waits for the remaining ones only.
TEST_F(DealIn, ARedealLeavesOutTheTilesThatHaveLeft) {
  LevelData& data = Start(layouts::FromCards(layouts::SmallPyramid()));
  BoardPlayer player{*this, data};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(player.Move());
    Settle();
  }
  const int remaining = data.GetRemainCount();
  starts.clear(), completions = 0, now = 0.f;
  int landed = 0;
  controller.EnterAnim->Play([this] { ++completions; });
  for (int frame = 0; frame < 60 * 8; ++frame) {
    scene.Step();
    landed = std::max(landed, controller.EnterAnim->Landed());
  }
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(landed, remaining);
  EXPECT_EQ(controller.EnterAnim->Settled(), remaining);
}

}  // namespace
