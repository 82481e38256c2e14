/*
 * Checks the helpers for lists, texts, dates, delayed calls, shakes and rect transforms against
 * small worked values. The random tests set the shared generator to a known seed and compare it
 * with a separate generator of the same seed, which shows whether a helper drew from it. The tests
 * that depend on time build a scene and step it by hand, since delayed calls and tweens advance
 * only with its frames. The shared generator and the clock outlive a test, so a test that depends
 * on their state sets it first.
 */
#include "framework/core/extension_method.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "framework/core/collection_helper.h"
#include "framework/core/rect_transform_extend.h"

namespace EM = ExtensionMethod;

namespace {

TEST(ExtensionMethod, RandomItemDrawsFromTheSharedGeneratorOnlyWhenThereIsSomething) {
  // The seed must be the same as the twin's below. Had either call on an empty or null list drawn
  // a number, the twin's first draw would no longer predict the pick.
  Random::SeedShared(7);
  std::vector<int> empty;
  EXPECT_EQ(EM::RandomItem(empty, true), 0);
  EXPECT_EQ(EM::RandomItem<int>(nullptr), 0);
  // Nothing was drawn: the next draw equals a fresh generator's first.
  Random twin(7);
  std::vector<int> list{10, 20, 30, 40};
  int expected = list[static_cast<size_t>(twin.Range(0, 4))];
  int got = EM::RandomItem(list, true);
  EXPECT_EQ(got, expected);
  EXPECT_EQ(list.size(), 3u);
  // The list's values are distinct, so a count of 0 proves that the picked item is the one
  // removed.
  EXPECT_EQ(std::count(list.begin(), list.end(), got), 0);
  std::vector<int> one{5};
  EXPECT_EQ(EM::RandomItem(one, true), 5);
  EXPECT_TRUE(one.empty());
}

TEST(ExtensionMethod, ShufflesWithinOneMillisecondApplyTheSamePermutation) {
  // With virtual time the clock stands still between the two shuffles; on real time a millisecond
  // could pass between them and the permutations would differ.
  Clock::Get().SetVirtual(true);
  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b{1, 2, 3, 4, 5, 6, 7, 8};
  // The drawn value becomes a known seed, so the last check can tell whether a shuffle touched the
  // shared generator.
  uint64_t before = Random::Shared().Next();
  Random::SeedShared(before);
  EM::Shuffle(a);
  EM::Shuffle(b);
  EXPECT_EQ(a, b);
  // Sorting a copy shows that the shuffle neither lost nor doubled an item.
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The shared generator did not move.
  EXPECT_EQ(Random::Shared().Next(), Random(before).Next());
  Clock::Get().SetVirtual(false);
}

TEST(ExtensionMethod, CellListsDropClashingPositions) {
  using P = EM::CellPosition;
  // Two cells clash when their third numbers are equal and they lie less than 2 apart on both
  // other axes.
  EXPECT_TRUE(EM::Clashes({0, 0, 1}, {1, 1, 1}));
  EXPECT_FALSE(EM::Clashes({0, 0, 1}, {2, 0, 1}));
  EXPECT_FALSE(EM::Clashes({0, 0, 1}, {0, 0, 2}));
  std::vector<P> empty;
  EM::AddRangeDeduplication(empty, {{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(empty.size(), 2u);  // into an empty list, unchecked
  std::vector<P> list{{0, 0, 0}};
  // Candidates are checked against the list as it grows: {1,1,0} clashes with {0,0,0}, {4,0,0}
  // goes in, {5,0,0} then clashes with that new entry, and {0,0,1} differs in its third number.
  EM::AddRangeDeduplication(list, {{1, 1, 0}, {4, 0, 0}, {5, 0, 0}, {0, 0, 1}});
  EXPECT_EQ(list, (std::vector<P>{{0, 0, 0}, {4, 0, 0}, {0, 0, 1}}));
  EXPECT_FALSE(EM::HaveIntersection(nullptr, {0, 0, 0}));
}

TEST(ExtensionMethod, TextsAndDates) {
  // Length decides first, so "z" comes before "aa"; characters count only between texts of equal
  // length.
  EXPECT_EQ(EM::Compare("z", "aa"), -1);
  EXPECT_EQ(EM::Compare("ab", "aa"), 1);
  EXPECT_EQ(EM::Compare("ab", "ab"), 0);
  std::vector<std::string> texts{"bb", "a", "ccc", "ab"};
  EM::Sort(texts, false);
  EXPECT_EQ(texts, (std::vector<std::string>{"ccc", "bb", "ab", "a"}));
  EXPECT_EQ(EM::Total({}, true), -1);
  // The lengths 2 + 1 plus one for the gap between the texts give 4. By the same sum an empty list
  // has one gap too few, hence -1 above.
  EXPECT_EQ(EM::Total({"ab", "c"}, true), 4);
  EXPECT_EQ(EM::GetDirPath("a\\b\\c.txt"), "a/b/");
  EXPECT_EQ(EM::GetDirPath("c.txt"), "");
  DateTime d = DateTime::FromCivil(2025, 5, 3, 7, 8, 9);
  EXPECT_EQ(EM::ToStandard(d), "2025/05/03 07:08:09");
  EXPECT_EQ(EM::ToYMD(d), "2025/05/03");
  EXPECT_EQ(EM::ToMonthString(d, true), "May");
  EXPECT_EQ(EM::ToMonthString(DateTime::FromCivil(2025, 9, 1), true), "Sep");
  EXPECT_TRUE(EM::IsSameColor({1, 0, 0, 1}, {1, 0.003f, 0, 1}));
  EXPECT_FALSE(EM::IsSameColor({1, 0, 0, 1}, {1, 0.01f, 0, 1}));
}

struct Owner : Component {};

TEST(ExtensionMethod, TheDelayedCallDiesWithItsOwnersActivity) {
  Scene scene;
  Node& a = scene.Create("A");
  Node& b = scene.Create("B");
  Owner& ownerA = a.Add<Owner>();
  Owner& ownerB = b.Add<Owner>();
  int ranA = 0, ranB = 0, ranNow = 0;
  EM::DelayToInvoke(
      ownerA, [&] { ++ranA; }, 0.5f);
  EM::DelayToInvoke(
      ownerB, [&] { ++ranB; }, 0.5f);
  EM::DelayToInvoke(
      ownerA, [&] { ++ranNow; }, 0.f);
  EXPECT_EQ(ranNow, 0);  // never inside the call
  scene.Step();
  EXPECT_EQ(ranNow, 1);
  // Switched off while its call is still pending. Switching it on again later does not bring the
  // call back, so ranB stays 0.
  b.SetActive(false);
  for (int i = 0; i < 40; ++i) scene.Step();
  EXPECT_EQ(ranA, 1);
  b.SetActive(true);
  for (int i = 0; i < 40; ++i) scene.Step();
  EXPECT_EQ(ranB, 0);
}

TEST(ExtensionMethod, ShakeSwingsDampToRest) {
  Scene scene;
  Node& n = scene.Create("Tile");
  n.localPosition.x = 100.f;
  bool ended = false;
  tween::Sequence seq = EM::DoShakeLocalPosX(n, 0.6f, 30.f, 0.25f, [&] { ended = true; });
  EXPECT_NEAR(seq.Duration(), 0.6f, 1e-4f);
  float peak = 100.f;
  // The peak is taken over several frames because a frame need not land exactly on the top of the
  // swing, which is also why the check below allows 0.5.
  for (int i = 0; i < 5; ++i) scene.Step(), peak = std::max(peak, n.localPosition.x);
  EXPECT_NEAR(peak, 130.f, 0.5f);  // the first swing tops out at start + range after 0.075 s
  for (int i = 0; i < 40; ++i) scene.Step();
  EXPECT_TRUE(ended);
  EXPECT_FLOAT_EQ(n.localPosition.x, 100.f);
  // A scale pulse settles back at its start scale.
  n.localScale = glm::vec3(2.f);
  EM::DoShakeScale(n, 0.5f, 1.2f, 0.1f);
  for (int i = 0; i < 40; ++i) scene.Step();
  EXPECT_FLOAT_EQ(n.localScale.x, 2.f);
}

TEST(RectTransformExtend, PresetsAndChainedSetters) {
  Scene scene;
  Node& n = scene.Create("R");
  RectTransformExtend::SetAnchor(n, AnchorPresets::HorStretchTop, 3.f, 4.f);
  EXPECT_EQ(n.anchorMin, glm::vec2(0, 1));
  EXPECT_EQ(n.anchorMax, glm::vec2(1, 1));
  // This preset leaves the anchors as they were but still applies the offset.
  RectTransformExtend::SetAnchor(n, AnchorPresets::BottomStretch, 7.f, 8.f);
  EXPECT_EQ(n.anchorMin, glm::vec2(0, 1));  // unchanged
  EXPECT_EQ(n.AnchoredPosition(), glm::vec2(7, 8));
  RectTransformExtend::SetPivot(n, PivotPresets::BottomCenter);
  EXPECT_EQ(n.pivot, glm::vec2(0.5f, 0.f));
  Owner& c = n.Add<Owner>();
  // The setters hand back the component, so calls nest: the inner one sets the position first,
  // then the outer one the scale, both on the component's node.
  RectTransformExtend::LocalScale(RectTransformExtend::LocalPosition(c, {1, 2, 3}), 0.5f);
  EXPECT_EQ(RectTransformExtend::GetLocalPosition(c), glm::vec3(1, 2, 3));
  EXPECT_EQ(n.localScale, glm::vec3(0.5f));
}

TEST(CollectionHelper, FindAllGivesNoneWhenNothingMatches) {
  std::vector<int> v{3, 1, 2};
  // No match gives a result that tests false, not an empty list, so callers must test it before
  // use.
  EXPECT_FALSE(CollectionHelper::FindAll<int>(v, [](const int& x) { return x > 5; }));
  // Find takes the first match in list order: 3 fails x < 3, so 1 is found before 2.
  EXPECT_EQ(*CollectionHelper::Find<int>(v, [](const int& x) { return x < 3; }), 1);
  CollectionHelper::OrderByDescending<int, int>(v, [](const int& x) { return x; });
  EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
}

}  // namespace
