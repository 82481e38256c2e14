/*
 * Checks the queue of automatic pop-ups: entries are filed by kind, and a check runs the first
 * live one in kind order, whatever the order of adding. Adding an entry shows nothing by itself.
 * An entry that has run is gone, so a further check does not repeat it.
 */
#include "framework/ui/auto_pop_ui_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace {

TEST(AutoPop, ShowsOnePerCheckInKindOrderAndTheLaterCallbackWins) {
  Scene scene;
  AutoPopUIManager& pop = AutoPopUIManager::Instance();
  std::vector<std::string> shown;
  pop.AddAutoPopUI(AutoPopType::Daily, [&] { shown.push_back("daily"); });
  pop.AddAutoPopUI(AutoPopType::NoAdsPackage, [&] { shown.push_back("first"); });
  pop.AddAutoPopUI(AutoPopType::NoAdsPackage, [&] { shown.push_back("noads"); });
  pop.CheckAutoPop();
  EXPECT_EQ(shown, std::vector<std::string>{"noads"});
  pop.CheckAutoPop();
  pop.CheckAutoPop();
  EXPECT_EQ(shown, (std::vector<std::string>{"noads", "daily"}));
}

TEST(AutoPop, AnEntryWhoseOwnerIsGoneIsSkippedAndTheChainGoesOn) {
  Scene scene;
  AutoPopUIManager& pop = AutoPopUIManager::Instance();
  int ran = 0;
  Node& owner = scene.Create("Offer");
  pop.AddAutoPopUI(AutoPopType::NewPlayPackage, owner, [&] { ran += 100; });
  pop.AddAutoPopUI(AutoPopType::WaterDropUnlock, [&] { ran += 1; });
  owner.Destroy();
  // One check passes over the destroyed owner's entry and still runs the next, so the sum is 1,
  // not 0 or 101.
  pop.CheckAutoPop();
  EXPECT_EQ(ran, 1);
  // An empty callback uses up its check.
  pop.AddAutoPopUI(AutoPopType::None, std::function<void()>{});
  pop.AddAutoPopUI(AutoPopType::Turtle, [&] { ran += 10; });
  pop.CheckAutoPop();
  EXPECT_EQ(ran, 1);
  pop.CheckAutoPop();
  EXPECT_EQ(ran, 11);
}

}  // namespace
