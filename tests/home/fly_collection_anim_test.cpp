/*
 * Checks the flight of collected items towards a counter on the home screen. An event names the
 * kind, the start point, the number of items and an action to run afterwards; the flyer answers
 * only to its own kind. Items come from a factory supplied here, which lets the tests count them.
 */
#include "home/fly_collection_anim.h"

#include <gtest/gtest.h>

#include "framework/core/event_manager.h"
#include "home/home_fixture.h"

namespace {

struct FlyCollection : HomeFixture {
  FlyCollectionAnim* flyer = nullptr;
  Node* counter = nullptr;
  int built = 0;

  void SetUp() override {
    HomeFixture::SetUp();
    counter = &screen->AddChild("Counter");
    counter->localPosition = {300.f, 500.f, 0.f};
    flyer = &counter->Add<FlyCollectionAnim>();
    flyer->MyCollectionType = FlyCollectionType::Diamond;
    // The items become children of the counter, so its child count is the number still in flight,
    // while built keeps the total ever made.
    flyer->CollectionParent = Ref<Node>(*counter);
    flyer->CollectionObj = [this](Node& parent) -> Image& {
      ++built;
      Node& item = parent.AddChild("Item");
      item.SetSize({40.f, 40.f});
      return item.Add<Image>("icons/coin");
    };
    Frames(1);
  }
  void Raise(FlyCollectionType type, int count, std::function<void()> done = {}) {
    EventManager::Instance().TriggerEvent(
        "FlyCollectionAnim", FlyCollectionAnimInfo{type, {0.f, 0.f, 0.f}, std::move(done), count});
  }
};

TEST_F(FlyCollection, AnInfoOfAnotherKindFliesNothing) {
  int calls = 0;
  Raise(FlyCollectionType::Coin, 5, [&] { ++calls; });
  Run(2.f);
  EXPECT_EQ(built, 0);
  EXPECT_EQ(calls, 0);
}

TEST_F(FlyCollection, ItemsLandAndGoWhileTheActionRunsOnItsOwnDelay) {
  int calls = 0;
  Raise(FlyCollectionType::Diamond, 30, [&] { ++calls; });
  EXPECT_EQ(built, 30) << "no cap on the number of items";
  EXPECT_EQ(counter->ChildCount(), 30u);
  Run(0.8f);
  EXPECT_EQ(calls, 0);
  EXPECT_LT(counter->ChildCount(), 30u) << "each item is destroyed as it lands";
  // 1.1 s in all, just past the action's delay.
  Run(0.3f);
  EXPECT_EQ(calls, 1) << "1.05 s after the start";
  EXPECT_EQ(counter->ChildCount(), 0u);
}

TEST_F(FlyCollection, ADisabledFlyerStopsListening) {
  // Switching off, on and off again would reveal a listener left behind by either disabling; a
  // duplicate would build six items below, not three.
  counter->SetActive(false);
  counter->SetActive(true);
  counter->SetActive(false);
  Raise(FlyCollectionType::Diamond, 3);
  EXPECT_EQ(built, 0);
  counter->SetActive(true);
  Raise(FlyCollectionType::Diamond, 3);
  EXPECT_EQ(built, 3) << "one listener after re-enabling, not two";
}

}  // namespace
