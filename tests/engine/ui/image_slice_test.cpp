// A nine-sliced image smaller than its borders: the four borders shrink by
// one factor, so each corner keeps its drawn shape and meets its edges.
#include <gtest/gtest.h>

#include "engine/gfx/atlas.h"
#include "ui_fixture.h"

namespace {

struct ImageSlice : UiFixture {
  void SetUp() override {
    gfx::ClearSprites();
    ASSERT_EQ(gfx::LoadAtlasManifest(R"({"atlas":"cut","pages":[{"file":"cut_0.png","size":[200,100]}],
      "sprites":[{"name":"pill","page":0,"rect":[0,0,200,100],"size":[200,100],"slice":[50,30,50,40]}]})",
                                     ::testing::TempDir()),
              1);
  }
  void TearDown() override {
    gfx::ClearSprites();
    UiFixture::TearDown();
  }
};

TEST_F(ImageSlice, BordersShrinkTogetherWhenTheRectIsSmallerThanThey) {
  struct Case {
    glm::vec2 size;
    float shrink;  // of every border
  };
  // Too low for top and bottom (70), too narrow for the sides (100), both, neither.
  for (Case c : {Case{{300, 35}, 0.5f}, Case{{50, 200}, 0.5f}, Case{{80, 56}, 0.8f}, Case{{300, 200}, 1.f}}) {
    Node& n = Box(canvasNode, "Pill", {0, 0}, c.size);
    Image& image = *n.Get<Image>();
    image.SetSprite("cut/pill");
    image.SetType(Image::Type::Sliced);
    const UiMesh& mesh = image.Mesh();
    ASSERT_GE(mesh.vertices.size(), 4u);
    // The first quad is the bottom-left corner: the left border wide, the bottom border high.
    glm::vec2 corner = mesh.vertices[2].pos - mesh.vertices[0].pos;
    EXPECT_NEAR(corner.x, 50.f * c.shrink, 1e-3f) << c.size.x << "x" << c.size.y;
    EXPECT_NEAR(corner.y, 40.f * c.shrink, 1e-3f) << c.size.x << "x" << c.size.y;
    n.Destroy();
  }
}

}  // namespace
