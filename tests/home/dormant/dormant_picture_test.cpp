// Draws the switched-off bank pieces in a test scene, for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/host/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/ui/ui_manager.h"
#include "home/dormant/diamond_piggy_bank.h"

namespace {

// The app is opened once for the whole suite, and its result is kept in a static flag that SetUp
// consults before each test. A machine without the graphics support therefore reports a skip, not
// a failure.
struct DormantPicture : ::testing::Test {
  static void SetUpTestSuite() {
    opened = host::App::Get().Open(
        {.size = {540, 960}, .headless = true, .atlasDir = LUMBREL_BUILD_ASSETS "/Atlases"});
  }
  void SetUp() override {
    if (!opened) GTEST_SKIP() << "no GL ES 3.0 here";
  }
  static inline bool opened = false;
};

TEST_F(DormantPicture, PiggyBankAndFishBank) {
  Node& canvasNode = Scene::Get().Create("PictureCanvas");
  canvasNode.Add<Canvas>();
  Node& bg = canvasNode.AddChild("Bg");
  bg.Stretch();
  bg.Add<Image>().SetColor({0.15f, 0.35f, 0.55f, 1.f});
  DiamondPiggyBank& piggy = DiamondPiggyBank::Build(canvasNode);
  piggy.GetNode().SetAnchoredPosition({-380.f, 800.f});
  piggy._fishBakData.Diamond = 50;
  piggy.RefreshDiamondUI(false);
  // Both products must be set before the click: without them the button opens no dialog, and the
  // picture would show the widget alone.
  piggy.product30 = IapTemplate{.productId = "bank_30", .price = 1.99f};
  piggy.product50 = IapTemplate{.productId = "bank_50", .price = 2.99f};
  piggy.OnBtnFishBankClick();
  for (int i = 0; i < 60; ++i) host::App::Get().StepFrame();
  auto dir = std::filesystem::path(::testing::TempDir()) / "lumbrel_dormant_picture";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(host::App::Get().Shot((dir / "fish_bank.png").string()));
  UIManager::Instance().CloseUI<PanelPopFishBank>();
  // This scene is not owned by the test, so the canvas is taken out by hand.
  canvasNode.Destroy();
  Scene::Get().Step();
}

}  // namespace
