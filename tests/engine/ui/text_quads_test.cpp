#include <gtest/gtest.h>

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

}  // namespace
