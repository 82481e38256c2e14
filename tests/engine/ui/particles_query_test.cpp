/*
 * Checks that particles and trails draw in the order of their nodes, and that the query functions
 * report visible buttons with their text, screen rectangle and whether a tap gets to them. Effects
 * need scene.Step to emit, age and record points before a frame is drawn, while the button queries
 * read the canvas as it stands when called.
 */
#include "engine/ui/button.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/text.h"
#include "engine/ui/trail.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_query.h"

namespace {

using EffectsTest = UiFixture;

TEST_F(EffectsTest, ParticlesAndTrailsDrawInTheirNodesSorting) {
  Node& back = Box(canvasNode, "Back", {0, 0}, {400, 400});
  Node& fx = canvasNode.AddChild("Fx");
  auto& ps = fx.Add<ParticleSystem>();
  ps.bursts = {{0.f, 12}};
  ps.rate = 60.f;
  ps.duration = 0.5f;
  Node& cover = Box(canvasNode, "Cover", {0, 0}, {100, 100});
  scene.Step();
  EXPECT_GE(ps.ParticleCount(), 12u);
  gfx::DrawList list;
  ui::Frame::Get().Draw(list);
  // Back, the particles, then the cover on top: one quad each plus particles.
  size_t quads = list.Indices().size() / 6;
  EXPECT_EQ(quads, 2 + ps.ParticleCount());
  // The cover's top-left corner, half of its 100 units out from the centre, ends the vertex list.
  EXPECT_EQ(list.Vertices().back().pos, glm::vec2(-50, 50));  // the cover came last
  for (int i = 0; i < 120; ++i) scene.Step();
  EXPECT_FALSE(ps.IsAlive());  // played out: stopped and every particle gone

  Trail& trail = cover.Add<Trail>();
  trail.OnEnable();
  for (int i = 0; i < 10; ++i) {
    cover.SetAnchoredPosition({10.f * i, 0});
    scene.Step();
  }
  EXPECT_GE(trail.PointCount(), 9u);
  gfx::DrawList withTrail;
  ui::Frame::Get().Draw(withTrail);
  // The particles are gone by now, so quads beyond the two boxes come from the trail.
  EXPECT_GT(withTrail.Indices().size() / 6, 2u);
  (void)back;
}

TEST_F(EffectsTest, DriverSeesVisibleButtonsAndWhetherTapsReachThem) {
  Node& btnNode = Box(canvasNode, "Play", {0, 0}, {300, 100});
  btnNode.Add<Button>();
  Node& label = btnNode.AddChild("Label");
  label.Stretch();
  label.Add<Text>("Play");
  Node& other = Box(canvasNode, "Shop", {0, 400}, {300, 100});
  other.Add<Button>().SetInteractable(false);

  auto items = ui::ListVisible();
  auto find = [&](const std::string& path, ui::VisibleItem::Kind kind) -> const ui::VisibleItem* {
    for (const auto& it : items)
      if (it.path == path && it.kind == kind) return &it;
    return nullptr;
  };
  const auto* play = find("Canvas/Play", ui::VisibleItem::Kind::Button);
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->text, "Play");
  EXPECT_TRUE(play->reachable);
  // Screen y runs down from the top: the centre of 1080 x 1920 is (540, 960), and half of 300 x
  // 100 on each side gives 390..690 and 910..1010.
  EXPECT_EQ(play->screenMin, glm::vec2(390, 910));
  EXPECT_EQ(play->screenMax, glm::vec2(690, 1010));
  const auto* shop = find("Canvas/Shop", ui::VisibleItem::Kind::Button);
  ASSERT_NE(shop, nullptr);
  // Nothing covers this button; it is unreachable because it is not interactable.
  EXPECT_FALSE(shop->reachable);

  // A shade over the button stops taps from reaching it.
  EXPECT_TRUE(ui::WouldReach(btnNode, {540, 960}));
  Box(canvasNode, "Shade", {0, 0}, {1080, 1920});
  EXPECT_FALSE(ui::WouldReach(btnNode, {540, 960}));
  // The lambda holds the list by reference and so searches the new one, but play and shop point
  // into the old list and must not be read after this.
  items = ui::ListVisible();
  EXPECT_FALSE(find("Canvas/Play", ui::VisibleItem::Kind::Button)->reachable);
}

}  // namespace
