// Draws a real frame offscreen and checks its pixels: plain and textured
// quads, a stretched nine-slice frame, clipping, skipped transparent quads,
// SDF text in Latin and Chinese with an outline, and a mesh drawn with depth
// into a render target; an unchanged frame is not drawn again.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <array>
#include <filesystem>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/component_wise.hpp>

#include "engine/core/clock.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_store.h"
#include "engine/host/app.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};
const glm::vec4 kBackdrop{0.1f, 0.2f, 0.4f, 1.f};

using gfx::Vertex;

void Rect(gfx::DrawList& list, glm::vec2 lo, glm::vec2 hi, glm::vec4 color, gfx::TextureId tex = 0,
          glm::vec2 uvLo = {0, 0}, glm::vec2 uvHi = {1, 1}, const gfx::Clip& clip = {}) {
  Vertex q[4] = {{lo, uvLo, color},
                 {{hi.x, lo.y}, {uvHi.x, uvLo.y}, color},
                 {hi, uvHi, color},
                 {{lo.x, hi.y}, {uvLo.x, uvHi.y}, color}};
  list.Quad(q, tex, clip);
}

// A square two world units wide facing the camera, uv 0..1.
gfx::MeshId UnitSquare() {
  return gfx::Renderer::Get().CreateMesh({{{-1, -1, 0}, {0, 0, 1}, {0, 0}},
                                          {{1, -1, 0}, {0, 0, 1}, {1, 0}},
                                          {{1, 1, 0}, {0, 0, 1}, {1, 1}},
                                          {{-1, 1, 0}, {0, 0, 1}, {0, 1}}},
                                         {0, 1, 2, 0, 2, 3});
}

// A small opaque texture of uneven colours, so that a texel read shows.
gfx::TextureId PaperTexture() {
  gfx::TextureStore& store = gfx::TextureStore::Get();
  gfx::TextureId paper = store.AddImage({4, 4}, gfx::PixelFormat::Rgba8, false);
  std::vector<uint8_t>& texels = store.Find(paper)->pixels;
  for (size_t i = 0; i < texels.size(); ++i)
    texels[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : 40 * (i % 7));
  return paper;
}

// Nine quads: corners keep their native size, edges and centre stretch.
void NineSlice(gfx::DrawList& list, const gfx::Sprite& s, glm::vec2 lo, glm::vec2 hi) {
  float xs[4] = {lo.x, lo.x + s.border.x, hi.x - s.border.z, hi.x};
  float ys[4] = {lo.y, lo.y + s.border.y, hi.y - s.border.w, hi.y};
  glm::vec2 uvSpan = s.uvMax - s.uvMin;
  float us[4] = {0, s.border.x / s.size.x, 1 - s.border.z / s.size.x, 1};
  float vs[4] = {0, s.border.y / s.size.y, 1 - s.border.w / s.size.y, 1};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      Rect(list, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, glm::vec4(1.f), s.texture,
           s.uvMin + uvSpan * glm::vec2(us[i], vs[j]), s.uvMin + uvSpan * glm::vec2(us[i + 1], vs[j + 1]));
}

float TextLine(gfx::DrawList& list, std::string_view text, glm::vec2 pen, float size, glm::vec4 color,
               const gfx::TextStyle& style) {
  gfx::Font& font = gfx::Font::Get();
  char32_t prev = 0;
  for (size_t i = 0; i < text.size();) {
    char32_t cp = gfx::Font::NextCodePoint(text, i);
    if (prev) pen.x += font.Kerning(prev, cp, size);
    gfx::GlyphQuad g = font.Glyph(cp, size);
    if (!g.Empty()) {
      Vertex q[4] = {{pen + g.min, g.uvMin, color},
                     {pen + glm::vec2(g.max.x, g.min.y), {g.uvMax.x, g.uvMin.y}, color},
                     {pen + g.max, g.uvMax, color},
                     {pen + glm::vec2(g.min.x, g.max.y), {g.uvMin.x, g.uvMax.y}, color}};
      list.Quad(q, g.texture, {}, gfx::Blend::Normal, gfx::Shader::Text, style);
    }
    pen.x += g.advance;
    prev = cp;
  }
  return pen.x;
}

// A 64x64 frame sprite: a red 8-pixel rim around white, slice 8 on each side.
std::string WriteFrameAtlas(const std::filesystem::path& dir) {
  std::vector<uint8_t> px(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      bool rim = x < 8 || y < 8 || x >= 56 || y >= 56;
      uint8_t* p = &px[(y * 64 + x) * 4];
      p[0] = 255, p[1] = rim ? 0 : 255, p[2] = rim ? 0 : 255, p[3] = 255;
    }
  stbi_write_png((dir / "test_0.png").string().c_str(), 64, 64, 4, px.data(), 64 * 4);
  return R"({"atlas":"test","pages":[{"file":"test_0.png","size":[64,64]}],
    "sprites":[{"name":"frame","page":0,"rect":[0,0,64,64],"size":[64,64],"slice":[8,8,8,8]}]})";
}

// Writes the frame atlas into a folder of its own and loads it alone; the
// frame sprite, or null when the atlas didn't load.
const gfx::Sprite* LoadFrameAtlas(const char* folder) {
  auto dir = std::filesystem::path(::testing::TempDir()) / folder;
  std::filesystem::create_directories(dir);
  gfx::ClearSprites();
  if (gfx::LoadAtlasManifest(WriteFrameAtlas(dir), dir.string()) != 1) return nullptr;
  return gfx::FindSprite("test/frame");
}

// Canvas point to screen pixel at 540x960 (2 canvas units a pixel).
glm::ivec2 Px(glm::vec2 canvas) { return {int((canvas.x + 540.f) / 2.f), int((960.f - canvas.y) / 2.f)}; }

struct Picture {
  std::vector<uint8_t> rgba;
  glm::ivec2 size;
  glm::vec3 At(glm::vec2 canvas) const {
    glm::ivec2 p = Px(canvas);
    const uint8_t* c = &rgba[(static_cast<size_t>(p.y) * size.x + p.x) * 4];
    return glm::vec3(c[0], c[1], c[2]) / 255.f;
  }
};

// Draws the source whole, has `change` change what it draws, and draws it
// again over that picture, as a frame that changed in places.
gfx::FrameStats DrawChanged(gfx::Renderer& r, const std::function<void()>& change) {
  r.Invalidate();
  EXPECT_TRUE(r.Draw(kScreen).drawn);
  change();
  return r.Draw(kScreen);
}

// How far the picture on the screen lies from the same frame drawn whole:
// the largest difference of a channel.
int AwayFromWhole(gfx::Renderer& r) {
  glm::ivec2 size;
  std::vector<uint8_t> partly = r.ReadPixels(size);
  r.Invalidate();
  r.Draw(kScreen);
  std::vector<uint8_t> whole = r.ReadPixels(size);
  int most = 0;
  for (size_t k = 0; k < whole.size(); ++k) most = std::max(most, std::abs(whole[k] - partly[k]));
  return most;
}

class RendererPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { opened = host::App::Get().Open({.size = kScreen, .headless = true}); }
  void SetUp() override {
    if (!opened) GTEST_SKIP() << "no GL ES 3.0 here";
  }
  static inline bool opened = false;
};

TEST_F(RendererPicture, DrawsQuadsNineSliceTextAndMeshes) {
  const gfx::Sprite* frame = LoadFrameAtlas("lumbrel_picture");
  auto dir = std::filesystem::path(::testing::TempDir()) / "lumbrel_picture";
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->border, glm::vec4(8.f));
  EXPECT_EQ(gfx::FindSprite("test/absent"), nullptr);
  EXPECT_EQ(gfx::FindSprite("test/absent"), nullptr);
  EXPECT_EQ(gfx::MissingCount(), 1);

  gfx::Renderer& r = gfx::Renderer::Get();
  gfx::TargetId target = r.CreateTarget({256, 256});
  gfx::MeshId square = UnitSquare();
  gfx::TextStyle outlined{.softness = 0.f, .outlineColor = {0, 0, 0, 1}, .outlineWidth = 0.2f};
  r.SetClearColor(kBackdrop);
  r.SetFrameSource([&](gfx::FrameContext& f) {
    // Near quad (white, z 0) in front of a far one (red, z -0.5) sticking out at the top right.
    // Drawn after the near one, so only depth keeps it behind.
    gfx::MeshDraw farDraw{square, 0, glm::translate(glm::mat4(1.f), {0.8f, 0.8f, -1.f}), {1, 0, 0, 1}};
    gfx::MeshDraw nearDraw{square, 0, glm::mat4(1.f), {1, 1, 1, 1}};
    f.Clear(target, {0, 0, 0, 0});
    std::vector<gfx::MeshDraw> draws{nearDraw, farDraw};
    f.Meshes(gfx::Camera::Orthographic({2.f, 2.f}), draws, target);
    gfx::DrawList& ui = f.Canvas();
    Rect(ui, {-500, 700}, {-300, 900}, {0, 1, 0, 1});
    Rect(ui, {-300, 700}, {-100, 900}, {1, 0, 1, 0});  // fully transparent: skipped
    NineSlice(ui, *frame, {-400, 200}, {400, 600});
    Rect(ui, {100, 700}, {500, 900}, {1, 1, 0, 1}, 0, {0, 0}, {1, 1}, gfx::Clip{{300, 650}, {600, 950}});
    TextLine(ui, "Lumbrel AV", {-480, -100}, 120.f, {1, 1, 1, 1}, outlined);
    TextLine(ui, "水族馆", {-480, -300}, 120.f, {1, 0.85f, 0.3f, 1}, outlined);
    Rect(ui, {-500, -900}, {-100, -500}, glm::vec4(1.f), r.TargetTexture(target));
  });
  gfx::FrameStats stats = r.Draw(kScreen);
  ASSERT_TRUE(r.Capture((dir / "picture.png").string()));
  Picture pic;
  pic.rgba = r.ReadPixels(pic.size);
  ASSERT_EQ(pic.size, kScreen);
  auto near = [](glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(0.06f)));
  };
  glm::vec3 back = glm::vec3(kBackdrop);
  EXPECT_TRUE(near(pic.At({-400, 800}), {0, 1, 0}));
  EXPECT_TRUE(near(pic.At({-200, 800}), back)) << "a transparent quad draws nothing";
  // Nine-slice: the rim stays 8 units thick though the frame is stretched (the
  // page, held at half size on this screen, softens its inner edge over half a
  // stretched texel).
  EXPECT_TRUE(near(pic.At({-396, 400}), {1, 0, 0}));
  EXPECT_TRUE(near(pic.At({-370, 400}), {1, 1, 1}));
  EXPECT_TRUE(near(pic.At({0, 596}), {1, 0, 0}));
  EXPECT_TRUE(near(pic.At({0, 400}), {1, 1, 1}));
  EXPECT_TRUE(near(pic.At({-410, 400}), back));
  // Clip: only x >= 300 of the yellow quad shows.
  EXPECT_TRUE(near(pic.At({200, 800}), back));
  EXPECT_TRUE(near(pic.At({400, 800}), {1, 1, 0}));
  // Text: the glyphs cover white fill and black outline within their line.
  auto countIn = [&](glm::vec2 lo, glm::vec2 hi, auto pred) {
    int n = 0;
    for (float y = lo.y; y < hi.y; y += 2)
      for (float x = lo.x; x < hi.x; x += 2) n += pred(pic.At({x, y}));
    return n;
  };
  auto white = [&](glm::vec3 c) { return near(c, {1, 1, 1}); };
  auto black = [&](glm::vec3 c) { return glm::all(glm::lessThan(c, glm::vec3(0.08f))); };
  EXPECT_GT(countIn({-480, -110}, {0, 0}, white), 500);
  EXPECT_GT(countIn({-480, -110}, {0, 0}, black), 200);
  EXPECT_TRUE(gfx::Font::Get().Glyph(U'水', 120.f).present);
  EXPECT_GT(countIn({-480, -320}, {-120, -190}, [](glm::vec3 c) { return c.r > 0.9f && c.b < 0.4f; }), 500);
  // Mesh in a target: the near white quad hides the far red one where they overlap.
  auto lit = pic.At({-300, -700}), far = pic.At({-200, -600});
  EXPECT_TRUE(lit.r > 0.8f && lit.g > 0.8f && lit.b > 0.8f) << lit.g;
  EXPECT_TRUE(far.r > 0.8f && far.g < 0.1f) << far.g;
  EXPECT_GT(stats.drawCalls, 0);
  EXPECT_LT(stats.drawCalls, 12);
}

TEST_F(RendererPicture, DrawingOffStillRunsTheSourceAndTouchesNoGl) {
  gfx::Renderer& r = gfx::Renderer::Get();
  int calls = 0;
  r.SetFrameSource([&](gfx::FrameContext& f) {
    ++calls;
    Rect(f.Canvas(), {0, 0}, {10, 10}, {1, 1, 1, 1});
  });
  r.SetDrawing(false);
  gfx::FrameStats stats = r.Draw(kScreen);
  r.SetDrawing(true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(stats.drawCalls, 0);
  r.SetFrameSource({});
}

// An atlas page's pixels go once GL holds them, and the page still draws; a
// page idle past the budget leaves GL and comes back from its file when drawn
// again. An image made in memory has no file, so it keeps its pixels.
TEST_F(RendererPicture, PagesLetGoOfTheirPixelsAndIdlePagesComeBackFromTheFile) {
  const gfx::Sprite* frame = LoadFrameAtlas("lumbrel_pages");
  ASSERT_NE(frame, nullptr);
  gfx::TextureStore& store = gfx::TextureStore::Get();
  gfx::TextureId grey = store.AddImage({4, 4}, gfx::PixelFormat::Rgba8, false);
  std::fill(store.Find(grey)->pixels.begin(), store.Find(grey)->pixels.end(), uint8_t{128});
  store.Touch(grey);
  Clock::Get().SetVirtual(true);
  gfx::Renderer& r = gfx::Renderer::Get();
  bool showPage = true;
  r.SetClearColor(kBackdrop);
  r.SetFrameSource([&](gfx::FrameContext& f) {
    if (showPage)
      Rect(f.Canvas(), {-400, 200}, {400, 600}, glm::vec4(1.f), frame->texture, frame->uvMin, frame->uvMax);
    Rect(f.Canvas(), {-400, -600}, {400, -200}, glm::vec4(1.f), grey);
  });
  auto drawn = [&] {
    r.Draw(kScreen);
    Picture pic;
    pic.rgba = r.ReadPixels(pic.size);
    return pic;
  };
  auto expectPage = [&](const Picture& pic, const char* when) {
    EXPECT_GT(pic.At({-398, 400}).r, 0.9f) << when;
    EXPECT_LT(pic.At({-398, 400}).g, 0.1f) << "the rim is red " << when;
    EXPECT_GT(pic.At({0, 400}).g, 0.9f) << "the middle is white " << when;
    EXPECT_NEAR(pic.At({0, -400}).g, 0.5f + kBackdrop.g * 0.5f, 0.03f) << "the image made in memory " << when;
  };

  expectPage(drawn(), "at the first draw");
  EXPECT_TRUE(store.Find(frame->texture)->pixels.empty());
  EXPECT_TRUE(store.Find(frame->texture)->resident);
  EXPECT_FALSE(store.Find(grey)->pixels.empty());
  expectPage(drawn(), "once its pixels are gone");
  // Shapes read from the page later get its coverage alone; the pixels stay gone.
  const std::vector<uint8_t>* coverage = store.Coverage(frame->texture);
  ASSERT_NE(coverage, nullptr);
  EXPECT_EQ(coverage->size(), 64u * 64u);
  EXPECT_EQ(coverage->front(), 255);
  EXPECT_TRUE(store.Find(frame->texture)->pixels.empty());

  r.SetPageBudget(0);
  showPage = false;
  Clock::Get().AdvanceFrame(2.0);
  drawn();
  EXPECT_TRUE(store.Find(frame->texture)->resident) << "not idle long enough";
  Clock::Get().AdvanceFrame(6.0);
  drawn();
  EXPECT_FALSE(store.Find(frame->texture)->resident);
  EXPECT_FALSE(store.Find(grey)->pixels.empty());
  showPage = true;
  expectPage(drawn(), "read again from its file");

  r.SetPageBudget(gfx::Renderer::kDefaultPageBudget);
  r.SetFrameSource({});
  Clock::Get().SetVirtual(false);
}

// Parts hidden by shrinking them to nothing, or by fading them out, sit
// between quads of another texture: they must not split the run into draw calls.
TEST_F(RendererPicture, PartsShrunkToNothingOrFadedOutCostNoDrawCall) {
  const gfx::Sprite* frame = LoadFrameAtlas("lumbrel_runs");
  ASSERT_NE(frame, nullptr);
  gfx::Renderer& r = gfx::Renderer::Get();
  r.SetFrameSource([&](gfx::FrameContext& f) {
    for (int i = 0; i < 4; ++i) {
      glm::vec2 at{-400.f + 200.f * float(i), 0.f};
      Rect(f.Canvas(), at, at + glm::vec2(100.f), glm::vec4(1.f), frame->texture, frame->uvMin, frame->uvMax);
      Rect(f.Canvas(), at + glm::vec2(50.f), at + glm::vec2(50.f), {1, 0, 0, 1});
      Rect(f.Canvas(), at, at + glm::vec2(30.f), {1, 0, 0, 0});
    }
  });
  EXPECT_EQ(r.Draw(kScreen).drawCalls, 1);
  r.SetFrameSource({});
}

TEST_F(RendererPicture, FullScreenPassReadsASecondSource) {
  gfx::Renderer& r = gfx::Renderer::Get();
  gfx::TargetId red = r.CreateTarget({64, 64}), blue = r.CreateTarget({64, 64});
  // Left half from the first source, right half from the second.
  gfx::PassShaderId pick = r.CreatePassShader(
      "void main() { o_Color = v_Uv.x < 0.5 ? texture(u_Source, v_Uv) : texture(u_Source2, v_Uv); }");
  r.SetFrameSource([&](gfx::FrameContext& f) {
    f.Clear(red, {1, 0, 0, 1});
    f.Clear(blue, {0, 0, 1, 1});
    f.FullScreen(pick, r.TargetTexture(red), 0, glm::vec4(1.f), r.TargetTexture(blue));
  });
  r.Draw(kScreen);
  Picture pic;
  pic.rgba = r.ReadPixels(pic.size);
  r.SetFrameSource({});
  EXPECT_GT(pic.At({-300, 0}).r, 0.9f);
  EXPECT_LT(pic.At({-300, 0}).b, 0.1f);
  EXPECT_GT(pic.At({300, 0}).b, 0.9f);
  EXPECT_LT(pic.At({300, 0}).r, 0.1f);
}

// A copy gives a target another's picture: pixel for pixel into one of the
// same size, stretched into a smaller one; the frame that copies is drawn
// each time, as the picture copied may have changed.
TEST_F(RendererPicture, ACopyGivesATargetAnothersPicture) {
  gfx::Renderer& r = gfx::Renderer::Get();
  gfx::TargetId from = r.CreateTarget(kScreen, gfx::TargetFormat::Rgba8);
  gfx::TargetId same = r.CreateTarget(kScreen, gfx::TargetFormat::Rgba8);
  gfx::TargetId small = r.CreateTarget(kScreen / 4, gfx::TargetFormat::Rgba8);
  gfx::TargetId shown = same;
  r.SetFrameSource([&](gfx::FrameContext& f) {
    f.Clear(from, {1, 0, 0, 1});
    Rect(f.Canvas(from), {-540, -2000}, {0, 2000}, {0, 0, 1, 1});  // the left half blue
    f.Copy(from, shown);
    f.FullScreen(0, r.TargetTexture(shown), 0);
  });
  for (gfx::TargetId into : {same, small}) {
    shown = into;
    EXPECT_TRUE(r.Draw(kScreen).drawn);
    Picture pic;
    pic.rgba = r.ReadPixels(pic.size);
    EXPECT_GT(pic.At({-300, 0}).b, 0.9f) << into;
    EXPECT_LT(pic.At({-300, 0}).r, 0.1f) << into;
    EXPECT_GT(pic.At({300, 0}).r, 0.9f) << into;
    EXPECT_LT(pic.At({300, 0}).b, 0.1f) << into;
  }
  EXPECT_TRUE(r.Draw(kScreen).drawn);
  r.SetFrameSource({});
}

// A grid pass covers its whole target with its cells, each point where its
// vertex stage puts it and shaded there: the uv that the points carry (and
// the pixel stage interpolates) is each pixel's own place, the source reads
// through, and both sets of inputs reach both stages. A frame repeating it
// is not drawn again; new inputs draw it.
TEST_F(RendererPicture, AGridPassCoversItsTargetWithPointsShadedWhereTheyStand) {
  gfx::Renderer& r = gfx::Renderer::Get();
  gfx::TargetId blue = r.CreateTarget({8, 8}, gfx::TargetFormat::Rgba8);
  // Red and green: the place (interpolated from the points); blue: the
  // source times the inputs, which come to 1 when all of them arrive.
  gfx::PassShaderId place = r.CreateGridShader(
      "out vec2 v_At; out float v_Sum;"
      "void main() { v_At = GridUv(); v_Sum = u_Params.x + u_Params2.y + u_Params3.w + u_Time;"
      "  gl_Position = vec4(v_At * 2.0 - 1.0, 0.0, 1.0); }",
      "in vec2 v_At; in float v_Sum;"
      "void main() { o_Color = vec4(v_At, texture(u_Source, v_At).b * v_Sum * u_Params.z, 1.0); }",
      false);
  glm::ivec2 cells{1};
  glm::vec4 params2{0.f, 0.125f, 0.f, 0.f};
  r.SetClearColor({0, 0, 0, 1});
  r.SetFrameSource([&](gfx::FrameContext& f) {
    f.Clear(blue, {0, 0, 1, 1});
    f.Grid(place, cells, r.TargetTexture(blue), 0,
           {.params = {0.5f, 0.f, 1.f, 0.f},
            .params2 = params2,
            .params3 = {0.f, 0.f, 0.f, 0.125f},
            .time = 0.25});
  });
  for (glm::ivec2 grid : {glm::ivec2(1, 1), glm::ivec2(7, 5), glm::ivec2(27, 24)}) {
    cells = grid;
    gfx::FrameStats stats = r.Draw(kScreen);
    EXPECT_EQ(stats.quads, grid.x * grid.y) << grid.x << "x" << grid.y;
    glm::ivec2 size;
    std::vector<uint8_t> rgba = r.ReadPixels(size);
    int worst = 0;
    for (glm::ivec2 px : {glm::ivec2(0, 0), glm::ivec2(539, 959), glm::ivec2(269, 480), glm::ivec2(77, 901),
                          glm::ivec2(500, 33)}) {
      // Rows run top-down in the read-back, and the grid's v up.
      glm::vec2 uv = (glm::vec2(px.x, size.y - 1 - px.y) + 0.5f) / glm::vec2(size);
      const uint8_t* c = &rgba[(static_cast<size_t>(px.y) * size.x + px.x) * 4];
      glm::ivec4 want(glm::round(glm::vec4(uv, 1.f, 1.f) * 255.f));
      worst = std::max({worst, std::abs(c[0] - want.r), std::abs(c[1] - want.g), std::abs(c[2] - want.b)});
    }
    EXPECT_LE(worst, 1) << grid.x << "x" << grid.y;
  }
  r.SetFrameSource([&](gfx::FrameContext& f) {
    f.Grid(place, cells, r.TargetTexture(blue), 0,
           {.params = {0.5f, 0.f, 1.f, 0.f},
            .params2 = params2,
            .params3 = {0.f, 0.f, 0.f, 0.125f},
            .time = 0.25});
  });
  EXPECT_TRUE(r.Draw(kScreen).drawn);
  EXPECT_FALSE(r.Draw(kScreen).drawn) << "the same grid again";
  params2.y = 0.5f;
  EXPECT_TRUE(r.Draw(kScreen).drawn) << "its second inputs changed";
  r.SetFrameSource({});
}

// The screen is not cleared under a first pass that paints all of it
// opaquely, yet no earlier picture or depth shows through: a pass whose
// shader fails, or one that blends, finds the clear colour under it, and a
// mesh after an opaque pass finds clear depth.
TEST_F(RendererPicture, NothingOfAnEarlierFrameShowsUnderTheFirstPass) {
  gfx::Renderer& r = gfx::Renderer::Get();
  const char* point = "void main() { gl_Position = vec4(GridUv() * 2.0 - 1.0, 0.0, 1.0); }";
  gfx::PassShaderId opaque = r.CreateGridShader(point, "void main() { o_Color = u_Params; }", false);
  gfx::PassShaderId glassy = r.CreateGridShader(point, "void main() { o_Color = u_Params; }", true);
  gfx::PassShaderId broken = r.CreateGridShader(point, "void main() { o_Color = nothing; }", false);
  gfx::MeshId square = UnitSquare();
  // An earlier frame leaves red over the screen and a near square's depth.
  gfx::MeshDraw nearDraw{square, 0, glm::translate(glm::mat4(1.f), {0.f, 0.f, 50.f}), {1, 0, 0, 1}};
  gfx::MeshDraw farDraw{square, 0, glm::translate(glm::mat4(1.f), {0.f, 0.f, -50.f}), {0, 1, 0, 1}};
  struct Case {
    gfx::PassShaderId shader;
    glm::vec4 color;
    const gfx::MeshDraw* mesh;
    glm::vec3 corner, middle;
  };
  const glm::vec3 clear{0.f, 0.f, 1.f}, half{0.5f, 0.5f, 0.5f};
  const Case cases[] = {
      {broken, glm::vec4(1.f), nullptr, clear, clear},
      {glassy, {0.5f, 0.5f, 0.f, 0.5f}, nullptr, half, half},
      {opaque, {1.f, 1.f, 1.f, 1.f}, &farDraw, {1, 1, 1}, {0, 0.91f, 0}}};  // the far square lit
  r.SetClearColor({0, 0, 1, 1});
  for (const Case& c : cases) {
    r.SetFrameSource([&](gfx::FrameContext& f) {
      Rect(f.Canvas(), {-540, -960}, {540, 960}, {1, 0, 0, 1});
      f.Meshes(gfx::Camera::Orthographic({2.f, 2.f}), std::span(&nearDraw, 1));
    });
    r.Draw(kScreen);
    r.SetFrameSource([&](gfx::FrameContext& f) {
      f.Grid(c.shader, {4, 4}, 0, 0, c.color);
      if (c.mesh) f.Meshes(gfx::Camera::Orthographic({2.f, 2.f}), std::span(c.mesh, 1));
    });
    r.Draw(kScreen);
    Picture pic;
    pic.rgba = r.ReadPixels(pic.size);
    for (auto [at, want] :
         {std::pair{glm::vec2(-500, 900), c.corner}, std::pair{glm::vec2(0, 0), c.middle}}) {
      glm::vec3 got = pic.At(at);
      EXPECT_LT(glm::compMax(glm::abs(got - want)), 0.03f)
          << c.shader << " at " << at.x << "," << at.y << ": " << got.r << " " << got.g << " " << got.b;
    }
  }
  r.SetFrameSource({});
}

// A frame equal to the last one is not drawn again; anything that can change
// its picture draws it. A capture still shows it when the screen lost it.
TEST_F(RendererPicture, AnUnchangedFrameIsNotDrawnAgainYetACaptureShowsIt) {
  gfx::Renderer& r = gfx::Renderer::Get();
  gfx::TextureStore& store = gfx::TextureStore::Get();
  gfx::TextureId grey = store.AddImage({4, 4}, gfx::PixelFormat::Rgba8, false);
  std::fill(store.Find(grey)->pixels.begin(), store.Find(grey)->pixels.end(), uint8_t{255});
  gfx::TargetId target = r.CreateTarget({16, 16}, gfx::TargetFormat::Rgba8);
  gfx::PassShaderId tinted =
      r.CreatePassShader("void main() { o_Color = vec4(fract(u_Time), 0.0, 0.0, 1.0); }");
  glm::vec4 color{0, 1, 0, 1};
  bool intoTarget = false, timed = false;
  Clock::Get().SetVirtual(true);
  r.SetClearColor(kBackdrop);
  r.SetFrameSource([&](gfx::FrameContext& f) {
    if (intoTarget) f.Clear(target, {1, 0, 0, 1});
    if (timed) f.FullScreen(tinted, 0, 0);
    Rect(f.Canvas(), {-400, -400}, {400, 400}, color, grey);
  });
  auto drawn = [&] { return r.Draw(kScreen).drawn; };
  ASSERT_TRUE(drawn());
  gfx::FrameStats kept = r.Draw(kScreen);
  EXPECT_FALSE(kept.drawn);
  EXPECT_EQ(kept.drawCalls, 0);

  // The screen loses its picture (as a swap may); a capture draws the kept frame again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Picture pic;
  pic.rgba = r.ReadPixels(pic.size);
  EXPECT_GT(pic.At({0, 0}).g, 0.9f);
  EXPECT_NEAR(pic.At({-500, 0}).b, kBackdrop.b, 0.02f);

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a vertex colour",
       [&] {
         color = {0, 0, 1, 1};
       }},
      {"a texture's pixels", [&] { store.Touch(grey); }},
      {"the clear colour",
       [&] {
         r.SetClearColor({0.3f, 0.2f, 0.1f, 1});
       }},
      {"the window's picture lost", [&] { r.Invalidate(); }},
      {"a full-screen pass added", [&] { timed = true; }},
      {"the game time its shader sees", [&] { Clock::Get().AdvanceFrame(0.25); }},
  };
  for (const Change& c : changes) {
    c.make();
    EXPECT_TRUE(drawn()) << c.what;
    EXPECT_FALSE(drawn()) << c.what << ", then nothing";
  }
  intoTarget = true;
  EXPECT_TRUE(drawn());
  EXPECT_TRUE(drawn()) << "a frame that renders into a target is always drawn";

  r.SetFrameSource({});
  Clock::Get().SetVirtual(false);
}

// A frame that differs from the picture on the screen by less than any pixel
// can show (corners by under an eighth of a pixel, colours by under a step of
// 8-bit colour) is not drawn; the difference counts from the picture shown,
// so slow drifts are drawn once they add up, and the picture never strays
// further than that from the frame built.
TEST_F(RendererPicture, AChangeNoPixelCanShowIsNotDrawn) {
  gfx::Renderer& r = gfx::Renderer::Get();
  glm::vec2 offset{0.f};
  glm::vec4 color{0, 1, 0, 1};
  r.SetClearColor(kBackdrop);
  r.SetFrameSource([&](gfx::FrameContext& f) {
    Rect(f.Canvas(), glm::vec2(-100) + offset, glm::vec2(100) + offset, color);
  });
  ASSERT_TRUE(r.Draw(kScreen).drawn);
  // Two canvas units a pixel: an eighth of a pixel is a quarter of a unit.
  struct Step {
    const char* what;
    float dx;
    float green;
    bool drawn;
  };
  const Step steps[] = {
      {"a twentieth of a pixel", 0.1f, 1.f, false},
      {"a tenth of a pixel from the picture shown", 0.2f, 1.f, false},
      {"three twentieths from it", 0.3f, 1.f, true},
      {"a twentieth from the new picture", 0.4f, 1.f, false},
      {"half a step of colour", 0.4f, 1.f - 0.5f / 255.f, false},
      {"two steps of colour", 0.4f, 1.f - 2.f / 255.f, true},
      {"a whole pixel", 2.4f, 1.f - 2.f / 255.f, true},
  };
  for (const Step& s : steps) {
    offset.x = s.dx;
    color.g = s.green;
    EXPECT_EQ(r.Draw(kScreen).drawn, s.drawn) << s.what;
  }
  Picture pic;
  pic.rgba = r.ReadPixels(pic.size);
  EXPECT_GT(pic.At({101.f, 0}).g, 0.9f) << "the quad moved a pixel right";
  EXPECT_NEAR(pic.At({-99.5f, 0}).b, kBackdrop.b, 0.02f);
  r.SetFrameSource({});
}

// A frame drawn because one thing changed enough to show redraws that thing
// alone: another that moved too little to show stays as it is on the screen
// until its own change adds up, and the picture is then the one of drawing
// whole what is shown.
TEST_F(RendererPicture, AChangeTooSmallToShowWaitsWhileAnotherIsDrawn) {
  gfx::Renderer& r = gfx::Renderer::Get();
  // A drop that creeps right and a glow whose colour steps, far apart.
  const glm::vec2 dropLo{-400, -400}, glowLo{300, 300};
  float dropX = 0.f, glowRed = 0.5f;
  r.SetClearColor(kBackdrop);
  r.SetFrameSource([&](gfx::FrameContext& f) {
    Rect(f.Canvas(), dropLo + glm::vec2(dropX, 0), dropLo + glm::vec2(dropX + 50, 50), {0, 1, 0, 1});
    Rect(f.Canvas(), glowLo, glowLo + glm::vec2(100), {glowRed, 0.5f, 0, 0.6f});
  });
  // Two canvas units a pixel: an eighth of a pixel is a quarter of a unit.
  struct Step {
    const char* what;
    float dropX, glowRed;    // the frame built
    bool drop, glow;         // which of them is redrawn
    float shownX, shownRed;  // what the screen then shows
  };
  const float step = 2.f / 255.f;
  const Step steps[] = {
      {"the glow steps, the drop creeps a tenth of a pixel", 0.2f, 0.5f + step, false, true, 0.f,
       0.5f + step},
      {"the drop's creep adds up to a fifth", 0.4f, 0.5f + step, true, false, 0.4f, 0.5f + step},
      {"both change", 1.4f, 0.5f + 2 * step, true, true, 1.4f, 0.5f + 2 * step},
      {"the glow steps again, the drop a tenth", 1.6f, 0.5f + 3 * step, false, true, 1.4f, 0.5f + 3 * step},
  };
  glm::ivec2 size;
  std::vector<std::vector<uint8_t>> shown;
  for (const Step& s : steps) {
    dropX = s.shownX, glowRed = s.shownRed;
    r.Invalidate();
    r.Draw(kScreen);
    shown.push_back(r.ReadPixels(size));
  }
  dropX = 0.f, glowRed = 0.5f;
  r.Invalidate();
  ASSERT_TRUE(r.Draw(kScreen).drawn);
  auto redrawn = [&](glm::vec2 lo, glm::vec2 hi) {
    glm::ivec2 a = Px({lo.x, hi.y}), b = Px({hi.x, lo.y});  // top left, bottom right (rows down)
    glm::ivec2 pxLo{a.x, kScreen.y - b.y}, pxHi{b.x, kScreen.y - a.y};
    return std::ranges::any_of(r.RedrawnPlaces(), [&](const glm::ivec4& p) {
      return p.x < pxHi.x && pxLo.x < p.x + p.z && p.y < pxHi.y && pxLo.y < p.y + p.w;
    });
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    dropX = s.dropX, glowRed = s.glowRed;
    gfx::FrameStats stats = r.Draw(kScreen);
    ASSERT_TRUE(stats.drawn) << s.what;
    ASSERT_LT(stats.redrawnPx, int64_t{kScreen.x} * kScreen.y) << s.what;
    EXPECT_EQ(redrawn(dropLo, dropLo + glm::vec2(52, 50)), s.drop) << s.what;
    EXPECT_EQ(redrawn(glowLo, glowLo + glm::vec2(100)), s.glow) << s.what;
    std::vector<uint8_t> now = r.ReadPixels(size);
    int most = 0;
    for (size_t k = 0; k < now.size(); ++k) most = std::max(most, std::abs(now[k] - shown[i][k]));
    EXPECT_LE(most, 2) << s.what << ": not the picture of what is shown, drawn whole";
  }
  r.SetFrameSource({});
}

// Changes that lie near, whose places overlap on the screen, are redrawn as
// one place rather than cut into slivers round their overlap, when that adds
// few pixels; far ones stay apart. The picture is the one drawn whole.
TEST_F(RendererPicture, NearChangesAreRedrawnAsOnePlace) {
  gfx::Renderer& r = gfx::Renderer::Get();
  struct Case {
    const char* what;
    glm::vec2 second;  // where the second marker starts; the first is at the origin
    size_t places;
  };
  const Case cases[] = {{"side by side, a pixel apart", {42, 0}, 1},
                        {"offset by a quarter of their height", {42, 10}, 1},
                        {"far apart", {400, 400}, 2}};
  glm::vec4 color{1, 0, 0, 0.5f};
  glm::vec2 second{0};
  r.SetClearColor(kBackdrop);
  r.SetFrameSource([&](gfx::FrameContext& f) {
    Rect(f.Canvas(), {-500, -500}, {500, 500}, {0, 0.4f, 0.2f, 1});
    Rect(f.Canvas(), {0, 0}, {40, 40}, color);
    Rect(f.Canvas(), second, second + glm::vec2(40), color);
  });
  for (const Case& c : cases) {
    second = c.second;
    color.g = 0.f;
    gfx::FrameStats stats = DrawChanged(r, [&] { color.g = 0.5f; });
    ASSERT_TRUE(stats.drawn) << c.what;
    EXPECT_EQ(r.RedrawnPlaces().size(), c.places) << c.what;
    EXPECT_LE(stats.redrawnPx, 2 * 24 * 24 + 256) << c.what;
    EXPECT_LE(AwayFromWhole(r), 2) << c.what << ": not the picture drawn whole";
  }
  r.SetFrameSource({});
}

// A changed place that an opaque quad (a level's backdrop) covers whole is not
// cleared first: nothing of the clear colour could show there. One that it
// covers only in part is, and the clear colour shows round the backdrop.
TEST_F(RendererPicture, APlaceUnderAnOpaqueBackdropIsNotClearedFirst) {
  gfx::Renderer& r = gfx::Renderer::Get();
  struct Case {
    const char* what;
    glm::vec2 backdropLo, backdropHi;
    int quads;  // drawn in the changed frame: the clear's, the backdrop's part and the marker's
  };
  const Case cases[] = {{"the backdrop covers the screen", {-540, -960}, {540, 960}, 2},
                        {"the marker lies half off the backdrop", {-540, -960}, {20, 960}, 3}};
  glm::vec4 color{1, 0, 0, 0.5f};
  Case now = cases[0];
  r.SetClearColor(kBackdrop);
  r.SetFrameSource([&](gfx::FrameContext& f) {
    Rect(f.Canvas(), now.backdropLo, now.backdropHi, {0, 0.4f, 0.2f, 1});
    Rect(f.Canvas(), {0, 0}, {40, 40}, color);
  });
  for (const Case& c : cases) {
    now = c;
    color.g = 0.f;
    gfx::FrameStats stats = DrawChanged(r, [&] { color.g = 0.5f; });
    ASSERT_TRUE(stats.drawn) << c.what;
    ASSERT_EQ(r.RedrawnPlaces().size(), 1u) << c.what;
    EXPECT_EQ(stats.quads, c.quads) << c.what;
    EXPECT_LE(AwayFromWhole(r), 2) << c.what << ": not the picture drawn whole";
  }
  r.SetFrameSource({});
}

// A triangle over changed places side by side, whose parts in them share a
// whole edge, is drawn as one part over both.
TEST_F(RendererPicture, APartOverPlacesSideBySideIsDrawnWhole) {
  gfx::Renderer& r = gfx::Renderer::Get();
  glm::vec4 color{1, 0, 0, 0.5f};
  r.SetClearColor(kBackdrop);
  // A square and a bar half a pixel right of it, reaching too far for their
  // places to join: the bar's place is what lies right of the square's.
  r.SetFrameSource([&](gfx::FrameContext& f) {
    Rect(f.Canvas(), {-540, -960}, {540, 960}, {0, 0.4f, 0.2f, 1});
    Rect(f.Canvas(), {0, 0}, {200, 200}, color);
    Rect(f.Canvas(), {201, 80}, {600, 120}, color * glm::vec4(1, 1, 0.5f, 1));
  });
  color.g = 0.f;
  gfx::FrameStats stats = DrawChanged(r, [&] { color.g = 0.5f; });
  ASSERT_TRUE(stats.drawn);
  ASSERT_EQ(r.RedrawnPlaces().size(), 2u);
  // The backdrop in each place, the square, and the bar across both as one.
  EXPECT_EQ(stats.quads, 4);
  EXPECT_LE(AwayFromWhole(r), 2) << "not the picture drawn whole";
  r.SetFrameSource({});
}

// Over a texture with clear texels, quads at full alpha and faded ones blend
// alike, so a changed place draws them in one call.
TEST_F(RendererPicture, FadedAndFullQuadsOverClearTexelsShareADrawCall) {
  gfx::Renderer& r = gfx::Renderer::Get();
  gfx::TextureStore& store = gfx::TextureStore::Get();
  gfx::TextureId glass = store.AddImage({4, 4}, gfx::PixelFormat::Rgba8, false);
  std::vector<uint8_t>& texels = store.Find(glass)->pixels;
  for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint8_t>(i % 4 == 3 ? 128 : 200);
  float fade = 0.5f;
  r.SetClearColor(kBackdrop);
  r.SetFrameSource([&](gfx::FrameContext& f) {
    Rect(f.Canvas(), {-540, -960}, {540, 960}, {0, 0.4f, 0.2f, 1});
    // Two quads of the glass, apart in the list (a marker far off between
    // them), the faded one over the other.
    Rect(f.Canvas(), {0, 0}, {30, 30}, glm::vec4(1), glass);
    Rect(f.Canvas(), {-400, 600}, {-380, 620}, glm::vec4(1));
    Rect(f.Canvas(), {20, 0}, {50, 30}, {1, 1, 1, fade}, glass);
  });
  gfx::FrameStats stats = DrawChanged(r, [&] { fade = 0.7f; });
  ASSERT_TRUE(stats.drawn);
  ASSERT_LT(stats.redrawnPx, int64_t{kScreen.x} * kScreen.y);
  EXPECT_EQ(stats.drawCalls, 2);  // the backdrop, and the two quads of the glass
  EXPECT_LE(AwayFromWhole(r), 2) << "not the picture drawn whole";
  r.SetFrameSource({});
}

// A frame that changed in a few small places redraws only those, over the
// screen's last picture or over a kept copy of it, and shows the very picture
// that drawing it whole gives: the old place of what moved or faded out is
// painted again, blended parts are not blended twice, and clips, full-screen
// passes and meshes under a changed place still show, and what an opaque
// part drawn over a change hides is not redrawn, though the opaque part
// itself is when it changes. Anything more than corners and colours changing
// draws the whole frame.
TEST_F(RendererPicture, AFrameThatChangedInFewPlacesRedrawsOnlyThem) {
  gfx::Renderer& r = gfx::Renderer::Get();
  gfx::TextureId paper = PaperTexture();
  gfx::MeshId square = UnitSquare();
  struct Scene {
    glm::vec2 a{-300, 300}, b{300, -300}, c{0, -700}, over{300, 300};
    glm::vec4 aColor{1, 0, 0, 0.6f}, bColor{0, 0, 1, 1}, underColor{0, 1, 1, 1};
    glm::vec4 panelColor{0.2f, 0.3f, 0.9f, 1}, pairColor{1, 1, 1, 0.4f};
    float meshX = 0.f;
    glm::vec4 backdrop{1.f};
  } scene;
  const gfx::Clip strip{{-200, -760}, {200, -640}};
  const gfx::TextStyle outlined{.softness = 0.f, .outlineColor = {0, 0, 0, 1}, .outlineWidth = 0.2f};
  // With a full-screen pass and a mesh each place is drawn on its own;
  // without them, all places go in one draw call a run.
  bool world = true;
  Clock::Get().SetVirtual(true);
  r.SetClearColor(kBackdrop);
  r.SetFrameSource([&](gfx::FrameContext& f) {
    if (world) f.FullScreen(0, paper, 0, glm::vec4(0.5f));  // half over the clear colour
    // A backdrop shaded from corner to corner, which is cut as triangles.
    glm::vec4 shade = scene.backdrop * glm::vec4(1, 1, 1, 0.5f);
    Vertex backdrop[4] = {{{-500, -900}, {0, 0}, shade},
                          {{500, -900}, {1, 0}, shade * glm::vec4(0.5f, 1, 1, 1)},
                          {{500, 900}, {1, 1}, shade * glm::vec4(1, 0.5f, 1, 1.5f)},
                          {{-500, 900}, {0, 1}, shade * glm::vec4(1, 1, 0.5f, 1)}};
    f.Canvas().Quad(backdrop, paper, {});
    gfx::MeshDraw m{square,
                    0,
                    glm::scale(glm::translate(glm::mat4(1.f), {scene.meshX, 0.f, 0.f}), glm::vec3(0.1f)),
                    {1, 1, 0, 1}};
    if (world) f.Meshes(gfx::Camera::Orthographic({2.f, 2.f * 960.f / 540.f}), std::span(&m, 1));
    Rect(f.Canvas(), {-420, 180}, {-180, 420}, {0, 1, 0, 0.5f});  // a glassy panel under the first marker
    TextLine(f.Canvas(), "Lumbrel", {-410, 300}, 60.f, {1, 1, 1, 1}, outlined);
    // Two glassy markers half a pixel apart: their places stay apart but touch pixels.
    Rect(f.Canvas(), {-400, 200}, {-350, 250}, scene.pairColor);
    Rect(f.Canvas(), {-349, 200}, {-300, 250}, scene.pairColor * glm::vec4(1, 0.5f, 0.5f, 1));
    Rect(f.Canvas(), scene.a, scene.a + glm::vec2(61.3f), scene.aColor);
    Rect(f.Canvas(), scene.b, scene.b + glm::vec2(40.f), scene.bColor, paper);
    Rect(f.Canvas(), scene.c, scene.c + glm::vec2(80.f), {1, 0, 1, 0.8f}, 0, {0, 0}, {1, 1}, strip);
    Rect(f.Canvas(), {-40, -40}, {40, 40}, {1, 1, 1, 0.5f});  // over the mesh
    // A marker mostly under an opaque panel, which says so, and one over it.
    Rect(f.Canvas(), {200, 200}, {300, 300}, scene.underColor, paper);
    auto panel = static_cast<uint32_t>(f.Canvas().Indices().size());
    Rect(f.Canvas(), {230, 190}, {400, 400}, scene.panelColor);
    f.Canvas().Covered({230, 190}, {400, 400}, panel);
    Rect(f.Canvas(), scene.over, scene.over + glm::vec2(40.f), {1, 1, 0, 0.7f});
  });
  const int64_t whole = int64_t{kScreen.x} * kScreen.y;
  struct Step {
    const char* what;
    std::function<void()> make;
    bool few;              // only the changed places are redrawn
    int64_t mostPx = 0;    // at most so many pixels (0: a twentieth of the screen)
    bool ofWorld = false;  // it changes the world's passes
  };
  const Step steps[] = {
      {"a marker moves by a fraction of a pixel", [&] { scene.a.y += 0.7f; }, true},
      {"a marker bobs over a glassy panel", [&] { scene.a.y += 7.3f; }, true},
      {"two markers far apart change", [&] { scene.aColor.g = 0.5f, scene.b += glm::vec2(9.f, -4.f); }, true},
      {"a marker fades out", [&] { scene.bColor.a = 0.f; }, true},
      {"two glassy markers half a pixel apart change", [&] { scene.pairColor.a = 0.7f; }, true},
      {"it comes back elsewhere",
       [&] {
         scene.bColor.a = 1.f, scene.b = {-300, -500};
       },
       true},
      {"a marker moves partly out of its clip", [&] { scene.c.x += 170.f; }, true},
      {"a marker moves over the mesh",
       [&] {
         scene.a = {-20, -20};
       },
       true},
      {"a marker under an opaque panel changes: only its part out of it is redrawn",
       [&] {
         scene.underColor = {1, 0, 0, 1};
       },
       true, 20 * 54},
      {"a marker over the opaque panel moves", [&] { scene.over.y += 5.f; }, true},
      {"the opaque panel itself changes colour",
       [&] {
         scene.panelColor = {0.9f, 0.3f, 0.2f, 1};
       },
       true},
      {"the mesh moves", [&] { scene.meshX = 0.3f; }, false, 0, true},
      {"most of the screen changes",
       [&] {
         scene.backdrop = {0.5f, 1, 1, 1};
       },
       false},
  };
  // Cutting a triangle to a place moves its edges and attributes by a
  // rounding, which may move a channel by a step or two.
  auto differ = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int most = a.size() == b.size() ? 0 : 255;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
    return most;
  };
  for (bool screenKept : {true, false})
    for (bool withWorld : {true, false}) {
      SCOPED_TRACE(screenKept ? "the screen keeps its picture" : "a kept copy goes to the screen");
      SCOPED_TRACE(withWorld ? "each place on its own" : "all places in one go");
      r.SetScreenKept(screenKept);
      world = withWorld;
      // Every step drawn whole first, for the pictures to hold the changed frames to.
      scene = {};
      std::vector<std::vector<uint8_t>> wholePictures;
      std::vector<int> wholeCalls;
      glm::ivec2 size;
      for (const Step& step : steps) {
        step.make();
        r.Invalidate();
        gfx::FrameStats stats = r.Draw(kScreen);
        EXPECT_EQ(stats.redrawnPx, whole);
        wholePictures.push_back(r.ReadPixels(size));
        wholeCalls.push_back(stats.drawCalls);
      }
      scene = {};
      r.Invalidate();
      r.Draw(kScreen);
      for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].make();
        if (steps[i].ofWorld && !world) continue;
        gfx::FrameStats stats = r.Draw(kScreen);
        ASSERT_TRUE(stats.drawn) << steps[i].what;
        // Without a kept screen the first changed frame after a whole one fills the copy.
        bool few = steps[i].few && (screenKept || i > 0);
        if (few)
          EXPECT_LE(stats.redrawnPx, steps[i].mostPx ? steps[i].mostPx : whole / 20) << steps[i].what;
        else
          EXPECT_EQ(stats.redrawnPx, whole) << steps[i].what;
        // In one go, every place takes the draw calls of one frame drawn whole,
        // and one for the clear (a copy to the screen one more).
        if (few && !world) EXPECT_LE(stats.drawCalls, wholeCalls[i] + 2) << steps[i].what;
        // The places redrawn on the screen are all that a window need show again.
        int64_t shownPx = 0;
        for (const glm::ivec4& p : r.RedrawnPlaces()) shownPx += int64_t{p.z} * p.w;
        EXPECT_EQ(shownPx, screenKept && stats.redrawnPx < whole ? stats.redrawnPx : 0) << steps[i].what;
        EXPECT_LE(differ(r.ReadPixels(size), wholePictures[i]), world ? 0 : 2)
            << steps[i].what << ": not the picture drawn whole";
      }
    }
  world = true;
  r.SetScreenKept(true);
  r.SetFrameSource({});
  Clock::Get().SetVirtual(false);
}

// Over passes that change every frame (moving water: rendering into a target,
// or a full-screen pass whose time moves), the last canvas pass, the interface, is kept in a layer of its
// own: not drawn again while it stays the same, redrawn only where it changed, and drawn straight while it
// changes as a whole. Composed over the screen, it gives the picture of drawing it straight within rounding,
// through every blend the canvas uses (over a half-transparent panel, opaque art, added glow, outlined text,
// clips, opaque covers), composed only over the cells it covers, joined into tall rectangles; the water under
// a dialog's opaque plate is not drawn.
TEST_F(RendererPicture, TheInterfaceOverMovingWaterIsKeptInALayer) {
  gfx::Renderer& r = gfx::Renderer::Get();
  gfx::TextureStore& store = gfx::TextureStore::Get();
  gfx::TextureId paper = PaperTexture();
  gfx::TargetId water = r.CreateTarget({16, 16}, gfx::TargetFormat::Rgba8);
  gfx::MeshId square = UnitSquare();
  gfx::PassShaderId swell = r.CreatePassShader(
      "void main() { o_Color = vec4(texture(u_Source, v_Uv).rgb * (0.6 + 0.4 * fract(u_Time)), 1.0); }");
  struct Scene {
    glm::vec4 water{0.1f, 0.5f, 0.7f, 1};
    glm::vec2 marker{-300, 300};
    glm::vec4 glow{1, 0.6f, 0.2f, 0.5f}, under{0, 1, 1, 1};
    float dim = 0.f;  // a dialog's dim over everything, when above 0
    bool glowing = true;
    bool writes = true, flowing = true;
  } scene;
  const gfx::TextStyle outlined{.softness = 0.f, .outlineColor = {0, 0, 0, 1}, .outlineWidth = 0.2f};
  const gfx::Clip strip{{-200, -760}, {200, -640}};
  Clock::Get().SetVirtual(true);
  r.SetClearColor(kBackdrop);
  r.SetFrameSource([&](gfx::FrameContext& f) {
    if (scene.writes) f.Clear(water, scene.water);
    if (scene.flowing) f.FullScreen(swell, r.TargetTexture(water), 0);
    // A fish, half under the dialog's plate when there is one.
    gfx::MeshDraw fish{square,
                       paper,
                       glm::scale(glm::translate(glm::mat4(1.f), {-0.9f, -0.3f, 0.f}), glm::vec3(0.4f)),
                       {1, 0.8f, 0.2f, 1}};
    if (scene.flowing) f.Meshes(gfx::Camera::Orthographic({2.f, 2.f * 960.f / 540.f}), std::span(&fish, 1));
    gfx::DrawList& ui = f.Canvas();
    Rect(ui, {-420, 180}, {-180, 420}, {0, 1, 0, 0.5f}, paper);  // a glassy panel
    Rect(ui, scene.marker, scene.marker + glm::vec2(61.3f), {1, 0, 0, 0.6f});
    Rect(ui, {100, 500}, {400, 800}, glm::vec4(1.f), paper);  // opaque art, drawn without blending
    Vertex glow[4] = {{{-450, 100}, {0, 0}, scene.glow},
                      {{-150, 100}, {1, 0}, scene.glow},
                      {{-150, 250}, {1, 1}, scene.glow},
                      {{-450, 250}, {0, 1}, scene.glow}};
    if (scene.glowing)
      ui.Quad(glow, 0, {}, gfx::Blend::Additive);  // half over the panel, half over the water
    TextLine(ui, "Lumbrel 40", {-480, -300}, 100.f, {1, 1, 1, 1}, outlined);
    Rect(ui, {-100, -800}, {100, -600}, {1, 0, 1, 0.8f}, 0, {0, 0}, {1, 1}, strip);
    Rect(ui, {200, 200}, {300, 300}, scene.under, paper);  // mostly under an opaque cover
    auto cover = static_cast<uint32_t>(ui.Indices().size());
    Rect(ui, {230, 190}, {400, 400}, {0.2f, 0.3f, 0.9f, 1});
    ui.Covered({230, 190}, {400, 400}, cover);
    if (scene.dim > 0.f) {
      Rect(ui, {-540, -960}, {540, 960}, {0, 0, 0, scene.dim});
      // Its opaque plate, with a glassy mark on it.
      auto plate = static_cast<uint32_t>(ui.Indices().size());
      Rect(ui, {-300, -200}, {300, 200}, {1, 0.9f, 0.8f, 1});
      ui.Covered({-300, -200}, {300, 200}, plate);
      Rect(ui, {-100, -50}, {100, 50}, {0, 0, 1, 0.5f}, paper);
    }
  });
  const int64_t whole = int64_t{kScreen.x} * kScreen.y;
  // What the layer must draw: nothing, a few places, all of it, or none
  // since the pass is drawn straight.
  enum class Layer { Untouched, Places, Whole, Straight };
  struct Step {
    const char* what;
    std::function<void()> make;
    Layer layer;
  };
  const Step steps[] = {
      {"a new interface is drawn straight", [] {}, Layer::Straight},
      {"it comes to rest: drawn whole into the layer", [] {}, Layer::Whole},
      {"only the water moves", [] {}, Layer::Untouched},
      {"a marker moves over the glassy panel", [&] { scene.marker.y += 7.3f; }, Layer::Places},
      {"the glow pulses", [&] { scene.glow.a = 0.9f; }, Layer::Places},
      {"a marker under an opaque cover changes",
       [&] {
         scene.under = {1, 0, 0, 1};
       },
       Layer::Places},
      {"a texture's pixels change", [&] { store.Touch(paper); }, Layer::Whole},
      {"a dialog opens with its dim", [&] { scene.dim = 0.6f; }, Layer::Straight},
      {"the dialog rests, but dims the glow, which the screen clipped at white: straight", [] {},
       Layer::Straight},
      {"the glow ends", [&] { scene.glowing = false; }, Layer::Straight},
      {"the dialog rests", [] {}, Layer::Whole},
      {"the water moves under the dialog", [] {}, Layer::Untouched},
      {"the dim fades over the whole screen", [&] { scene.dim = 0.3f; }, Layer::Straight},
      {"the dialog closes", [&] { scene.dim = 0.f; }, Layer::Straight},
      {"a marker moves as the interface comes to rest", [&] { scene.marker.x += 40.f; }, Layer::Whole},
  };
  // How the water moves: its target drawn each frame, or its pass's time.
  for (bool byTime : {false, true}) {
    SCOPED_TRACE(byTime ? "the water's time moves" : "the water's target is drawn");
    scene = {};
    scene.writes = !byTime;
    auto straight = [&](std::vector<uint8_t>& out) {
      // The same picture with the water left as it is: drawn whole, straight.
      scene.writes = false;
      r.Invalidate();
      gfx::FrameStats stats = r.Draw(kScreen);
      EXPECT_EQ(stats.layerPx, 0);
      glm::ivec2 size;
      out = r.ReadPixels(size);
      scene.writes = !byTime;
    };
    std::vector<uint8_t> layered, reference;
    for (size_t i = 0; i < std::size(steps); ++i) {
      const Step& step = steps[i];
      SCOPED_TRACE(step.what);
      step.make();
      scene.water = glm::vec4(0.1f + 0.05f * float(i), 0.5f, 0.7f - 0.03f * float(i), 1.f);
      if (byTime) Clock::Get().AdvanceFrame(0.1);
      gfx::FrameStats stats = r.Draw(kScreen);
      ASSERT_TRUE(stats.drawn);
      switch (step.layer) {
        case Layer::Untouched:
          EXPECT_EQ(stats.layerPx, 0);
          // The water's pass, the fish and the layer's; under the dialog the
          // water and the fish round its opaque plate, in four strips each,
          // since the layer hides them there.
          EXPECT_EQ(stats.drawCalls, scene.dim > 0.f ? 9 : 3);
          // The layer's cells join into rectangles as tall as the shapes
          // over them: the dim's cover the screen in one.
          EXPECT_LE(stats.quads, scene.dim > 0.f ? 1 : 16);
          break;
        case Layer::Places:
          EXPECT_GT(stats.layerPx, 0);
          EXPECT_LE(stats.layerPx, whole / 20);
          EXPECT_GT(stats.drawCalls, 3);
          break;
        case Layer::Whole:
          EXPECT_EQ(stats.layerPx, whole);
          break;
        case Layer::Straight:
          EXPECT_EQ(stats.layerPx, 0);
          break;
      }
      glm::ivec2 size;
      layered = r.ReadPixels(size);
      straight(reference);
      ASSERT_EQ(layered.size(), reference.size());
      int most = 0;
      for (size_t p = 0; p < layered.size(); ++p)
        most = std::max(most, std::abs(int(layered[p]) - int(reference[p])));
      EXPECT_LE(most, 2) << "not the picture drawn straight";
      // It is composed only over the cells its triangles meet: without the dim,
      // under a third of the screen.
      if (step.layer != Layer::Straight) {
        EXPECT_GT(stats.composedPx, 0);
        EXPECT_LE(stats.composedPx, scene.dim > 0.f ? whole : whole / 3);
      }
    }
  }
  // Frames without moving water (a level) leave the layer unused; after a
  // while it lets go of its pixels, and is drawn afresh on coming back.
  scene.writes = scene.flowing = false;
  for (int i = 0; i < 3; ++i) {
    Clock::Get().AdvanceFrame(3.0);
    r.Invalidate();
    EXPECT_EQ(r.Draw(kScreen).composedPx, 0);
  }
  scene.writes = scene.flowing = true;
  EXPECT_EQ(r.Draw(kScreen).composedPx, 0) << "its last picture is gone";
  EXPECT_EQ(r.Draw(kScreen).layerPx, whole);
  r.SetFrameSource({});
  Clock::Get().SetVirtual(false);
}

// What is kept as shown goes by whole pieces: a quad, or a mesh of triangles
// joined by shared corners, takes its new corners when any one of them moved
// too far, and keeps every shown one otherwise.
TEST(KeepUnseen, GoesByWholePieces) {
  // Three pieces: a quad, a mesh of two quads sharing an edge, a lone quad.
  auto build = [](gfx::DrawList& list, const std::array<glm::vec2, 10>& moves) {
    list.Clear();
    auto at = [&](int i, glm::vec2 p) {
      return Vertex{p + moves[static_cast<size_t>(i)], {0, 0}, glm::vec4(1)};
    };
    Vertex q[4] = {at(0, {0, 0}), at(1, {10, 0}), at(2, {10, 10}), at(3, {0, 10})};
    list.Quad(q, 0, {});
    std::vector<Vertex> strip = {at(4, {20, 0}),  at(5, {30, 0}),  at(6, {40, 0}),
                                 at(7, {20, 10}), at(8, {30, 10}), at(9, {40, 10})};
    list.Mesh(strip, {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4}, 0, {});
  };
  struct Case {
    const char* what;
    int far;  // the corner that moved too far, or -1
    bool quadNew, meshNew;
  };
  const Case cases[] = {{"nothing moved too far", -1, false, false},
                        {"one corner of the quad", 2, true, false},
                        {"the mesh's far corner", 6, false, true},
                        {"the mesh's first corner", 4, false, true}};
  for (const Case& c : cases) {
    std::array<glm::vec2, 10> small;
    small.fill({0.1f, -0.1f});
    if (c.far >= 0) small[static_cast<size_t>(c.far)] = {1.f, 0.f};
    gfx::DrawList shown, now;
    build(shown, {});
    build(now, small);
    now.KeepUnseen(shown, 0.25f, 1e-5f, 1.f / 255.f);
    for (size_t v = 0; v < now.Vertices().size(); ++v) {
      bool isNew = v < 4 ? c.quadNew : c.meshNew;
      glm::vec2 want = shown.Vertices()[v].pos + (isNew ? small[v] : glm::vec2(0));
      EXPECT_EQ(now.Vertices()[v].pos, want) << c.what << ", corner " << v;
    }
  }
}

// The pieces follow each list's own triangles: the same corners joined
// otherwise from one frame to the next are other pieces.
TEST(KeepUnseen, PiecesFollowTheTriangles) {
  // Every corner moved a little, corner 0 by `firstMove`.
  auto build = [](gfx::DrawList& list, bool joined, float small, glm::vec2 firstMove) {
    list.Clear();
    std::vector<Vertex> v;
    for (int i = 0; i < 8; ++i)
      v.push_back({glm::vec2(10.f * static_cast<float>(i % 4), 10.f * static_cast<float>(i / 4)) +
                       glm::vec2(small) + (i == 0 ? firstMove : glm::vec2(0.f)),
                   {0, 0},
                   glm::vec4(1)});
    std::vector<uint32_t> apart = {0, 1, 4, 1, 5, 4, 2, 3, 6, 3, 7, 6};
    std::vector<uint32_t> chain = {0, 1, 4, 1, 5, 4, 1, 2, 5, 2, 6, 5, 2, 3, 6, 3, 7, 6};
    list.Mesh(v, joined ? chain : apart, 0, {});
  };
  for (bool joined : {false, true, false}) {
    gfx::DrawList shown, now;
    build(shown, joined, 0.f, {});
    build(now, joined, 0.1f, {1.f, 0.f});
    now.KeepUnseen(shown, 0.25f, 1e-5f, 1.f / 255.f);
    // Corner 0 moved too far: its piece takes the new corners, and the far
    // corners are of its piece only when the triangles join them.
    EXPECT_EQ(now.Vertices()[5].pos, glm::vec2(10.1f, 10.1f)) << joined;
    EXPECT_EQ(now.Vertices()[3].pos, joined ? glm::vec2(30.1f, 0.1f) : glm::vec2(30.f, 0.f)) << joined;
  }
}

// The parts of a triangle's area that the covers drawn after it leave shown.
// A cover worth too little to cut by (a sliver across the area) may leave the
// area whole; one that hides it whole, or leaves one part, always cuts.
TEST(Uncovered, LeavesWhatLaterCoversDoNotHide) {
  const gfx::CanvasRect area{{0, 0}, {100, 100}};
  struct Case {
    const char* what;
    gfx::Cover cover;
    float worthCutting;
    size_t parts;
    float shownArea;
  };
  const Case cases[] = {
      {"a cover drawn before the triangle", {0, {-10, -10}, {110, 110}}, 0.f, 1, 10000.f},
      {"a cover over the whole area", {9, {-10, -10}, {110, 110}}, 1e9f, 0, 0.f},
      {"a cover over its lower half", {9, {-10, -10}, {110, 50}}, 1e9f, 1, 5000.f},
      {"a sliver across it, cut", {9, {-10, 45}, {110, 47}}, 0.f, 2, 9800.f},
      {"a sliver across it, not worth cutting", {9, {-10, 45}, {110, 47}}, 256.f, 1, 10000.f},
      {"a block in its middle, worth cutting", {9, {20, 20}, {80, 80}}, 256.f, 4, 6400.f},
  };
  std::vector<gfx::CanvasRect> parts, scratch;
  for (const Case& c : cases) {
    gfx::Uncovered(area, 3, std::span(&c.cover, 1), parts, scratch, c.worthCutting);
    EXPECT_EQ(parts.size(), c.parts) << c.what;
    float shown = 0.f;
    for (const gfx::CanvasRect& p : parts) shown += p.Area();
    EXPECT_FLOAT_EQ(shown, c.shownArea) << c.what;
  }
}

// Pages are held at the screen's scale: each held pixel is the average of
// the area it covers, so flat colour stays flat and coverage is kept.
TEST(PageShrink, AveragesTheAreaEachPixelCovers) {
  struct Case {
    glm::ivec2 from, to;
  };
  for (Case c : {Case{{4, 2}, {2, 1}}, Case{{64, 64}, {36, 36}}, Case{{10, 7}, {3, 5}}}) {
    // Left half opaque red, right half clear (premultiplied: all zero).
    std::vector<uint8_t> rgba(static_cast<size_t>(c.from.x) * c.from.y * 4, 0);
    for (int y = 0; y < c.from.y; ++y)
      for (int x = 0; x < c.from.x / 2; ++x) {
        uint8_t* p = &rgba[(static_cast<size_t>(y) * c.from.x + x) * 4];
        p[0] = 255, p[3] = 255;
      }
    std::vector<uint8_t> held = gfx::Shrink(rgba.data(), c.from, c.to);
    ASSERT_EQ(held.size(), static_cast<size_t>(c.to.x) * c.to.y * 4);
    double coverage = 0;
    for (size_t i = 0; i < held.size(); i += 4) {
      EXPECT_EQ(held[i], held[i + 3]) << "red stays premultiplied by its coverage";
      EXPECT_EQ(held[i + 1], 0);
      coverage += held[i + 3] / 255.0;
    }
    EXPECT_NEAR(coverage / (c.to.x * c.to.y), 0.5, 0.01) << c.from.x << "x" << c.from.y;
    EXPECT_EQ(held[3], 255) << "the first pixel lies wholly in the red half";
    EXPECT_EQ(held[held.size() - 1], 0) << "the last wholly in the clear half";
  }
}

// On a half-width screen a page is held at half its size, and still draws.
TEST_F(RendererPicture, APageIsHeldAtTheScreensScale) {
  const gfx::Sprite* frame = LoadFrameAtlas("lumbrel_held");
  ASSERT_NE(frame, nullptr);
  gfx::Renderer& r = gfx::Renderer::Get();
  r.SetFrameSource([&](gfx::FrameContext& f) {
    Rect(f.Canvas(), {-400, 200}, {400, 600}, glm::vec4(1.f), frame->texture, frame->uvMin, frame->uvMax);
  });
  r.Draw(kScreen);
  Picture pic;
  pic.rgba = r.ReadPixels(pic.size);
  r.SetFrameSource({});
  const gfx::TextureImage* page = gfx::TextureStore::Get().Find(frame->texture);
  EXPECT_EQ(page->heldSize, glm::ivec2(32, 32));
  EXPECT_FALSE(page->mipmaps);
  EXPECT_EQ(gfx::GlBytes(*page), 32 * 32 * 4);
  EXPECT_GT(pic.At({-396, 400}).r, 0.9f);
  EXPECT_LT(pic.At({-396, 400}).g, 0.2f);
  EXPECT_GT(pic.At({0, 400}).g, 0.9f);
}

// Each mesh pass on the screen has a depth buffer of its own: a later pass is
// not hidden by the depth an earlier one left.
TEST_F(RendererPicture, EachMeshPassOnTheScreenStartsWithClearDepth) {
  gfx::Renderer& r = gfx::Renderer::Get();
  gfx::MeshId square = UnitSquare();
  r.SetFrameSource([&](gfx::FrameContext& f) {
    gfx::MeshDraw nearDraw{square, 0, glm::mat4(1.f), {1, 1, 1, 1}};
    gfx::MeshDraw farDraw{square, 0, glm::translate(glm::mat4(1.f), {0.f, 0.f, -1.f}), {1, 0, 0, 1}};
    f.Meshes(gfx::Camera::Orthographic({2.f, 2.f}), std::span(&nearDraw, 1));
    Rect(f.Canvas(), {500, 900}, {510, 910}, {0, 0, 0, 1});  // a canvas pass between them
    f.Meshes(gfx::Camera::Orthographic({2.f, 2.f}), std::span(&farDraw, 1));
  });
  r.Draw(kScreen);
  Picture pic;
  pic.rgba = r.ReadPixels(pic.size);
  r.SetFrameSource({});
  glm::vec3 c = pic.At({0, 0});
  EXPECT_GT(c.r, 0.6f);
  EXPECT_LT(c.g, 0.1f) << "the second pass's red square shows over the first's white one";
}

// A mesh's light follows its flank as it bends: a flank of a few columns,
// turning from facing left to facing right, shows the picture that one of
// many fine columns shows, within a step or two of 255 in each channel, and
// the side turned from the light is darker than the side turned to it.
TEST_F(RendererPicture, AMeshIsLitAsSmoothlyAsItsFlankBends) {
  gfx::Renderer& r = gfx::Renderer::Get();
  auto flank = [&](int columns) {
    std::vector<gfx::MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (int i = 0; i <= columns; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(columns);
      float turn = glm::radians(-60.f + 120.f * t);
      glm::vec3 normal{std::sin(turn), 0.f, std::cos(turn)};
      vertices.push_back({{-0.8f + 1.6f * t, -0.5f, 0.f}, normal, {t, 0.f}});
      vertices.push_back({{-0.8f + 1.6f * t, 0.5f, 0.f}, normal, {t, 1.f}});
      if (i == 0) continue;
      auto k = static_cast<uint32_t>(2 * i);
      indices.insert(indices.end(), {k - 2, k, k + 1, k - 2, k + 1, k - 1});
    }
    return r.CreateMesh(std::move(vertices), std::move(indices));
  };
  auto picture = [&](gfx::MeshId mesh) {
    gfx::MeshDraw draw{mesh, 0, glm::mat4(1.f), {1.f, 0.8f, 0.6f, 1.f}};
    r.SetFrameSource([&](gfx::FrameContext& f) {
      f.Meshes(gfx::Camera::Orthographic({1.f, 1.f}), std::span(&draw, 1));
    });
    r.Draw(kScreen);
    Picture pic;
    pic.rgba = r.ReadPixels(pic.size);
    r.SetFrameSource({});
    return pic;
  };
  Picture coarse = picture(flank(8)), fine = picture(flank(256));
  ASSERT_EQ(coarse.size, kScreen);
  float worst = 0.f;
  for (float y = -200.f; y <= 200.f; y += 20.f)
    for (float x = -420.f; x <= 420.f; x += 6.f)
      worst = std::max(worst, glm::compMax(glm::abs(coarse.At({x, y}) - fine.At({x, y}))));
  EXPECT_LE(worst, 3.f / 255.f);
  glm::vec3 away = fine.At({400, 0}), toward = fine.At({-150, 0});
  EXPECT_LT(away.r + 0.05f, toward.r) << away.r << " " << toward.r;
  EXPECT_NEAR(toward.g / toward.r, 0.8f, 0.03f) << "the tint colours the lit flank";
}

// The zero is plain: its middle is open, where an 8 (or a barred zero) has ink.
TEST(FontZero, TheZeroHasAnOpenMiddle) {
  auto middle = [](char32_t cp, float across) {
    gfx::GlyphQuad q = gfx::Font::Get().Glyph(cp, 48.f);
    const gfx::TextureImage* page = gfx::TextureStore::Get().Find(q.texture);
    if (!page || page->pixels.empty()) return -1.f;
    glm::vec2 uv = glm::mix(q.uvMin, q.uvMax, glm::vec2(across, 0.5f));
    glm::ivec2 at = glm::ivec2(uv * glm::vec2(page->size));
    return page->pixels[static_cast<size_t>(at.y) * page->size.x + at.x] / 255.f;
  };
  ASSERT_GE(middle(U'0', 0.5f), 0.f) << "no face";
  EXPECT_LT(middle(U'0', 0.5f), 0.5f) << "the zero's middle is open";
  EXPECT_GT(middle(U'0', 0.3f), 0.5f) << "its ring has ink";
  EXPECT_GT(middle(U'8', 0.5f), 0.5f) << "the 8's waist has ink";
}

}  // namespace
