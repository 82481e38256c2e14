// Text presets, inline icons, mesh effects and theme switching.
#include <gtest/gtest.h>

#include "../../engine/ui/ui_fixture.h"
#include "engine/gfx/atlas.h"
#include "framework/core/event_manager.h"
#include "framework/ui/image_text_base.h"
#include "framework/ui/text_base.h"
#include "framework/ui/text_gradient.h"
#include "framework/ui/text_outline.h"
#include "framework/ui/text_space.h"
#include "framework/ui/theme_image_item.h"
#include "framework/ui/theme_text_item.h"

namespace {

using TextEffects = UiFixture;

// Gives the four vertices of one white glyph quad. The tests rely on their order: index 0 is the
// min corner and index 2 the max corner.
std::vector<gfx::Vertex> Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) {
  UiMesh m;
  m.AddQuad({min, max}, uvMin, uvMax, glm::vec4(1.f));
  return m.vertices;
}

TEST(TextOutline, GrowsEachGlyphQuadOnEverySideWithItsUvInProportion) {
  auto v = Quad({0, 0}, {20, 30}, {0.1f, 0.2f}, {0.3f, 0.5f});
  // A width of 1 moves each side out by one unit, so the 20 by 30 quad becomes 22 by 32. The uv
  // has to grow at the same rate, or the glyph would be stretched.
  TextOutline::_ProcessVertices(v, 1);
  EXPECT_EQ(v[0].pos, glm::vec2(-1, -1));
  EXPECT_EQ(v[2].pos, glm::vec2(21, 31));
  // 0.2 uv over 20 units: one unit is 0.01; 0.3 over 30: 0.01.
  EXPECT_NEAR(v[0].uv.x, 0.09f, 1e-6f);
  EXPECT_NEAR(v[0].uv.y, 0.19f, 1e-6f);
  EXPECT_NEAR(v[2].uv.x, 0.31f, 1e-6f);
  EXPECT_NEAR(v[2].uv.y, 0.51f, 1e-6f);
}

TEST(TextGradient, TopAndBottomColoursAtTheExtremesAndHalfwayBetween) {
  TextGradient g;
  auto v = Quad({0, 0}, {10, 10}, {0, 0}, {1, 1});
  // This quad lies between y 5 and 7, inside the first one's 0 to 10, so the extremes still come
  // from the first.
  auto w = Quad({20, 5}, {30, 7}, {0, 0}, {1, 1});
  v.insert(v.end(), w.begin(), w.end());
  g.ApplyGradient(v, 0, v.size());
  EXPECT_EQ(v[2].color, glm::vec4(1.f));                 // highest: top colour
  EXPECT_EQ(v[0].color, glm::vec4(0.f, 0.f, 0.f, 1.f));  // lowest: bottom colour
  EXPECT_NEAR(v[4].color.r, 0.5f, 1e-6f);                // y 5 of 0..10
  g.arrangement = TextGradient::Arrangement::Horizontal;
  g.ApplyGradient(v, 0, v.size());
  // This vertex was black after the vertical pass. White here shows that the gradient replaces the
  // colour it finds and does not multiply it.
  EXPECT_EQ(v[0].color, glm::vec4(1.f));  // leftmost: top colour
}

TEST_F(TextEffects, SpacingMovesLettersAlongTheLineAndLinesDown) {
  Node& n = canvasNode.AddChild("Label");
  n.SetSize({800, 300});
  Text& t = n.Add<Text>("abc\nde");
  // A copy, because the mesh is built again once the text is marked dirty.
  std::vector<gfx::Vertex> before = t.Mesh().vertices;
  auto& space = n.Add<TextSpace>();
  t.SetDirty();
  EXPECT_EQ(t.Mesh().vertices[4].pos, before[4].pos);  // both spacings 0: untouched
  space._spaceX = 5.f, space._spaceY = 7.f;
  t.SetDirty();
  // The line break has no quad, so a, b, c, d, e start at vertices 0, 4, 8, 12 and 16. A letter
  // moves by 5 times its place in its own line: c by 10, d by 0, e by 5. The second line drops by
  // 7.
  const auto& after = t.Mesh().vertices;
  EXPECT_EQ(after[0].pos, before[0].pos);
  EXPECT_FLOAT_EQ(after[4].pos.x - before[4].pos.x, 5.f);
  EXPECT_FLOAT_EQ(after[8].pos.x - before[8].pos.x, 10.f);
  EXPECT_FLOAT_EQ(after[12].pos.x - before[12].pos.x, 0.f);  // 'd' starts line 2
  EXPECT_FLOAT_EQ(after[12].pos.y - before[12].pos.y, -7.f);
  EXPECT_FLOAT_EQ(after[16].pos.x - before[16].pos.x, 5.f);
}

TEST_F(TextEffects, PresetsColourByRoleAndOtherLeavesTheColour) {
  Node& n = canvasNode.AddChild("Label");
  auto& t = n.Add<TextBase>("x");
  t.SetType(TextBase::TextType::Spare);
  EXPECT_NEAR(t.Color().r, 0x67 / 255.f, 1e-6f);
  EXPECT_NEAR(t.Color().b, 0x22 / 255.f, 1e-6f);
  EXPECT_FLOAT_EQ(t.Color().a, 0.4f);
  // A colour that matches no preset checked here, so that keeping it under Other can be told from
  // setting one.
  t.SetColor({0.1f, 0.2f, 0.3f, 1.f});
  t.SetType(TextBase::TextType::Other);
  EXPECT_EQ(t.Color(), glm::vec4(0.1f, 0.2f, 0.3f, 1.f));
}

TEST_F(TextEffects, ThemeItemsFollowTheEventAndSkipWhatTheyLack) {
  Node& label = canvasNode.AddChild("Label");
  // The nodes stay inactive until their lists are filled, so nothing that activation sets off can
  // meet empty lists.
  label.SetActive(false);
  Text& t = label.Add<Text>("x");
  t.SetShadow({0.f, 0.f, 0.f, 1.f}, {2.f, -2.f});
  auto& outline = label.Add<TextOutline>();
  auto& theme = label.Add<ThemeTextItem>();
  theme.m_TextColor = {{1, 1, 1, 1}, {1, 0, 0, 1}};
  theme.m_TextShaderOutlineColor = {{0, 0, 0, 1}, {0, 0, 1, 1}};
  Node& pic = canvasNode.AddChild("Pic");
  pic.SetActive(false);
  pic.Add<Image>();
  auto& imageTheme = pic.Add<ThemeImageItem>();
  imageTheme.m_Sprites = {"icons/coin", "icons/heart"};
  label.SetActive(true), pic.SetActive(true);
  scene.Step();
  // The event's flag picks the entry: true takes the second of each list, false the first.
  EventManager::Instance().TriggerEvent("UpdateThemeItem", true);
  EXPECT_EQ(t.Color(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(outline.OutlineColor, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(t.OutlineColor(), glm::vec4(0, 0, 1, 1));         // pushed through the material
  EXPECT_EQ(t.ShadowColor(), glm::vec4(0.f, 0.f, 0.f, 1.f));  // no shadow colours: unchanged
  EXPECT_EQ(pic.Get<Image>()->SpriteKey(), "icons/heart");
  imageTheme.UpdateThemeItem(false);
  EXPECT_EQ(pic.Get<Image>()->SpriteKey(), "icons/coin");
  label.Destroy(), pic.Destroy();
  scene.Step();
  EventManager::Instance().TriggerEvent("UpdateThemeItem", false);  // gone listeners are not called
}

TEST(ImageTextBase, TagsBecomePlaceholdersAndTheTableIsRead) {
  // A bracketed word of letters and digits becomes two percent signs, whatever its length.
  // Brackets with a space inside or with nothing in them stay as text.
  EXPECT_EQ(ImageTextBase::ReplaceTags("Get [coin] now [x y] [] [a1]"), "Get %% now [x y] [] %%");
  auto table = ImageTextBase::ParseTable(
      "id\ttag\tsprite\tx\ty\tsize\n\n1\t[a]\ticons/coin\t0.5\t0\t0.25\r\n2\t[b]\n");
  // The header, the blank line and the row without a sprite give no entry. The remaining row ends
  // in "\r\n", and its size must still read as 0.25.
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.at("[a]").sprite, "icons/coin");
  EXPECT_FLOAT_EQ(table.at("[a]").x, 0.5f);
  EXPECT_FLOAT_EQ(table.at("[a]").size, 0.25f);
  EXPECT_TRUE(ImageTextBase::Table().contains("[coin]"));
}

TEST_F(TextEffects, AKnownTagStandsAsASquareIconOnItsPlaceholders) {
  ASSERT_GT(gfx::LoadAtlases(LUMBREL_BUILD_ASSETS "/Atlases"), 0);
  Node& n = canvasNode.AddChild("Label");
  n.SetSize({800, 100});
  auto& t = n.Add<ImageTextBase>("Buy [nothing] [coin] now");
  // The unknown tag gets placeholders too; whether an icon is drawn is decided later by the table.
  EXPECT_EQ(t.ImageTextText(), "Buy %% %% now");
  const UiMesh& icons = t.Icons();
  ASSERT_EQ(icons.vertices.size(), 4u);  // only the tag the table holds
  glm::vec2 size = icons.vertices[2].pos - icons.vertices[0].pos;
  EXPECT_NEAR(size.x, size.y, 1e-3f);
  // It lies on the second pair of placeholders, whose glyphs are unseen.
  int first = t.QuadOfItem(7);
  // Counting from 0 in "Buy %% %% now", the pairs start at items 4 and 7. QuadOfItem gives a
  // quad's index, so it is multiplied by four to reach its first vertex.
  const auto& glyphs = t.Mesh().vertices;
  EXPECT_EQ(glyphs[static_cast<size_t>(first) * 4].color.a, 0.f);
  EXPECT_GT(glyphs[4].color.a, 0.f);  // the unknown tag's "%" shows
  EXPECT_GT(icons.vertices[0].pos.x, glyphs[static_cast<size_t>(first) * 4].pos.x);
  t.SetRichText(false);
  EXPECT_TRUE(t.Icons().vertices.empty());
  // Loaded sprites are shared by the whole process; clearing them keeps them from later tests.
  gfx::ClearSprites();
}

}  // namespace
