// The lift's view: it stands at its height, plays the change once when the
// board moves it (every third match) and then stands at the new height; an
// unchanged height plays nothing.
#include "board/view/elevator.h"

#include "board/view/board_fixture.h"
#include "board/view/board_play.h"

namespace {

struct LiftView : BoardFixture {
  // Twenty-four tiles in a slab, one more on the lift at its corner; the
  // lift stands 2 high and goes down first, the other lies flat.
  LevelData& StartWithLifts() {
    GameLevel level = layouts::FromCards(layouts::Slab(6, 4));
    level.cardList->push_back(layouts::P(0, 0, 1));
    level.upDownCardPosList = EntryList{{0, 0, 0, 2, 1}, {10, 6, 0, 1, 0}};
    return Start(std::move(level));
  }
  // Two free tiles off both lifts' seats, given one face so that they pair.
  std::optional<std::pair<Vector3Int, Vector3Int>> PairOffTheLifts(LevelData& data, int face) {
    auto onLift = [](Vector3Int p) { return (p.x == 0 && p.y == 0) || (p.x == 10 && p.y == 6); };
    std::vector<CardData*> free;
    for (auto& slot : data.CardDic())
      if (slot.value->IsLive() && !slot.value->GetIsCovered() && !onLift(slot.value->Pos()) &&
          SpecialTypeManager::IsPairCard(slot.value->GetSpecialType()))
        free.push_back(slot.value);
    if (free.size() < 2) return std::nullopt;
    free[0]->SetValue(face);
    free[1]->SetValue(face);
    return std::make_pair(free[0]->Pos(), free[1]->Pos());
  }
};

TEST_F(LiftView, EveryThirdMatchPlaysEachLiftsChangeThenItStandsAtItsNewHeight) {
  LevelData& data = StartWithLifts();
  Elevator* up = SpecialManager::Instance().GetElevator({0, 0, 0});
  Elevator* flat = SpecialManager::Instance().GetElevator({10, 6, 0});
  ASSERT_TRUE(up && flat);
  ASSERT_TRUE(up->m_ElevatorAni && flat->m_ElevatorAni);
  const int upHeight = up->m_Height, flatHeight = flat->m_Height;
  EXPECT_GT(upHeight, 0);
  EXPECT_EQ(flatHeight, 0);
  EXPECT_EQ(up->m_ElevatorAni->Current(), std::to_string(upHeight));
  EXPECT_EQ(flat->m_ElevatorAni->Current(), "0");

  for (int match = 1; match <= 3; ++match) {
    SCOPED_TRACE(match);
    auto pair = PairOffTheLifts(data, 30 + match);
    ASSERT_TRUE(pair);
    ASSERT_TRUE(TapTile(pair->first));
    ASSERT_TRUE(TapTile(pair->second));
    if (match < 3) {
      Settle();
      EXPECT_EQ(up->m_Height, upHeight) << "the lifts wait for the third match";
    }
  }
  ASSERT_TRUE(Run([&] { return up->m_Height != upHeight; }, 3.f));
  EXPECT_EQ(up->m_Height, 0);
  EXPECT_EQ(up->m_ElevatorAni->Current(), std::to_string(upHeight) + "_0");
  EXPECT_EQ(flat->m_Height, 1);
  EXPECT_EQ(flat->m_ElevatorAni->Current(), "0_1");
  Seconds(0.433f + 0.05f);
  EXPECT_EQ(up->m_ElevatorAni->Current(), "0");
  EXPECT_TRUE(up->m_ElevatorAni->IsPlaying()) << "standing, looping";
  EXPECT_EQ(flat->m_ElevatorAni->Current(), "1");

  // Asked again with nothing changed, it plays nothing new.
  up->UpdateHeight(0.433f);
  Frames(2);
  EXPECT_EQ(up->m_ElevatorAni->Current(), "0");
}

}  // namespace
