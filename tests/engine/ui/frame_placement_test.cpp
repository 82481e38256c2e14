// The frame builder works each node's rectangle and placement out from its
// parent's as it walks down: every graphic lands where its node's own
// rectangle and world matrix say, in the frame of the change, whatever moved.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_frame.h"
#include "ui_fixture.h"

namespace {

constexpr float kNear = 1e-3f;

struct FramePlacement : UiFixture {
  Node& holder = canvasNode.AddChild("Holder");  // draws nothing itself
  Node& panel = Box(holder, "Panel", {100, -50}, {600, 400});
  Node& fill = Box(panel, "Fill", {0, 0}, {0, 0});
  Node& corner = Box(fill, "Corner", {0, 0}, {80, 60});
  Node& column = Box(canvasNode, "Column", {-200, 300}, {300, 10});
  ColumnLayout& layout = column.Add<ColumnLayout>();

  FramePlacement() {
    holder.SetSize({900, 700});
    holder.anchorMin = {0.2f, 0.3f};
    fill.Stretch();
    fill.sizeDelta = {-40, -20};  // 20 and 10 in from the panel's edges
    corner.anchorMin = corner.anchorMax = {1, 1};
    corner.pivot = {1, 1};
    layout.fitContent = true;
    layout.spacing = 5;
    for (int i = 0; i < 2; ++i) Box(column, "Row", {0, 0}, {300, 50});
  }

  // Draws a frame and checks every graphic in it against its node.
  void ExpectPlacedAsTheirNodes(const char* what) {
    gfx::DrawList list;
    ui::Frame::Get().Draw(list);
    const auto& items = ui::Frame::Get().Ordered();
    ASSERT_EQ(list.Vertices().size(), items.size() * 4) << what;
    glm::mat4 world = glm::scale(glm::mat4(1.f),
                                 glm::vec3(ui::kCanvasUnitsPerWorldUnit, ui::kCanvasUnitsPerWorldUnit, 1.f));
    for (size_t i = 0; i < items.size(); ++i) {
      const ui::FrameItem& item = *items[i];
      const Node& n = item.graphic->GetNode();
      std::string where = std::string(what) + ": " + n.Name();
      Rect local = n.LocalRect();
      EXPECT_EQ(item.local.min, local.min) << where;
      EXPECT_EQ(item.local.max, local.max) << where;
      glm::mat4 expected = world * n.WorldMatrix();
      for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
          EXPECT_NEAR(item.toCanvas[col][row], expected[col][row], kNear) << where;
      // The quad drawn spans the rectangle as it is now (its mesh was rebuilt at a new size).
      glm::vec2 lo(1e30f), hi(-1e30f);
      for (size_t v = i * 4; v < i * 4 + 4; ++v) {
        lo = glm::min(lo, list.Vertices()[v].pos);
        hi = glm::max(hi, list.Vertices()[v].pos);
      }
      glm::vec2 wantLo(1e30f), wantHi(-1e30f);
      for (glm::vec2 p :
           {local.min, local.max, glm::vec2(local.min.x, local.max.y), glm::vec2(local.max.x, local.min.y)}) {
        glm::vec2 at(expected * glm::vec4(p, 0, 1));
        wantLo = glm::min(wantLo, at);
        wantHi = glm::max(wantHi, at);
      }
      for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(lo[k], wantLo[k], kNear) << where;
        EXPECT_NEAR(hi[k], wantHi[k], kNear) << where;
      }
    }
  }
};

TEST_F(FramePlacement, EveryGraphicFollowsWhatMovedAboveItInTheSameFrame) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"as built", [] {}},
      {"the panel moved",
       [&] {
         panel.SetAnchoredPosition({-120, 80});
       }},
      {"the panel resized",
       [&] {
         panel.SetSize({700, 300});
       }},
      {"the holder's pivot moved",
       [&] {
         holder.pivot = {0, 1};
       }},
      {"the holder's anchors moved apart",
       [&] {
         holder.anchorMax = {0.9f, 0.8f};
       }},
      {"the panel scaled and turned",
       [&] {
         panel.localScale = {0.5f, 2.f, 1.f};
         panel.SetEulerAngles({0, 0, 30});
       }},
      {"the corner's own pivot moved",
       [&] {
         corner.pivot = {0.25f, 0};
       }},
      {"the corner re-parented to the canvas", [&] { corner.SetParent(&canvasNode); }},
      {"and back under the fill", [&] { corner.SetParent(&fill); }},
      {"the screen resized",
       [&] {
         input::SetScreenSize({1080, 2400});
       }},
      {"a row added to the fitted column",
       [&] {
         Box(column, "Row", {0, 0}, {300, 70});
       }},
      {"a row switched off", [&] { column.Child(0)->SetActive(false); }},
      {"the column under the panel's fill", [&] { column.SetParent(&fill); }},
  };
  for (const Case& c : cases) {
    c.change();
    ExpectPlacedAsTheirNodes(c.what);
  }
}

// A graphic that neither changed nor moved emits the corners it placed last
// time; a change of the alpha above it, or of its own colour, shows at once.
TEST_F(FramePlacement, KeptCornersFollowTheAlphaAboveAndTheColour) {
  CanvasGroup& group = holder.Add<CanvasGroup>();
  Image& image = *panel.Get<Image>();
  auto panelColours = [&] {
    gfx::DrawList list;
    ui::Frame::Get().Draw(list);
    const auto& items = ui::Frame::Get().Ordered();
    std::vector<glm::vec4> colours;
    for (size_t i = 0; i < items.size(); ++i)
      if (&items[i]->graphic->GetNode() == &panel)
        for (size_t v = i * 4; v < i * 4 + 4; ++v) colours.push_back(list.Vertices()[v].color);
    return colours;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    glm::vec4 colour;
  };
  const Case cases[] = {
      {"as built", [] {}, {1, 1, 1, 1}},
      {"the same again", [] {}, {1, 1, 1, 1}},
      {"the group above faded", [&] { group.alpha = 0.5f; }, {1, 1, 1, 0.5f}},
      {"the image turned red",
       [&] {
         image.SetColor({1, 0, 0, 1});
       },
       {1, 0, 0, 0.5f}},
      {"the group shown whole", [&] { group.alpha = 1.f; }, {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    c.change();
    std::vector<glm::vec4> colours = panelColours();
    ASSERT_EQ(colours.size(), 4u) << c.what;
    for (glm::vec4 colour : colours) EXPECT_EQ(colour, c.colour) << c.what;
  }
}

}  // namespace
