#include <gtest/gtest.h>

#include "engine/gfx/draw_list.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

// A label that lays out its text in capitals, as a transformed form.
struct ShoutText : Text {
  using Text::Text;

 protected:
  std::string LayoutText() const override {
    std::string s = GetText();
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
};

using TextQuads = UiFixture;

TEST_F(TextQuads, CodePointsMapToTheirGlyphQuadsSkippingSpacesAndMarkup) {
  Node& n = canvasNode.AddChild("Label");
  n.SetSize({600, 100});
  Text& t = n.Add<Text>("a <color=#ff0000>b</color>c");
  // Visible characters: 'a', ' ', 'b', 'c'; the space has no quad.
  EXPECT_EQ(t.QuadOfItem(0), 0);
  EXPECT_EQ(t.QuadOfItem(1), -1);
  EXPECT_EQ(t.QuadOfItem(2), 1);
  EXPECT_EQ(t.QuadOfItem(3), 2);
  EXPECT_EQ(t.QuadOfItem(4), -1);
  EXPECT_EQ(t.QuadOfItem(-1), -1);
  EXPECT_EQ(t.Mesh().vertices.size(), 12u);
  // A line break counts as an item without a quad.
  t.SetText("a\nb");
  EXPECT_EQ(t.QuadOfItem(1), -1);
  EXPECT_EQ(t.QuadOfItem(2), 1);
}

TEST_F(TextQuads, ALabelMayLayOutATransformedFormOfItsText) {
  Node& a = canvasNode.AddChild("Plain");
  Node& b = canvasNode.AddChild("Shout");
  a.SetSize({600, 100}), b.SetSize({600, 100});
  Text& plain = a.Add<Text>("ll");
  ShoutText& shout = b.Add<ShoutText>("ll");
  EXPECT_EQ(shout.GetText(), "ll");
  // Capital L is wider than l: the layout used the transformed text.
  EXPECT_GT(shout.PreferredSize().x, plain.PreferredSize().x);
  EXPECT_NE(shout.Mesh().vertices[1].pos.x, plain.Mesh().vertices[1].pos.x);
}

TEST_F(TextQuads, InkCoversTheGlyphsAndRunsPastABoxTooSmall) {
  Node& n = canvasNode.AddChild("Label");
  n.SetSize({600, 60});
  Text& t = n.Add<Text>("Hello", 40.f);
  Rect one = t.InkRect();
  // One line sits inside its box, short of the distance field's margin.
  EXPECT_GT(one.min.x, -300.f);
  EXPECT_LT(one.max.x, 300.f);
  EXPECT_GT(one.min.y, -30.f);
  EXPECT_LT(one.max.y, 30.f);
  EXPECT_EQ(t.LineCount(), 1);
  // Three lines in a box of one run past its top and bottom.
  t.SetText("Hello\nHello\nHello");
  Rect three = t.InkRect();
  EXPECT_EQ(t.LineCount(), 3);
  EXPECT_GT(three.max.y, 30.f);
  EXPECT_LT(three.min.y, -30.f);
  // An outline and a shadow widen the ink.
  t.SetText("Hello");
  t.SetOutline({0, 0, 0, 1}, 5.f);
  t.SetShadow({0, 0, 0, 1}, {0.f, -4.f});
  Rect edged = t.InkRect();
  EXPECT_LT(edged.min.x, one.min.x - 3.f);
  EXPECT_LT(edged.min.y, one.min.y - 6.f);
  // Nothing drawn, no ink.
  t.SetText(" ");
  EXPECT_GT(t.InkRect().min.x, t.InkRect().max.x);
}

TEST_F(TextQuads, OutlinesGoUnderEveryFaceAndLetterSpacingOpensTheLine) {
  Node& n = canvasNode.AddChild("Label");
  n.SetSize({600, 100});
  Text& t = n.Add<Text>("ou", 72.f);
  float tight = t.PreferredSize().x;
  t.SetLetterSpacing(0.1f);
  // One gap between two glyphs, none after the last.
  EXPECT_NEAR(t.PreferredSize().x - tight, 7.2f, 0.01f);
  t.SetOutline({0.5f, 0.1f, 0.1f, 1.f}, 6.f);
  gfx::DrawList list;
  t.Emit(list, glm::mat4(1.f), 1.f, gfx::Clip{});
  // Both outlines first, in the edge's colour, then both faces without an
  // edge: the "u"'s outline never covers the "o"'s face.
  ASSERT_EQ(list.Vertices().size(), 16u);
  for (size_t q = 0; q < 4; ++q) {
    glm::vec4 c = list.Vertices()[q * 4].color;
    if (q < 2)
      EXPECT_NEAR(c.g, 0.1f, 0.01f) << q;
    else
      EXPECT_NEAR(c.g, 1.f, 0.01f) << q;
  }
  ASSERT_FALSE(list.Batches().empty());
  EXPECT_GT(list.Batches().front().text.outlineWidth, 0.f);
  EXPECT_EQ(list.Batches().back().text.outlineWidth, 0.f);
}

}  // namespace
