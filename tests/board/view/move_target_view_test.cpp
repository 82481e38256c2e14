// The moving goal's fish: it lands before its tile can be tapped, settles
// into its loop, answers a tap with "click", and swims on to the two new
// tiles when its pair is matched, each new tile taking only its own fish.
#include <algorithm>

#include "board/view/board_fixture.h"
#include "board/view/goal_cards.h"

namespace {

struct MovingGoal : BoardFixture {
  LevelData& StartWithFish(int fish = 2) {
    // Tiles spaced apart, every one free.
    EntryList cards;
    for (int i = 0; i < 12; ++i) cards.push_back(layouts::P(4 * (i % 6), 4 * (i / 6), 0));
    GameLevel level = layouts::FromCards(cards);
    level.FlyCardSize = fish;
    return Start(std::move(level));
  }
  std::vector<MoveTargetCard*> Fish() {
    std::vector<MoveTargetCard*> out;
    for (Card* view : SpecialManager::Instance().GetCardList())
      if (auto* fish = dynamic_cast<MoveTargetCard*>(view)) out.push_back(fish);
    return out;
  }
  static std::string Clip(MoveTargetCard& fish) { return fish.m_FishAni ? fish.m_FishAni->Current() : ""; }
  int Sounds(std::string_view name) const {
    return static_cast<int>(std::count(host->sounds.begin(), host->sounds.end(), name));
  }
};

TEST_F(MovingGoal, AFishLandsBeforeItsTileTakesTapsAndATapPlaysClickThenLoop) {
  StartWithFish();
  std::vector<MoveTargetCard*> fish = Fish();
  ASSERT_EQ(fish.size(), 2u);
  for (MoveTargetCard* f : fish) EXPECT_EQ(f->m_CardState, CardState::Inactive) << "still landing";
  MoveTargetCard& one = *fish[0];
  // Its appearance: 0.2 s, then the landing's short pause.
  Seconds(0.2f + 0.1f + 0.05f);
  EXPECT_EQ(one.m_CardState, CardState::Active);
  EXPECT_EQ(Clip(one), "in");
  EXPECT_EQ(Sounds("fish_disappear"), 0) << "an appearance on the spot is silent";

  // A tap while the landing still runs settles it and plays "click", then
  // "loop" 3 s later.
  ASSERT_TRUE(TapTile(one.m_CardData->Pos()));
  EXPECT_FALSE(one.m_IsMoveAni);
  EXPECT_EQ(Clip(one), "click");
  Seconds(2.8f);
  EXPECT_EQ(Clip(one), "click");
  Seconds(0.2f);
  EXPECT_EQ(Clip(one), "loop");
  EXPECT_TRUE(one.m_FishAni->IsPlaying());
  // Left alone, the other settles into its loop 3 s after landing.
  EXPECT_EQ(Clip(*fish[1]), "loop");
}

// Six fish to catch: two pairs swim at the start, and each pair taken while
// more are owed swims on to two new tiles.
TEST_F(MovingGoal, AMatchedPairSendsEachFishToItsOwnNewTile) {
  LevelData& data = StartWithFish(6);
  Seconds(4.f);
  std::vector<MoveTargetCard*> fish = Fish();
  ASSERT_EQ(fish.size(), 4u);
  std::vector<Vector3Int> before;
  for (MoveTargetCard* f : fish) before.push_back(f->m_CardData->Pos());
  // Make the two fish tiles a free pair and take them.
  for (MoveTargetCard* f : fish) ASSERT_FALSE(f->m_CardData->GetIsCovered());
  const Vector3Int a = fish[0]->m_CardData->Pos(), b = fish[1]->m_CardData->Pos();
  fish[1]->m_CardData->SetValue(fish[0]->m_CardData->Value());
  const int soundsBefore = Sounds("fish_disappear");
  ASSERT_TRUE(TapTile(a));
  ASSERT_TRUE(TapTile(b));
  Frames(30);
  std::vector<MoveTargetCard*> arrived;
  for (MoveTargetCard* f : Fish())
    if (std::find(before.begin(), before.end(), f->m_CardData->Pos()) == before.end()) arrived.push_back(f);
  ASSERT_EQ(arrived.size(), 2u) << "two other tiles carry the fish now";
  for (MoveTargetCard* f : arrived) {
    EXPECT_TRUE(f->m_IsMoveAni) << "each is on its way";
    EXPECT_EQ(f->m_CardState, CardState::Inactive);
  }
  // Leaving: out, then a swim to the side it came from.
  Seconds(0.4f);
  for (MoveTargetCard* f : arrived) {
    std::string clip = Clip(*f);
    EXPECT_TRUE(clip == "outtoleft" || clip == "outtoright") << clip;
  }
  Seconds(1.f);
  for (MoveTargetCard* f : arrived) {
    EXPECT_EQ(f->m_CardState, CardState::Active);
    EXPECT_FALSE(f->m_IsMoveAni);
    EXPECT_LT(glm::length(f->m_MoveTargetRect->localPosition - MoveTargetCard::StartPos), 0.01f)
        << "at rest on its tile";
  }
  EXPECT_EQ(Sounds("fish_disappear") - soundsBefore, 1) << "only the first of the two lands with the sound";
  (void)data;
}

}  // namespace
