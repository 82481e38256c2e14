// The tutorial's mask over a screen: it darkens all but its hole, takes
// every tap outside the hole, and lets the objects a guide lifts show and
// answer above it.
#include <gtest/gtest.h>

#include "board/view/card.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_frame.h"
#include "levelplay/guide_levels.h"
#include "levelplay/guide_manager.h"
#include "levelplay/guide_mask.h"

namespace {

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
    return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
  };
  float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Whether the dark face is drawn over a point of the mask's own space.
bool Dimmed(GuideMask& dim, glm::vec2 p) {
  const auto& v = dim.Mesh().vertices;
  for (size_t q = 0; q + 3 < v.size(); q += 4)
    if (InTriangle(p, v[q].pos, v[q + 1].pos, v[q + 2].pos) ||
        InTriangle(p, v[q].pos, v[q + 2].pos, v[q + 3].pos))
      return true;
  return false;
}

struct GuideMaskTest : UiFixture {
  Node& dialog = canvasNode.AddChild("Dialog");
  GuideManager* guide = nullptr;

  GuideMaskTest() {
    canvasNode.SetSize(ui::CanvasSize());
    dialog.Stretch();
    guide = &GuideManager::Build(canvasNode);
  }
  std::string Hit(glm::vec2 p) {
    ui::Frame::Get().Collect();
    const ui::FrameItem* item = ui::Frame::Get().Raycast(p);
    return item ? item->graphic->GetNode().Name() : "none";
  }
};

TEST_F(GuideMaskTest, AMaskWithoutHoleCatchesAllButTheLiftedObjects) {
  Node& play = Box(dialog, "BtnPlay", {0, -400}, {300, 150});
  Node& goals = Box(dialog, "Goals", {0, 150}, {600, 200});
  Box(dialog, "BtnClose", {400, 700}, {150, 150});
  Box(dialog, "Booster", {300, -100}, {150, 150});
  guide->DoEnterGameDialogPlayBtnGuide(play, goals);
  EXPECT_EQ(Hit({300, -100}), "Mask");
  EXPECT_EQ(Hit({0, -400}), "BtnPlay");
  EXPECT_EQ(Hit({0, 150}), "Goals");
  EXPECT_EQ(Hit({400, 700}), "Mask");
  EXPECT_EQ(Hit({-400, -800}), "Mask");
  EXPECT_TRUE(Dimmed(*guide->MaskDim, {0, 0}));
  guide->HideEnterGameDialogPlayBtnGuide();
  EXPECT_EQ(Hit({400, 700}), "BtnClose");
  // The lifted objects sort with their dialog again.
  EXPECT_FALSE(play.Get<Canvas>() && play.Get<Canvas>()->OverridesSorting());
}

TEST_F(GuideMaskTest, ARoundHoleIsLeftClearAndLetsTapsThroughOnlyInside) {
  Node& prop = Box(dialog, "Prop", {200, -700}, {300, 300});
  Box(dialog, "Other", {-300, -700}, {200, 200});
  guide->DoPropsGuide(PropType::HighLight, prop, false);
  struct Case {
    glm::vec2 at;
    const char* hit;
  };
  for (Case c : {Case{{300, -700}, "Prop"},
                 {{200, -824}, "Prop"},
                 {{330, -700}, "Mask"},
                 {{200, -830}, "Mask"},
                 {{-300, -700}, "Mask"}})
    EXPECT_EQ(Hit(c.at), c.hit) << c.at.x << "," << c.at.y;
  GuideMask& dim = *guide->MaskDim;
  EXPECT_FALSE(Dimmed(dim, {200, -700}));
  EXPECT_FALSE(Dimmed(dim, {300, -700}));
  // Round: the square's corners are dark, the ring's inside is not.
  EXPECT_TRUE(Dimmed(dim, {320, -580}));
  EXPECT_FALSE(Dimmed(dim, {280, -620}));
  EXPECT_TRUE(Dimmed(dim, {-300, -700}));
  EXPECT_TRUE(Dimmed(dim, {0, 800}));
  guide->HidePropsGuide(PropType::HighLight, false);
  EXPECT_EQ(Hit({-300, -700}), "Other");
}

TEST_F(GuideMaskTest, TheGoalGuideIsOneTapButtonThatHidesItAndRestartsTheClock) {
  Node& goal = Box(dialog, "Goal", {0, 700}, {300, 150});
  Box(dialog, "Other", {0, -300}, {200, 200});
  int restarts = 0;
  guide->OnEnterAnimStart(20);
  guide->OnEnterAnimComplete([] {}, [&restarts](int) { ++restarts; });
  guide->DoGameTargetGuide(goal);
  EXPECT_TRUE(guide->GameTargetGuideShown());
  EXPECT_EQ(Hit({0, 700}), "Goal");
  EXPECT_EQ(Hit({0, -300}), "Mask");
  Tap({0, -300});
  EXPECT_FALSE(guide->GameTargetGuideShown());
  EXPECT_EQ(restarts, 1);
  EXPECT_FALSE(goal.Get<Canvas>() && goal.Get<Canvas>()->OverridesSorting());
  EXPECT_EQ(Hit({0, -300}), "Other");
  // Hidden once; a second hide and a later mask tap change nothing.
  guide->HideGameTargetGuide();
  EXPECT_EQ(restarts, 1);
  guide->ShowGuideButtonMask();
  Tap({0, -300});
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Hit({0, -300}), "Mask");
  // Only the tap button hands taps on; a covering mask just keeps them.
  int taps = 0;
  guide->MaskDim->SetClickListener([&taps] { ++taps; });
  guide->ShowGuideMask(GuideManager::MaskType::Top);
  Tap({0, -300});
  EXPECT_EQ(taps, 0);
  guide->ShowGuideButtonMask();
  Tap({0, -300});
  EXPECT_EQ(taps, 1);
}

TEST_F(GuideMaskTest, TheFlowerAndSeasonGuideKeepsTheChosenTilesOnlyWhileItRuns) {
  Card& first = dialog.AddChild("First").Add<Card>();
  Card& second = dialog.AddChild("Second").Add<Card>();
  guide->OnEnterAnimStart(guide_levels::CardPairGuideLevel);
  guide->ChooseFlowerAndSeasonCard(1, first);
  EXPECT_FALSE(guide->FirstChooseCard);
  guide->OnEnterAnimStart(guide_levels::SeasonFlowerGuideLevel);
  guide->OnEnterAnimComplete([] {}, [](int) {});
  guide->OnFirstSelectedCard(first);
  guide->OnSecondSelectedCard(second);
  EXPECT_EQ(guide->FirstChooseCard.TryGet(), &first);
  EXPECT_EQ(guide->ScondChooseCard.TryGet(), &second);
  guide->ChooseFlowerAndSeasonCard(1, second);
  EXPECT_EQ(guide->FirstChooseCard.TryGet(), &second);
  guide->StopGuide();
}

// The flower guide lifts the chosen pair as it is matched: the tile further
// left under the other, whichever was chosen first.
TEST_F(GuideMaskTest, TheChosenFlowersAreSortedLeftUnderRight) {
  guide->OnEnterAnimStart(10);
  guide->OnEnterAnimComplete([] {}, [](int) {});
  for (bool firstLeft : {false, true}) {
    SCOPED_TRACE(firstLeft);
    Card& a = Box(dialog, "A", {firstLeft ? -300.f : 300.f, 0}, {200, 250}).Add<Card>();
    Card& b = Box(dialog, "B", {firstLeft ? 300.f : -300.f, 0}, {200, 250}).Add<Card>();
    guide->OnFirstSelectedCard(a);
    guide->OnSecondSelectedCard(b);
    Card& left = firstLeft ? a : b;
    Card& right = firstLeft ? b : a;
    ASSERT_TRUE(left.GetNode().Get<Canvas>() && right.GetNode().Get<Canvas>());
    EXPECT_EQ(left.GetNode().Get<Canvas>()->Order(), 9);
    EXPECT_EQ(right.GetNode().Get<Canvas>()->Order(), 10);
    guide->OnMatchCard(false);
  }
}

}  // namespace

namespace {

// A toast shows in the bubble of its size, the other left as it was; hiding
// it with its animation hides both once the 0.2 s shrink has ended.
TEST_F(GuideMaskTest, TheToastShowsInTheBubbleOfItsSize) {
  scene.Step();
  ASSERT_TRUE(guide->ToastS && guide->ToastM && guide->ToastTextS && guide->ToastTextM);
  EXPECT_FALSE(guide->ToastS->ActiveSelf());
  EXPECT_FALSE(guide->ToastM->ActiveSelf());
  guide->ShowToast("Small words", GuideManager::Direction::PairRight);
  EXPECT_TRUE(guide->ToastUI->ActiveSelf());
  EXPECT_TRUE(guide->ToastS->ActiveSelf());
  EXPECT_FALSE(guide->ToastM->ActiveSelf());
  EXPECT_EQ(guide->ToastTextS->GetText(), "Small words");
  EXPECT_EQ(guide->ToastUI->localPosition, glm::vec3(0, 490, 0));
  EXPECT_FLOAT_EQ(guide->ToastUI->localScale.x, 0.f);
  EXPECT_GT(guide->ToastM->RectSize().y, guide->ToastS->RectSize().y);

  guide->ShowToast("Medium words", GuideManager::Direction::Center, true);
  EXPECT_TRUE(guide->ToastM->ActiveSelf());
  EXPECT_EQ(guide->ToastTextM->GetText(), "Medium words");
  EXPECT_EQ(guide->ToastTextS->GetText(), "Small words") << "the small bubble is not touched";
  EXPECT_EQ(guide->GetToastText(true), guide->ToastTextM);
  EXPECT_EQ(guide->GetToastUI(false), guide->ToastS);

  guide->HideToast();
  for (int i = 0; i < 9; ++i) scene.Step();
  EXPECT_TRUE(guide->ToastUI->ActiveSelf()) << "still shrinking";
  for (int i = 0; i < 6; ++i) scene.Step();
  EXPECT_FALSE(guide->ToastUI->ActiveSelf());
  EXPECT_FALSE(guide->ToastS->ActiveSelf());
  EXPECT_FALSE(guide->ToastM->ActiveSelf());
}

// The mask's optional extra object shows with the mask and its hole, and
// hides with it and for the full-screen tap button.
TEST_F(GuideMaskTest, TheExtraObjectShowsWithTheMask) {
  Node& cube = Box(canvasNode, "Cube", {0, 0}, {100, 100});
  GuideMask& mask = *guide->MaskDim;
  mask.CubeMaskObj = Ref<Node>(cube);
  cube.SetActive(false);
  guide->ShowGuideMask(GuideMask::Type::Top);
  EXPECT_TRUE(cube.ActiveSelf());
  guide->ShowGuideButtonMask();
  EXPECT_FALSE(cube.ActiveSelf());
  guide->ShowGuideMask(GuideMask::Type::Round, {250, 250}, {0, 0, 0});
  EXPECT_TRUE(cube.ActiveSelf());
  mask.ShowCubeMask(false);
  EXPECT_FALSE(cube.ActiveSelf());
  mask.ShowCubeMask(true);
  guide->HideGuideMask();
  EXPECT_FALSE(cube.ActiveSelf());
}

}  // namespace
