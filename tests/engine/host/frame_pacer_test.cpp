// The windowed loop's pacing, fed by the real renderer: what it builds each
// step decides whether the next pictures follow every step or every fourth.
#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/gfx/renderer.h"
#include "engine/host/app.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};

class Pacing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { opened = host::App::Get().Open({.size = kScreen, .headless = true}); }
  void SetUp() override {
    if (!opened) GTEST_SKIP() << "no GL ES 3.0 here";
  }
  void TearDown() override { gfx::Renderer::Get().SetFrameSource({}); }

  // Runs `steps` steps of the loop with a quad that `at` places at each step;
  // gives how many of them built a picture.
  int Run(int steps, const std::function<void(int step, glm::vec2& offset, glm::vec4& color, float& u)>& at) {
    int built = 0;
    for (int i = 0; i < steps; ++i, ++m_Step) {
      at(m_Step, m_Offset, m_Color, m_U);
      if (!m_Pacer.BuildThisStep()) continue;
      ++built;
      m_Pacer.Built(gfx::Renderer::Get().Draw(kScreen));
    }
    return built;
  }
  void SetUpSource() {
    gfx::Renderer::Get().SetFrameSource([this](gfx::FrameContext& f) {
      glm::vec2 lo = glm::vec2(-100) + m_Offset, hi = glm::vec2(100) + m_Offset;
      gfx::Vertex q[4] = {{lo, {m_U, 0}, m_Color},
                          {{hi.x, lo.y}, {m_U + 0.1f, 0}, m_Color},
                          {hi, {m_U + 0.1f, 1}, m_Color},
                          {{lo.x, hi.y}, {m_U, 1}, m_Color}};
      f.Canvas().Quad(q, 0, {});
    });
  }
  static inline bool opened = false;
  host::FramePacer m_Pacer;
  int m_Step = 0;
  glm::vec2 m_Offset{0.f};
  glm::vec4 m_Color{0, 1, 0, 1};
  float m_U = 0.f;
};

// Two canvas units a pixel at this size.
TEST_F(Pacing, ASlowScreenIsDrawnEveryFourthStepAndInputOrMotionBringEveryStepBack) {
  SetUpSource();
  struct Case {
    const char* what;
    std::function<void(int, glm::vec2&, glm::vec4&, float&)> at;
    bool rests;
  };
  const Case cases[] = {
      {"a bob of a tenth of a pixel a step",
       [](int s, glm::vec2& o, glm::vec4&, float&) { o.y = 0.2f * (s % 200); }, true},
      {"a glow's step of colour a step",
       [](int s, glm::vec2&, glm::vec4& c, float&) { c.g = 1.f - static_cast<float>(s % 200) / 255.f; },
       true},
      {"a still screen whose clock ticks each second",
       [](int s, glm::vec2&, glm::vec4&, float& u) { u = 0.1f * static_cast<float>(s / 60 % 5); }, true},
      {"a tile flying two pixels a step",
       [](int s, glm::vec2& o, glm::vec4&, float&) { o.x = 4.f * (s % 100); }, false},
      {"a blink of eight steps of colour a step",
       [](int s, glm::vec2&, glm::vec4& c, float&) { c.g = static_cast<float>(s % 30) * 8.f / 255.f; },
       false},
  };
  for (const Case& c : cases) {
    m_Pacer.Input();
    EXPECT_EQ(Run(60, c.at), 60) << c.what << ": after input, every step";
    Run(30, c.at);
    EXPECT_EQ(m_Pacer.AtRest(), c.rests) << c.what;
    EXPECT_NEAR(Run(90, c.at), c.rests ? 90 / host::FramePacer::kRestStride : 90, 1) << c.what;
  }

  // At rest, input brings the very next step back.
  auto still = [](int, glm::vec2& o, glm::vec4& c, float& u) { o = {0, 0}, c = {0, 1, 0, 1}, u = 0; };
  Run(120, still);
  ASSERT_TRUE(m_Pacer.AtRest());
  m_Pacer.Input();
  EXPECT_EQ(Run(4, still), 4);

  // At rest, two pictures running that moved fast bring it back within them.
  Run(120, still);
  ASSERT_TRUE(m_Pacer.AtRest());
  Run(2 * host::FramePacer::kRestStride,
      [](int s, glm::vec2& o, glm::vec4&, float&) { o.x = 4.f * static_cast<float>(s % 100); });
  EXPECT_FALSE(m_Pacer.AtRest());
}

// What the renderer says of a frame's change: how far it moved from the
// picture shown, in screen pixels, or nothing when that can't be told.
TEST_F(Pacing, TheRendererTellsHowFarAFrameMovedFromThePictureShown) {
  SetUpSource();
  gfx::Renderer& r = gfx::Renderer::Get();
  r.Invalidate();
  EXPECT_FALSE(r.Draw(kScreen).change) << "the screen's picture is lost";
  m_Offset = {3.f, 0.f};
  m_Color.g = 0.5f;
  gfx::FrameStats moved = r.Draw(kScreen);
  ASSERT_TRUE(moved.change);
  EXPECT_FLOAT_EQ(moved.change->pos, 1.5f);
  EXPECT_FLOAT_EQ(moved.change->color, 0.5f);
  EXPECT_FLOAT_EQ(moved.change->uv, 0.f);
  r.SetFrameSource([](gfx::FrameContext& f) { f.Clear(0, {0, 0, 0, 1}); });
  EXPECT_FALSE(r.Draw(kScreen).change) << "other passes";
}

}  // namespace
