/*
 * Exercises the registry that finds seats and views by board position, and draws both from pools.
 * A seat shows one view and may list others waiting at the same position, so the tests check who
 * is visible after each change and that idle counts add up after a replacement, a clear or a
 * reload. The last test covers how columns are sorted into the three rings of the bomb wave.
 */
#include "board/view/special_manager.h"

#include "board/view/board_fixture.h"
#include "board/view/card_seat.h"
#include "board/view/card_template.h"

namespace {

using RegistryTest = BoardFixture;

TEST_F(RegistryTest, SeatsStackViewsAndPromoteTheLastListed) {
  LevelData& data = Load(layouts::FromCards(layouts::Slab(2, 1)));
  SpecialManager& registry = SpecialManager::Instance();
  CardData& tile = *data.Card({0, 0, 0});
  Card* first = View(tile.Pos());
  ASSERT_NE(first, nullptr);
  // Read after the load, when the tile's first view is already out of the pool.
  size_t idle = registry.IdleCards(SpecialType::None);

  // A new view on a shown position takes its place; the old one is pooled.
  Card& second = registry.CreateCard(tile);
  EXPECT_EQ(View(tile.Pos()), &second);
  // One view was taken and one given back, so the count is unchanged.
  EXPECT_EQ(registry.IdleCards(SpecialType::None), idle);

  // Two listed views: removing the visible one shows the last listed.
  Card& a = registry.CreateRepeatPosCard(tile, false, false);
  Card& b = registry.CreateRepeatPosCard(tile, false, false);
  // Passing true also takes the found view off its seat. Then b, listed last, becomes the visible
  // one and only a remains in the list.
  registry.FindCard(&second, true);
  EXPECT_EQ(View(tile.Pos()), &b);
  CardSeat* seat = registry.GetSeat(tile.Pos());
  ASSERT_EQ(seat->m_CardList.size(), 1u);
  EXPECT_EQ(seat->m_CardList[0].TryGet(), &a);

  // A seat keeps the size it was made with.
  EXPECT_EQ(registry.CreateSeat(tile.Pos(), {3, 2, 1}).m_Size, Vector3Int(1, 1, 1));
  // Lookups never make seats.
  EXPECT_EQ(registry.GetCard({40, 40, 0}), nullptr);
  // Asked after GetCard for the same position, so a seat made by that lookup would show up here.
  EXPECT_EQ(registry.GetSeat({40, 40, 0}), nullptr);
}

TEST_F(RegistryTest, ClearAllReturnsEverySeatAndViewToItsPool) {
  Load(layouts::FromCards(layouts::SmallPyramid()));
  SpecialManager& registry = SpecialManager::Instance();
  registry.ClearAll();
  EXPECT_EQ(registry.IdleSeats(), size_t(SpecialManager::CardSeatInitCount));
  EXPECT_EQ(registry.IdleCards(SpecialType::None),
            size_t(CardTemplate::Find(SpecialType::None)->m_InitCount));
  float minX, minY, maxX, maxY;
  registry.GetShowRange(minX, minY, maxX, maxY);
  // With no views the range comes back inside out, its minimum far above its maximum.
  EXPECT_EQ(minX, 1000000.f);
  EXPECT_EQ(maxY, -1000000.f);
  registry.ClearAll();  // an empty board: nothing happens
}

TEST_F(RegistryTest, PoolsOutliveTheBoardAndTheLevel) {
  Load(layouts::FromCards(layouts::Pyramid144()));
  SpecialManager& registry = SpecialManager::Instance();
  EXPECT_EQ(registry.IdleSeats(), 0u);
  // A second load puts the first board back before it builds the next.
  Load(layouts::FromCards(layouts::SmallPyramid()));
  Frames(2);
  // Idle and occupied seats together must equal the number made in advance: a lost seat would
  // lower the sum, a needless new one would raise it.
  size_t total = registry.IdleSeats() + registry.Seats().Size();
  EXPECT_EQ(total, size_t(SpecialManager::CardSeatInitCount));
}

TEST_F(RegistryTest, BombWaveRingsFollowTheColumnsDistanceFromTheCentre) {
  // The columns sit on both sides of the ring edges. (2, 1) is still in the first ring and (3, 0)
  // already in the second; (6, 3) is the second ring's corner, while (7, 0) and (0, 4) each lie
  // one step beyond it.
  GameLevel level = layouts::FromCards({layouts::P(2, 1, 0), layouts::P(-2, -1, 0), layouts::P(3, 0, 0),
                                        layouts::P(-6, -3, 0), layouts::P(6, 3, 0), layouts::P(7, 0, 0),
                                        layouts::P(0, 4, 0), layouts::P(-9, 9, 0)});
  Load(level);
  std::map<SpecialManager::Column, std::vector<Card*>> map;
  std::vector<SpecialManager::Column> r1, r2, r3;
  SpecialManager::Instance().GetAniList(map, r1, r2, r3);
  // Takes its list by value and sorts the copy, so the order of columns within a ring is not part
  // of what is tested.
  auto sorted = [](std::vector<SpecialManager::Column> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  using C = SpecialManager::Column;
  EXPECT_EQ(sorted(r1), (std::vector<C>{{-2, -1}, {2, 1}}));
  EXPECT_EQ(sorted(r2), (std::vector<C>{{-6, -3}, {3, 0}, {6, 3}}));
  EXPECT_EQ(sorted(r3), (std::vector<C>{{-9, 9}, {0, 4}, {7, 0}}));
}

}  // namespace
