/*
 * Turns a layout into coloured cards and then rasterises them into an RGBA picture. CreatePreview
 * stores positions and sizes in unscaled board pixels beside a single scale, and PaintPreview
 * applies that scale while drawing. Cards are painted in layout order with no depth sorting, so a
 * later tile overwrites an earlier one where they meet.
 */
#include "tools/generator/preview_card.h"

#include <algorithm>
#include <cmath>

#include "tools/base/create_level_ui_base.h"

namespace tools {

namespace {

// Compared with a channel divided by 255: 38 gives 0.149 and counts as dark, 39 gives 0.153 and
// does not. The rim colour has to stay above this in at least one channel, or covered tiles would
// vanish completely.
constexpr float kDarkLimit = 0.15f;
constexpr float kMaxScale = 0.7f;
constexpr float kEdge = 10.f;  // board pixels of the tile's rim
constexpr glm::vec4 kRim{0.35f, 0.42f, 0.38f, 1.f};

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Bounds round outwards and are clipped to the image, so a span from 2.3 to 5.1 fills pixels 2 to
// 5. Pixels are replaced, not blended, and an inverted rectangle fills nothing.
void Fill(gfx::RgbaImage& image, glm::vec2 lo, glm::vec2 hi, glm::vec4 colour) {
  int x0 = std::max(0, static_cast<int>(std::floor(lo.x))),
      x1 = std::min(image.size.x, static_cast<int>(std::ceil(hi.x)));
  int y0 = std::max(0, static_cast<int>(std::floor(lo.y))),
      y1 = std::min(image.size.y, static_cast<int>(std::ceil(hi.y)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // y up in the board, top row first in the picture
      size_t i = (static_cast<size_t>(image.size.y - 1 - y) * static_cast<size_t>(image.size.x) +
                  static_cast<size_t>(x)) *
                 4;
      image.pixels[i] = Byte(colour.r);
      image.pixels[i + 1] = Byte(colour.g);
      image.pixels[i + 2] = Byte(colour.b);
      image.pixels[i + 3] = Byte(colour.a);
    }
}

}  // namespace

void PreviewCard::Init(bool covered, bool goal) {
  isCover = covered;
  isTarget = goal;
  // The goal test comes first, so a covered goal tile is still red.
  Bg = goal ? TargetColor : covered ? CoverColor : glm::vec4(1.f);
}

glm::vec3 GetCardPos(int x, int y, int layer) {
  return {x * 108.5f - layer * 20.f + 29.3f, y * 138.f + layer * 20.f, 0.f};
}

// Each extra unit of size adds two grid steps, 2 * 108.5 across and 2 * 138 up, so a tile two wide
// and one high is 528 by 319.
glm::vec2 GetCardSize(int sx, int sy) { return {(sx - 1) * 217.f + 311.f, (sy - 1) * 276.f + 319.f}; }

PreviewBoard CreatePreview(Layout& layout, int layerCount, int layoutSize) {
  PreviewBoard board;
  CreateLevelUIBase::OffsetMove(layout, true, true);
  // Starting from 0 keeps the board origin inside the measured extent, even if the tiles all lie
  // to one side of it.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const Pos& p : layout) {
    PreviewCard card;
    card.Init(CreateLevelUIBase::CheckCovered(layout, p, layerCount), false);
    card.position = GetCardPos(X(p), Y(p), L(p));
    card.size = p.size() >= 6 ? GetCardSize(p[3], p[4]) : GetCardSize(1, 1);
    minX = std::min(minX, card.position.x), maxX = std::max(maxX, card.position.x);
    minY = std::min(minY, card.position.y), maxY = std::max(maxY, card.position.y);
    board.cards.push_back(card);
  }
  float height = (maxY - minY) + 180.3f + 138.7f;
  float width = (maxX - minX) + 109.2f + 202.8f;
  // The longer side decides: 1000 wide and 800 high with a layoutSize of 512 gives 0.512.
  float scale = height / width > 1.f ? layoutSize / height : layoutSize / width;
  board.scale = std::min(scale, kMaxScale);
  return board;
}

gfx::RgbaImage PaintPreview(const PreviewBoard& board, int side) {
  gfx::RgbaImage image;
  image.size = {side, side};
  image.pixels.assign(static_cast<size_t>(side) * static_cast<size_t>(side) * 4, 0);
  Fill(image, {0, 0}, {static_cast<float>(side), static_cast<float>(side)}, {0, 0, 0, 1});
  // The fit leaves room for the tiles' whole extent; centring that extent
  // keeps every tile inside the square, whatever the layers shift.
  glm::vec2 lo{0.f}, hi{0.f};
  for (size_t i = 0; i < board.cards.size(); ++i) {
    glm::vec2 c = glm::vec2(board.cards[i].position), half = board.cards[i].size * 0.5f;
    lo = i == 0 ? c - half : glm::min(lo, c - half);
    hi = i == 0 ? c + half : glm::max(hi, c + half);
  }
  // Maps the midpoint of the extent to the middle of the picture; positions are scaled before this
  // offset is added.
  glm::vec2 origin = glm::vec2(static_cast<float>(side) / 2.f) - (lo + hi) * 0.5f * board.scale;
  for (const PreviewCard& card : board.cards) {
    glm::vec2 centre = origin + glm::vec2(card.position) * board.scale;
    glm::vec2 half = card.size * 0.5f * board.scale;
    float edge = kEdge * board.scale;
    Fill(image, centre - half, centre + half, kRim);
    Fill(image, centre - half + edge, centre + half - edge, card.Bg);
  }
  ClearDarkPixels(image);
  return image;
}

void ClearDarkPixels(gfx::RgbaImage& image) {
  auto dark = [](uint8_t v) { return v / 255.f < kDarkLimit; };
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    uint8_t* p = &image.pixels[i];
    // All three channels must be dark, so pure red survives although its green and blue are 0.
    if (dark(p[0]) && dark(p[1]) && dark(p[2])) p[0] = p[1] = p[2] = p[3] = 0;
  }
}

}  // namespace tools
