// Draws labels with the text effects and inline icons through the real
// renderer and keeps the picture for a look; checks that the icon is drawn.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/atlas.h"
#include "engine/gfx/renderer.h"
#include "engine/host/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/ui/image_text_base.h"
#include "framework/ui/text_gradient.h"
#include "framework/ui/text_outline.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};

// Opens the app once for the whole suite and keeps the result in a static flag. Where it can't
// open, the tests are skipped instead of failing.
struct TextPicture : ::testing::Test {
  static void SetUpTestSuite() {
    opened = host::App::Get().Open(
        {.size = kScreen, .headless = true, .atlasDir = LUMBREL_BUILD_ASSETS "/Atlases"});
  }
  void SetUp() override {
    if (!opened) GTEST_SKIP() << "no GL ES 3.0 here";
  }
  static inline bool opened = false;
};

// Makes only the placed and sized node; the caller adds the text component it wants to show.
Node& Label(Node& canvas, const char* name, float y) {
  Node& n = canvas.AddChild(name);
  n.SetAnchoredPosition({0.f, y});
  n.SetSize({1000.f, 140.f});
  return n;
}

TEST_F(TextPicture, OutlinedGradientAndIconLabels) {
  Node& canvasNode = Scene::Get().Create("PictureCanvas");
  canvasNode.Add<Canvas>();
  Node& bg = canvasNode.AddChild("Bg");
  bg.Stretch();
  bg.Add<Image>().SetColor({0.15f, 0.35f, 0.55f, 1.f});

  Node& outlined = Label(canvasNode, "Outlined", 500.f);
  outlined.Add<Text>("Outline 6", 110.f).SetColor({1.f, 0.85f, 0.3f, 1.f});
  auto& outline = outlined.Add<TextOutline>();
  outline.OutlineColor = {0.45f, 0.2f, 0.05f, 1.f};
  outline.OutlineWidth = 6;

  Node& graded = Label(canvasNode, "Gradient", 250.f);
  graded.Add<Text>("Gradient", 120.f);
  auto& gradient = graded.Add<TextGradient>();
  gradient.SetTopColor({1.f, 0.95f, 0.4f, 1.f});
  gradient.SetBottomColor({0.9f, 0.3f, 0.1f, 1.f});

  Node& iconic = Label(canvasNode, "Icons", 0.f);
  iconic.Add<ImageTextBase>("Get 200 [coin] and 5 [heart]", 80.f).SetColor({0.65f, 0.35f, 0.13f, 1.f});
  Node& sub = Label(canvasNode, "Icons2", -200.f);
  sub.Add<ImageTextBase>("[star][star] x3 [unknown] [video]", 70.f);

  // The frames give layout and drawing a chance to happen before the picture is taken.
  for (int i = 0; i < 3; ++i) host::App::Get().StepFrame();
  auto dir = std::filesystem::path(::testing::TempDir()) / "lumbrel_text_picture";
  std::filesystem::create_directories(dir);
  // The picture is not compared with a reference; the test only requires that it could be written.
  ASSERT_TRUE(host::App::Get().Shot((dir / "text_effects.png").string()));
  // Four vertices for each icon: [coin] and [heart] make 8. The second icon label is drawn but not
  // counted.
  EXPECT_EQ(iconic.Get<ImageTextBase>()->Icons().vertices.size(), 8u);
  // The scene belongs to the app and outlives this test, so the canvas is taken out and one step
  // lets the removal finish.
  canvasNode.Destroy();
  Scene::Get().Step();
}

}  // namespace
