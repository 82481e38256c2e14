// A fish's sheet drawn from the cells whose texels can show, with its flat
// runs joined, looks the same as every cell drawn on its own, in fewer
// triangles; a draw that may blend a seen texel is never left out.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "aquarium/tank/fish_sheet.h"
#include "engine/gfx/texture_store.h"
#include "engine/host/app.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};
constexpr int kCellsX = 12, kCellsY = 8, kTexelsPerCell = 4;

// A drawing of uneven colours with clear parts that end on cell edges and
// inside cells, a faint part the mesh pass throws away, and a dot of one
// seen texel.
std::vector<uint8_t> Drawing(glm::ivec2 size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size.x) * size.y * 4);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      uint8_t* t = &rgba[(static_cast<size_t>(y) * size.x + x) * 4];
      glm::vec2 c = glm::vec2(x - 30, y - 6);
      uint8_t a = 255;
      if (x < 8 || y >= 28) a = 0;             // clear cells, edge on edge
      if (glm::dot(c, c) < 30.f) a = 10;       // faint: thrown away
      if (x >= 38 && y >= 8 && y < 17) a = 0;  // clear on the bump, edges inside cells
      if (x == 3 && y == 13) a = 255;          // one seen texel in a clear cell
      for (int k = 0; k < 3; ++k) t[k] = static_cast<uint8_t>((x * 37 + y * 11 + k * 80) % 256 * a / 255);
      t[3] = a;
    }
  return rgba;
}

// The sheet's points: flat over most of it, with a bump on the right where
// no two neighbours stand at one height.
std::vector<gfx::MeshVertex> Points() {
  std::vector<gfx::MeshVertex> out;
  auto height = [](float u, float v) {
    float d = glm::length(glm::vec2(u - 0.75f, v - 0.5f));
    return 0.05f + (d < 0.25f ? 0.3f * std::cos(d / 0.25f * 1.5707963f) : 0.f);
  };
  for (int j = 0; j <= kCellsY; ++j)
    for (int i = 0; i <= kCellsX; ++i) {
      float u = static_cast<float>(i) / kCellsX, v = static_cast<float>(j) / kCellsY;
      float du = height(u + 0.01f, v) - height(u - 0.01f, v),
            dv = height(u, v + 0.01f) - height(u, v - 0.01f);
      glm::vec3 n = du == 0.f && dv == 0.f ? glm::vec3(1, 0, 0) : glm::normalize(glm::vec3(0.02f, -dv, -du));
      out.push_back({{height(u, v), v * 1.2f - 0.6f, u * 1.8f - 0.9f}, n, {u, v}});
    }
  return out;
}

TEST(FishSheet, DrawnFromItsSeenCellsAndFlatRunsItLooksTheSameInFewerTriangles) {
  if (!host::App::Get().Open({.size = kScreen, .headless = true})) GTEST_SKIP() << "no GL ES 3.0 here";
  const glm::ivec2 size{kCellsX * kTexelsPerCell, kCellsY * kTexelsPerCell};
  gfx::TextureStore& store = gfx::TextureStore::Get();
  gfx::TextureId paper = store.AddImage(size, gfx::PixelFormat::Rgba8, false);
  store.Find(paper)->pixels = Drawing(size);
  std::vector<uint8_t> coverage;
  for (size_t i = 3; i < store.Find(paper)->pixels.size(); i += 4)
    coverage.push_back(store.Find(paper)->pixels[i]);

  std::vector<gfx::MeshVertex> points = Points();
  auto every = [](int, int) { return true; };
  auto seen = [&](int reach) {
    return [&coverage, size, reach](int i, int j) {
      glm::vec2 from{static_cast<float>(i) / kCellsX, static_cast<float>(j) / kCellsY};
      glm::vec2 to = from + glm::vec2(1.f / kCellsX, 1.f / kCellsY);
      return fish_sheet::AnySeen(coverage, size, from, to, reach);
    };
  };
  std::vector<uint32_t> all = fish_sheet::Triangles(points, kCellsX, kCellsY, every);
  std::vector<uint32_t> trimmed = fish_sheet::Triangles(points, kCellsX, kCellsY, seen(1));
  std::vector<uint32_t> tooTight = fish_sheet::Triangles(points, kCellsX, kCellsY, seen(0));
  // Every cell on its own: the sheet as it would stand without either saving.
  std::vector<uint32_t> cells;
  for (int j = 0; j < kCellsY; ++j)
    for (int i = 0; i < kCellsX; ++i) {
      auto a = static_cast<uint32_t>(j * (kCellsX + 1) + i), d = a + kCellsX + 1;
      cells.insert(cells.end(), {a, a + 1, d + 1, a, d + 1, d});
    }
  EXPECT_LT(all.size(), cells.size() / 2) << "the flat rows are joined";
  EXPECT_LT(trimmed.size(), all.size());

  gfx::Renderer& r = gfx::Renderer::Get();
  r.SetClearColor({0.1f, 0.2f, 0.4f, 1.f});
  auto picture = [&](std::vector<uint32_t> indices) {
    gfx::MeshId mesh = r.CreateMesh(points, std::move(indices));
    gfx::MeshDraw draw{mesh, paper,
                       glm::rotate(glm::mat4(1.f), glm::radians(-65.f), glm::vec3(0, 1, 0)) *
                           glm::rotate(glm::mat4(1.f), glm::radians(20.f), glm::vec3(0, 0, 1)),
                       glm::vec4(1.f)};
    r.SetFrameSource([&](gfx::FrameContext& f) {
      f.Meshes(gfx::Camera::Orthographic({1.f, 1.f}), std::span(&draw, 1));
    });
    r.Draw(kScreen);
    glm::ivec2 shown;
    std::vector<uint8_t> rgba = r.ReadPixels(shown);
    r.SetFrameSource({});
    return rgba;
  };
  std::vector<uint8_t> reference = picture(cells);
  auto differing = [&](const std::vector<uint8_t>& rgba) {
    int count = 0;
    for (size_t i = 0; i < rgba.size(); ++i) count += std::abs(rgba[i] - reference[i]) > 1;
    return count;
  };
  int sheetPx = 0;
  std::vector<uint8_t> empty = picture({});
  for (size_t i = 0; i < empty.size(); i += 4)
    sheetPx += reference[i] != empty[i] || reference[i + 1] != empty[i + 1];
  ASSERT_GT(sheetPx, 20000) << "the sheet fills much of the screen";
  EXPECT_EQ(differing(picture(all)), 0) << "joined runs";
  EXPECT_EQ(differing(picture(trimmed)), 0) << "seen cells only";
  EXPECT_GT(differing(picture(tooTight)), 0) << "a cell whose edge blends a seen texel shows it";
}

// A texel at the alpha the mesh pass keeps counts as seen, within the
// texels of the uv span and `reach` more on each side; a fainter one doesn't.
TEST(FishSheet, ASeenTexelIsOneTheMeshPassKeepsWithinReach) {
  const glm::ivec2 size{8, 8};
  std::vector<uint8_t> coverage(64, fish_sheet::kSeenAlpha - 1);
  EXPECT_FALSE(fish_sheet::AnySeen(coverage, size, {0.f, 0.f}, {1.f, 1.f}, 1)) << "all faint";
  coverage[5 * 8 + 6] = fish_sheet::kSeenAlpha;  // texel x 6, y 5
  struct Row {
    glm::vec2 from, to;
    int reach;
    bool seen;
  };
  const Row rows[] = {
      {{0.f, 0.f}, {1.f, 1.f}, 0, true},            // all texels
      {{0.75f, 0.625f}, {0.875f, 0.75f}, 0, true},  // texel 6, 5 alone
      {{0.5f, 0.5f}, {0.75f, 0.75f}, 0, false},     // texels 4..5
      {{0.5f, 0.5f}, {0.75f, 0.75f}, 1, true},      // and one past: 3..6
      {{0.f, 0.f}, {0.5f, 0.5f}, 2, false},         // 0..3, reaching 5
      {{0.f, 0.f}, {0.5f, 0.5f}, 3, true},          // reaching 6
      {{0.875f, 0.f}, {1.f, 0.5f}, 1, false},       // x 6..7 but y 0..4
  };
  for (const Row& row : rows)
    EXPECT_EQ(fish_sheet::AnySeen(coverage, size, row.from, row.to, row.reach), row.seen)
        << row.from.x << "," << row.from.y << " to " << row.to.x << "," << row.to.y << " reach " << row.reach;
  EXPECT_TRUE(fish_sheet::AnySeen({}, size, {0.f, 0.f}, {0.1f, 0.1f}, 0)) << "no coverage: anything may show";
}

}  // namespace
