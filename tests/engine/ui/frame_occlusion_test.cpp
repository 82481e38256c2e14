// Pictures wholly under the opaque part of a graphic drawn over them are left
// out of the frame's draw list; anything that may show stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/ui_frame.h"
#include "ui_fixture.h"

namespace {

struct HiddenUnderPanel : UiFixture {
  Node& panel = Box(canvasNode, "Panel", {0, 0}, {600, 800});
  HiddenUnderPanel() { panel.Get<Image>()->opaqueInset = glm::vec4(50.f); }  // opaque: (-250,-350)..(250,350)

  // Quads in the frame's draw list (plain boxes: four corners each).
  size_t Quads() {
    gfx::DrawList list;
    ui::Frame::Get().Draw(list);
    return list.Vertices().size() / 4;
  }
};

TEST_F(HiddenUnderPanel, WhollyCoveredPicturesAreLeftOut) {
  Node& under = Box(canvasNode, "Under", {0, 0}, {200, 200});
  Node& edge = Box(canvasNode, "Edge", {200, 0}, {200, 200});  // reaches past the opaque part
  Box(canvasNode, "Above", {0, 0}, {100, 100});
  under.SetAsFirstSibling();
  edge.SetAsFirstSibling();
  EXPECT_EQ(Quads(), 3u) << "the panel, the box past its edge and the box above it";

  struct Case {
    const char* what;
    std::function<void()> make, undo;
  };
  Image& face = *panel.Get<Image>();
  const Case shown[] = {
      {"the panel half faded", [&] { face.SetAlpha(0.5f); }, [&] { face.SetAlpha(1.f); }},
      {"the panel turned", [&] { panel.localRotation = glm::angleAxis(0.3f, glm::vec3(0, 0, 1)); },
       [&] { panel.localRotation = glm::quat(1, 0, 0, 0); }},
      {"no opaque part", [&] { face.opaqueInset.reset(); }, [&] { face.opaqueInset = glm::vec4(50.f); }},
      {"insets that leave nothing", [&] { face.opaqueInset = glm::vec4(400.f); },
       [&] { face.opaqueInset = glm::vec4(50.f); }},
      {"only further opaque parts, which hide nothing from the frame",
       [&] {
         face.opaqueInset = glm::vec4(400.f);
         face.moreOpaqueInsets = {glm::vec4(50.f)};
       },
       [&] {
         face.opaqueInset = glm::vec4(50.f);
         face.moreOpaqueInsets.clear();
       }},
  };
  for (const Case& c : shown) {
    c.make();
    EXPECT_EQ(Quads(), 4u) << c.what;
    c.undo();
  }
  EXPECT_EQ(Quads(), 3u);
  // A hidden picture still takes no part in drawing, yet the ordered list (and taps) keep it.
  EXPECT_EQ(ui::Frame::Get().Ordered().size(), 4u);

  // Every opaque part marks a cover in the draw list, from the panel's first triangle.
  face.moreOpaqueInsets = {glm::vec4(100.f, 50.f, 100.f, 50.f)};
  gfx::DrawList list;
  ui::Frame::Get().Draw(list);
  ASSERT_EQ(list.Covers().size(), 2u);
  EXPECT_EQ(list.Covers()[0].min, glm::vec2(-250, -350));
  EXPECT_EQ(list.Covers()[1].min, glm::vec2(-200, -350));
  EXPECT_EQ(list.Covers()[1].max, glm::vec2(200, 350));
  for (const gfx::Cover& c : list.Covers())
    EXPECT_EQ(c.index, 6u) << "after the box past its edge, not the panel";
}

// Plates and pictures strewn over the canvas and far past it, a few plates
// wider than the screen: a picture is left out exactly when a plate drawn over
// it, itself shown, holds it whole, as a look through every plate finds.
TEST_F(HiddenUnderPanel, APictureIsLeftOutWhereverAPlateAboveHoldsIt) {
  panel.SetActive(false);
  uint32_t seed = 12345;
  auto next = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 400; ++i) {
    bool plate = i % 3 == 0;
    glm::vec2 size = plate ? glm::vec2(next(50, i % 30 == 0 ? 4000 : 700), next(50, 700))
                           : glm::vec2(next(10, 250), next(10, 250));
    Node& n = Box(canvasNode, "Box", {next(-2800, 2800), next(-2800, 2800)}, size);
    if (plate) n.Get<Image>()->opaqueInset = glm::vec4(0.f);
  }
  size_t drawn = Quads();

  std::vector<Rect> plates;
  size_t shown = 0;
  const auto& items = ui::Frame::Get().Ordered();
  for (size_t i = items.size(); i-- > 0;) {
    const ui::FrameItem& item = *items[i];
    Rect r{glm::max(item.bounds.min, item.clip.min), glm::min(item.bounds.max, item.clip.max)};
    bool held = std::any_of(plates.begin(), plates.end(), [&](const Rect& p) {
      return glm::all(glm::greaterThanEqual(r.min, p.min)) && glm::all(glm::lessThanEqual(r.max, p.max));
    });
    if (held) continue;
    ++shown;
    if (item.graphic->opaqueInset) plates.push_back(r);
  }
  EXPECT_EQ(drawn, shown);
  EXPECT_LT(shown, items.size() - 40) << "the strewing hides a good many";
}

}  // namespace
