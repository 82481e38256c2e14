#pragma once
// The game's typeface as signed-distance glyphs: metrics, kerning and atlas
// uvs for any code point at any size. Glyphs are rasterized once, at a fixed
// resolution, into a shared distance-field texture the first time they are
// asked for; the Text shader keeps their edges sharp at every scale. The
// primary face is Dosis ExtraBold; code points it lacks (Chinese) come from
// WenQuanYi Micro Hei. One instance per process (Font::Get()); it works with
// drawing switched off, since the glyph pixels live in memory until the
// renderer uploads them.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "engine/gfx/sprite.h"

namespace gfx {

// One glyph laid out at a given size, in canvas units, relative to the pen
// on the baseline (y up). The quad includes the distance field's margin.
struct GlyphQuad {
  bool present = false;                      // false: no face has this code point (nothing drawn)
  float advance = 0.f;                       // pen movement after this glyph
  glm::vec2 min{0.f};                        // bottom-left of the quad from the pen
  glm::vec2 max{0.f};                        // top-right
  glm::vec2 uvMin{0.f};                      // uv at `min`
  glm::vec2 uvMax{0.f};                      // uv at `max`
  TextureId texture = 0;                     // the glyph atlas page
  bool Empty() const { return min == max; }  // spaces: advance only
};

// Line metrics at a size, canvas units (descent is negative: below the baseline).
struct LineMetrics {
  float ascent = 0.f;
  float descent = 0.f;
  float lineHeight = 0.f;  // baseline to baseline
};

class Font {
 public:
  static Font& Get();

  // Metrics for text whose em is `size` canvas units high.
  LineMetrics Metrics(float size) const;
  GlyphQuad Glyph(char32_t codePoint, float size);
  // Extra pen movement between two neighbours (usually negative or 0).
  float Kerning(char32_t left, char32_t right, float size);
  // Whether a face has the code point, without rasterizing it.
  bool Has(char32_t codePoint);

  // Distance units per canvas unit at `size`: a TextStyle outline of
  // `canvasWidth` canvas units is `canvasWidth * DistancePerUnit(size)`.
  float DistancePerUnit(float size) const;

  // Decodes UTF-8 one code point at a time; bad bytes give U+FFFD.
  static char32_t NextCodePoint(std::string_view text, size_t& index);

  bool Loaded() const;  // false when no face could be opened (logged once)

  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace gfx
