// The level's goal bar: one item per goal (one per face of a face goal),
// bare counts, and a row that shrinks to fit its panel when a level has
// many goals.
#include "levelplay/target_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/kit/kit.h"

namespace {

constexpr float kFit = 450.f;

struct TargetBarTest : ::testing::Test {
  Scene scene;
  Node& root = scene.Create("Bar");
  Node& row = kit::Row(root, "Goals", {.spacing = 16});
  TargetManager& bar = root.Add<TargetManager>();

  TargetBarTest() {
    bar.m_TargetParent = Ref<Node>(row);
    bar.m_FitWidth = kFit;
    bar.m_TargetItem = [](Node& parent) -> TargetItem& {
      TargetItem& item = TargetItem::Build(parent, 100);
      item.X_Count = false;
      return item;
    };
    bar.Init();
  }
  // The row's width as drawn: its items side by side, scaled with it.
  float DrawnWidth() const {
    float width = -16.f;
    for (const auto& child : row.Children())
      if (child->ActiveSelf()) width += child->RectSize().x + 16.f;
    return width * row.localScale.x;
  }
};

TEST_F(TargetBarTest, ManyGoalsShrinkToThePanelAndFewKeepTheirSize) {
  using Goals = std::vector<std::shared_ptr<TargetData>>;
  Goals few{std::make_shared<TargetData>(SpecialType::Target, 4)};
  bar.Init(1, few, false);
  EXPECT_EQ(bar.ShownCount(), 1u);
  EXPECT_FLOAT_EQ(row.localScale.x, 1.f);
  EXPECT_EQ(bar.ItemOf(SpecialType::Target)->GetCountText()->GetText(), "4");

  std::vector<NormalTargetData> faces{{1, 2}, {5, 2}, {9, 4}};
  Goals many{std::make_shared<TargetData>(SpecialType::Target, 2),
             std::make_shared<TargetData>(SpecialType::NormalValue, 8, faces),
             std::make_shared<TargetData>(SpecialType::Multilayer, 3)};
  bar.Init(2, many, false);
  EXPECT_EQ(bar.ShownCount(), 5u);
  EXPECT_LT(row.localScale.x, 1.f);
  EXPECT_NEAR(DrawnWidth(), kFit, 0.5f);

  // Back to one goal: the row is full size again.
  bar.Init(3, few, false);
  EXPECT_FLOAT_EQ(row.localScale.x, 1.f);
}

// A goal of any season or any flower shows the first of its four pictures:
// no picture stands for the face alone.
TEST_F(TargetBarTest, EachFaceGoalShowsAPictureThatExists) {
  std::vector<NormalTargetData> faces{{36, 2}, {35, 2}, {5, 2}};
  bar.Init(1, {std::make_shared<TargetData>(SpecialType::NormalValue, 3, faces)}, false);
  std::vector<std::string> shown;
  for (const auto& child : row.Children())
    if (auto* item = child->Get<TargetItem>(); item && child->ActiveSelf() && item->m_NormalImg)
      shown.push_back(item->m_NormalImg->SpriteKey());
  EXPECT_EQ(shown, (std::vector<std::string>{"tiles/face_361", "tiles/face_351", "tiles/face_5"}));
}

// A face to collect stands on its goal tile, as on the board, not bare.
TEST_F(TargetBarTest, AFaceGoalShowsOnItsGoalTile) {
  bar.Init(1,
           {std::make_shared<TargetData>(SpecialType::NormalValue, 2, std::vector<NormalTargetData>{{5, 2}})},
           false);
  TargetItem* item = nullptr;
  for (const auto& child : row.Children())
    if (auto* shown = child->Get<TargetItem>(); shown && child->ActiveSelf()) item = shown;
  ASSERT_NE(item, nullptr);
  Node& face = item->m_NormalImg->GetNode();
  Node* base = face.Parent()->Find("Base");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->Get<Image>()->SpriteKey(), "tiles/base_goal");
  EXPECT_LT(base->SiblingIndex(), face.SiblingIndex()) << "the base under the face";
}

}  // namespace
