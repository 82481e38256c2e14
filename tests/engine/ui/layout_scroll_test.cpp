/*
 * Checks that row, column and grid layouts place and size their children, that a masked scroll
 * view clips, drags, glides and springs back, and that text wraps, reads markup and shrinks to
 * fit. Layouts run through a direct Rebuild or through the frame's Collect, while scroll motion
 * advances with scene.Step. Expected values are worked out by hand in canvas units, with the
 * origin at the canvas centre and y pointing up.
 */
#include "engine/ui/layout.h"

#include "engine/gfx/draw_list.h"
#include "engine/gfx/font.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_frame.h"

namespace {

using LayoutTest = UiFixture;

// World positions are scaled to canvas units so that they compare directly with the sizes and
// offsets given to Box.
glm::vec2 Center(const Node& n) { return glm::vec2(n.WorldPosition()) * ui::kCanvasUnitsPerWorldUnit; }

TEST_F(LayoutTest, RowsColumnsAndGridsPlaceActiveChildrenAndFit) {
  Node& row = Box(canvasNode, "Row", {0, 0}, {600, 100});
  auto& layout = row.Add<RowLayout>();
  layout.spacing = 10;
  layout.padding = {20, 20, 0, 0};
  layout.childAlignment = TextAnchor::MiddleCenter;
  Node& a = Box(row, "A", {}, {100, 50});
  Node& b = Box(row, "B", {}, {200, 80});
  Node& hidden = Box(row, "Hidden", {}, {50, 50});
  hidden.SetActive(false);
  // The inactive child must add neither its width nor a gap: 100 + 10 + 200 = 310. B then starts
  // 110 in from the left end at -155, which puts its centre at 55.
  layout.Rebuild();
  // 310 wide in all, centred in 560 of inner width.
  EXPECT_NEAR(Center(a).x, -155 + 50, 1e-3);
  EXPECT_NEAR(Center(b).x, -155 + 110 + 100, 1e-3);
  EXPECT_NEAR(Center(a).y, 0, 1e-3);

  // Activity changes lay out again before the next frame; fit sizes the row.
  layout.fitContent = true;
  hidden.SetActive(true);
  ui::Frame::Get().Collect();
  // Three widths make 350, two gaps 20 and the side padding 40, so the fitted row is 410 wide
  // instead of the 600 it was given.
  EXPECT_NEAR(row.RectSize().x, 100 + 200 + 50 + 20 + 40, 1e-3);
  EXPECT_NEAR(Center(hidden).x - Center(b).x, 100 + 10 + 25, 1e-3);

  Node& col = Box(canvasNode, "Col", {0, 0}, {300, 10});
  auto& column = col.Add<ColumnLayout>();
  column.fitContent = true;
  column.stretchAcross = true;
  Node& c1 = Box(col, "C1", {}, {10, 40});
  Box(col, "C2", {}, {10, 60});
  column.Rebuild();
  // The heights 40 and 60 replace the column's own 10. Its top edge is then 50 above the centre,
  // so C1, 40 high, has its centre at 30.
  EXPECT_NEAR(col.RectSize().y, 100, 1e-3);
  EXPECT_NEAR(c1.RectSize().x, 300, 1e-3);
  EXPECT_NEAR(Center(c1).y, 50 - 20, 1e-3);

  Node& grid = Box(canvasNode, "Grid", {0, 0}, {330, 10});
  auto& g = grid.Add<GridLayout>();
  g.cellSize = {100, 50};
  g.spacing = {15, 5};
  g.fitContent = true;
  std::vector<Node*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&Box(grid, "Cell", {}, {1, 1}));
  g.Rebuild();
  // 3 * 100 + 2 * 15 is exactly 330, so a third column only just fits, and seven cells need three
  // rows.
  EXPECT_NEAR(grid.RectSize().y, 3 * 50 + 2 * 5, 1e-3);  // three columns fit 330
  // Cells 3 and 4 are neighbours in the second row, one cell width plus a gap apart; cells 0 and 3
  // share the first column, 50 + 5 apart.
  EXPECT_NEAR(Center(*cells[4]).x - Center(*cells[3]).x, 115, 1e-3);
  EXPECT_NEAR(Center(*cells[0]).y - Center(*cells[3]).y, 55, 1e-3);
  EXPECT_EQ(cells[6]->RectSize(), glm::vec2(100, 50));
}

// A view 400 high over ten rows of 100, which leaves 1000 - 400 = 600 units to scroll.
struct ScrollTest : UiFixture {
  Node& view = Box(canvasNode, "View", {0, 0}, {400, 400});
  ScrollRect& scroll = view.Add<ScrollRect>();
  Node& content = view.AddChild("Content");
  std::vector<Node*> rows;

  ScrollTest() {
    view.Add<RectMask>();
    // Hung from the view's top edge by its own top: an anchored y of 0 shows the first row, and a
    // larger y moves the content up.
    content.anchorMin = {0, 1}, content.anchorMax = {1, 1}, content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 1000};
    scroll.content = Ref<Node>(content);
    for (int i = 0; i < 10; ++i) rows.push_back(&Box(content, "Row", {0, -50.f - 100.f * i}, {400, 100}));
    // With top anchors the offsets count down from the content's top edge, so row 0 has its centre
    // 50 below it.
    for (Node* r : rows) r->anchorMin = r->anchorMax = {0.5f, 1};
  }
  int DrawnQuads() {
    gfx::DrawList list;
    ui::Frame::Get().Draw(list);
    return static_cast<int>(list.Indices().size() / 6);
  }
};

TEST_F(ScrollTest, ClipsToTheViewAndDragsFlingsAndSpringsBack) {
  // The view itself, plus four rows inside (the fifth only touches the edge).
  int drawn = DrawnQuads();
  // Row 4 starts at y = -200, exactly on the view's lower edge, so a count with or without it is
  // accepted.
  EXPECT_GE(drawn, 5);
  EXPECT_LE(drawn, 6);
  ui::Frame::Get().Collect();
  EXPECT_EQ(ui::Frame::Get().Raycast({0, -300}), nullptr);  // a row hidden below the view takes no taps
  const ui::FrameItem* item = ui::Frame::Get().Raycast({0, 150});
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(&item->graphic->GetNode(), rows[0]);
  gfx::DrawList list;
  ui::Frame::Get().Draw(list);
  EXPECT_EQ(list.Batches().back().clip.max, glm::vec2(200, 200));

  // Drag up by 300: the content follows (after the threshold); release
  // with speed: it glides on and slows down, within its limits.
  Press({0, 0});
  // A step after each move spreads the drag over ten frames, which leaves a speed to glide with on
  // release.
  for (int i = 1; i <= 10; ++i) {
    Move({0, 30.f * i});
    scene.Step();
  }
  // The full 300 shows that the distance moved before the drag threshold was passed is not lost.
  EXPECT_NEAR(content.AnchoredPosition().y, 300, 1e-3);
  input::Release();
  EXPECT_GT(scroll.Velocity().y, 100);
  for (int i = 0; i < 30; ++i) scene.Step();
  float glided = content.AnchoredPosition().y;
  EXPECT_GT(glided, 350);
  for (int i = 0; i < 300; ++i) scene.Step();
  EXPECT_NEAR(content.AnchoredPosition().y, 600, 1);  // the bottom edge stops it
  EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-2);

  // Pulled past the top edge it stretches less than the pointer moved and
  // springs back when let go.
  scroll.SetNormalizedPosition({0, 1});
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 1e-3);
  Press({0, 0});
  Move({0, -300});
  EXPECT_LT(content.AnchoredPosition().y, 0);
  EXPECT_GT(content.AnchoredPosition().y, -300 + input::kDragThreshold);
  input::Release();
  for (int i = 0; i < 120; ++i) scene.Step();
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5f);
}

TEST_F(LayoutTest, TextWrapsAlignsAndReadsMarkup) {
  Node& n = canvasNode.AddChild("Label");
  n.SetSize({400, 200});
  Text& t = n.Add<Text>("<color=#ff0000>Red</color> and <size=60>big</size> words that wrap", 40.f);
  EXPECT_EQ(t.PlainText(), "Red and big words that wrap");
  // The plain text above needs no font, but the mesh checks below do.
  if (!gfx::Font::Get().Loaded()) GTEST_SKIP() << "no font face on this machine";
  const UiMesh& mesh = t.Mesh();
  EXPECT_GT(mesh.vertices.size(), 4u * 10);
  EXPECT_EQ(mesh.vertices[0].color, glm::vec4(1, 0, 0, 1));
  // The markup tags do not count as characters: the plain text has 27, so index 26 is its last
  // letter.
  glm::vec2 first = t.CharacterCenter(0), last = t.CharacterCenter(26);
  EXPECT_GT(first.y, last.y);  // wrapped onto a second line
  for (const gfx::Vertex& v : mesh.vertices) EXPECT_LE(std::abs(v.pos.x), 200 + 10);
  // The preferred width ignores wrapping, so it exceeds the 400 of the node.
  EXPECT_GT(t.PreferredSize().x, 400);

  t.SetText("Averyveryverylongwordthatcannotwrap");
  // With wrapping off, a smaller font is the only way to fit the word into 400.
  t.SetWrap(false);
  t.SetBestFit(true, 10.f, 40.f);
  EXPECT_LT(t.UsedFontSize(), 40.f);
  float width = 0;
  for (const gfx::Vertex& v : t.Mesh().vertices) width = std::max(width, std::abs(v.pos.x));
  EXPECT_LE(width, 200 + 4);
}

}  // namespace
