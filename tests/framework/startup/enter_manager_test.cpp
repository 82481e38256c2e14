/*
 * Runs the start-up sequence frame by frame and follows it through the ids of the LoadStep
 * analytics events. Start resets the process-wide state, builds a fresh scene and loads the entry
 * scene; Frames then steps it, so the expected ids depend on how many frames have passed. One test
 * takes a first start through the privacy notice into the game scene, then starts again and
 * reaches the home scene. The other compares the store's products with the catalogue.
 */
#include "framework/startup/enter_manager.h"

#include <gtest/gtest.h>

#include "app/scenes.h"
#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "framework/core/event_manager.h"
#include "framework/data/data_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/startup/panel_pre_load.h"
#include "framework/startup/privacy_view.h"
#include "framework/ui/ui_manager.h"
#include "platform/main_thread.h"
#include "platform/ports.h"
#include "services/analytics/analytics_manager.h"
#include "services/privacy/privacy_manager.h"
#include "services/service_process.h"

namespace {

struct BootFixture : ::testing::Test {
  std::unique_ptr<Scene> scene;
  std::vector<std::string> steps;

  void Start(bool firstStart) {
    scene = std::make_unique<Scene>();
    // A new process: nothing the last one's ports had on the way arrives, and
    // the new services subscribe to fresh ports (an ad answer queued for the
    // services just reset would reach freed objects).
    platform::ResetMain();
    platform::Ports::ResetToStandIns();
    Dorvane::ResetServiceProcess();
    // This flag is static and would otherwise carry its value over from an earlier start in the
    // same test run.
    EnterManager::IsFirstOpen = false;
    steps.clear();
    // Set before the scene loads, so that step 1 is caught too. Other events and ids that are not
    // strings are ignored.
    AnalyticsManager::sink = [this](std::string_view name, const ServiceParams& params) {
      if (name != "LoadStep") return;
      for (auto& [key, value] : params)
        if (key == "loading_step_id" && value.IsString()) steps.push_back(*value.AsString());
    };
    // Only a first start removes these keys. Otherwise the preferences left by an earlier start
    // stay in force, which lets one test play both kinds in turn.
    if (firstStart) {
      Prefs::Shared().Delete("AppFirstOpen2");
      Prefs::Shared().Delete(PrivacyManager::PrivacyPolicyShown);
    }
    scene->Load("EnterScene", BuildEnterScene);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Step();
  }
  // Both ends are included: Steps(1, 3) gives "1", "2", "3".
  static std::vector<std::string> Steps(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
  }
};

TEST_F(BootFixture, AFirstStartWaitsForThePrivacyNoticeAndGoesIntoTheLevelThenLaterStartsGoHome) {
  // Starting from zero shows that the capacity read below was set by the start-up itself.
  tween::SetCapacity(0, 0);
  Start(true);
  Frames(10);
  EXPECT_EQ(steps, Steps(1, 12));
  EXPECT_EQ(tween::GetCapacity(), (tween::Capacity{.tweens = 500, .sequences = 200}));
  Frames(30);
  EXPECT_EQ(steps, Steps(1, 13));
  UIManager& ui = UIManager::Instance();
  auto open = ui.OpenDialogs();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_NE(dynamic_cast<PrivacyView*>(open[0]), nullptr) << "the notice stands above the loading panel";
  EXPECT_NE(dynamic_cast<PanelPreLoad*>(open[1]), nullptr);

  Frames(120);
  EXPECT_EQ(steps, Steps(1, 13)) << "nothing goes on until the notice is accepted";
  ui.GetUI<PrivacyView>()->ContinueBtn->GetButton().Click();
  Frames(90);
  EXPECT_EQ(steps, Steps(1, 16));
  EXPECT_EQ(MainSceneManager::Instance().CurrentScene, GameScene::GameScene);
  EXPECT_EQ(scene->Name(), "GameScene");
  EXPECT_FALSE(ui.HasOpenedDialog());

  // The preference keys survive this time, so the start passes the notice without a click and ends
  // at step 13, with none of steps 14 to 16.
  Start(false);
  int homeEntrances = 0;
  EventManager::Instance().RegisterEvent("LoadingToMainScene", nullptr, this,
                                         [&](const EventInfo&) { ++homeEntrances; });
  Frames(120);
  // The handler counts into a local variable, so it is removed while that variable still exists.
  EventManager::Instance().RemoveEvent("LoadingToMainScene", nullptr, this);
  EXPECT_EQ(steps, Steps(1, 13));
  EXPECT_EQ(scene->Name(), "MainScene");
  EXPECT_EQ(homeEntrances, 1);
  EXPECT_FALSE(UIManager::Instance().HasOpenedDialog());
}

TEST_F(BootFixture, TheStoreIsGivenTheCatalogueInItsOwnOrder) {
  Start(false);
  Frames(120);
  std::vector<std::string> declared, catalogue;
  for (const platform::StoreProduct& p : platform::Ports::Get().store->Products()) declared.push_back(p.id);
  for (const auto& [key, entry] : DataManager::GetIapTemplates()) catalogue.push_back(key);
  // Vectors compare position by position, so the same ids in another order would fail.
  EXPECT_EQ(declared, catalogue);
}

}  // namespace
