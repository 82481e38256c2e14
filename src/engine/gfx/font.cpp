#include "engine/gfx/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/font_faces.h"
#include "engine/gfx/texture_store.h"

namespace gfx {
namespace {
// Glyphs are rasterized once at this em size in pixels; the distance field
// reaches kSpreadPx beyond the outline on each side.
constexpr int kBasePx = 48;
constexpr int kSpreadPx = 8;
constexpr int kPageSize = 1024;
constexpr int kGlyphGap = 1;
constexpr FontFace kFaces[] = {
    {"Dosis", "ExtraBold", "Dosis-ExtraBold.otf"},
    {"WenQuanYi Micro Hei", "Regular", "wqy-microhei.ttc"},
};
constexpr char32_t kReplacement = 0xFFFD;
// The primary face marks its zero with a bar that reads as an 8 on small
// counters; a plain zero is drawn from its capital O instead, narrowed to this
// share of the zero's width so that it still reads as a digit.
constexpr double kPlainZeroWidth = 0.9;

struct CachedGlyph {
  bool present = false;
  float advance = 0.f;    // base pixels
  glm::vec2 offset{0.f};  // bottom-left of the bitmap from the pen, base pixels
  glm::ivec2 size{0};     // bitmap pixels
  glm::ivec2 at{0};       // place in the page
  TextureId page = 0;
};

// Fills atlas pages shelf by shelf, opening a new page when one is full.
struct ShelfPacker {
  TextureId page = 0;
  glm::ivec2 cursor{0};
  int shelfHeight = 0;

  glm::ivec2 Place(glm::ivec2 size) {
    if (page == 0 || cursor.x + size.x > kPageSize) {
      cursor = {0, cursor.y + shelfHeight + kGlyphGap};
      shelfHeight = 0;
    }
    if (page == 0 || cursor.y + size.y > kPageSize) {
      page = TextureStore::Get().AddImage({kPageSize, kPageSize}, PixelFormat::R8, true);
      cursor = {0, 0};
      shelfHeight = 0;
    }
    glm::ivec2 at = cursor;
    cursor.x += size.x + kGlyphGap;
    shelfHeight = std::max(shelfHeight, size.y);
    return at;
  }
};

}  // namespace

struct Font::Impl {
  FT_Library library = nullptr;
  std::vector<FT_Face> faces;
  std::unordered_map<char32_t, CachedGlyph> glyphs;
  ShelfPacker packer;
  LineMetrics baseMetrics;  // base pixels

  Impl() {
    if (FT_Init_FreeType(&library) != 0) {
      logging::Error("the font library can't start");
      return;
    }
    FT_Int spread = kSpreadPx;
    FT_Property_Set(library, "sdf", "spread", &spread);
    FT_Property_Set(library, "bsdf", "spread", &spread);
    for (const FontFace& wanted : kFaces) {
      std::filesystem::path path = FindFontFace(wanted);
      if (path.empty()) {
        logging::Error("font {} {} is not installed", wanted.family, wanted.style);
        continue;
      }
      FT_Face face = nullptr;
      if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        logging::Error("font {} can't be opened", path.string());
        continue;
      }
      FT_Set_Pixel_Sizes(face, 0, kBasePx);
      faces.push_back(face);
    }
    if (faces.empty()) return;
    const FT_Size_Metrics& m = faces[0]->size->metrics;
    baseMetrics = {m.ascender / 64.f, m.descender / 64.f, m.height / 64.f};
  }
  ~Impl() {
    for (FT_Face face : faces) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  // The first face that has the code point, and the glyph index in it.
  std::pair<FT_Face, FT_UInt> Locate(char32_t cp) const {
    for (FT_Face face : faces)
      if (FT_UInt index = FT_Get_Char_Index(face, cp)) return {face, index};
    return {nullptr, 0};
  }

  void CopyBitmap(const FT_Bitmap& bitmap, CachedGlyph& g) {
    g.at = packer.Place(g.size);
    g.page = packer.page;
    TextureImage* image = TextureStore::Get().Find(g.page);
    for (int y = 0; y < g.size.y; ++y) {
      const uint8_t* src = bitmap.buffer + y * bitmap.pitch;
      uint8_t* dst = image->pixels.data() + (g.at.y + y) * kPageSize + g.at.x;
      std::copy(src, src + g.size.x, dst);
    }
    TextureStore::Get().Touch(g.page);
  }

  // Puts the capital O, fitted to the zero's box, in the face's glyph slot
  // (which holds the zero). False, with the zero loaded again, when it can't.
  static bool LoadPlainZero(FT_Face face, FT_UInt zeroIndex) {
    FT_BBox zero;
    FT_Outline_Get_CBox(&face->glyph->outline, &zero);
    FT_UInt ring = FT_Get_Char_Index(face, U'O');
    if (!ring || FT_Load_Glyph(face, ring, FT_LOAD_NO_HINTING) != 0) {
      FT_Load_Glyph(face, zeroIndex, FT_LOAD_NO_HINTING);
      return false;
    }
    FT_Outline& outline = face->glyph->outline;
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    if (box.xMax <= box.xMin || box.yMax <= box.yMin) return false;
    FT_Outline_Translate(&outline, -(box.xMin + box.xMax) / 2, -(box.yMin + box.yMax) / 2);
    FT_Matrix fit{
        static_cast<FT_Fixed>(65536.0 * kPlainZeroWidth * static_cast<double>(zero.xMax - zero.xMin) /
                              static_cast<double>(box.xMax - box.xMin)),
        0, 0,
        static_cast<FT_Fixed>(65536.0 * static_cast<double>(zero.yMax - zero.yMin) /
                              static_cast<double>(box.yMax - box.yMin))};
    FT_Outline_Transform(&outline, &fit);
    FT_Outline_Translate(&outline, (zero.xMin + zero.xMax) / 2, (zero.yMin + zero.yMax) / 2);
    return true;
  }

  CachedGlyph Rasterize(char32_t cp) {
    CachedGlyph g;
    auto [face, index] = Locate(cp);
    if (!face) return g;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) != 0) return g;
    g.present = true;
    g.advance = face->glyph->advance.x / 64.f;
    if (face->glyph->outline.n_points == 0) return g;  // a space
    if (cp == U'0' && face == faces.front()) LoadPlainZero(face, index);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) return g;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    g.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    g.offset = {static_cast<float>(face->glyph->bitmap_left),
                static_cast<float>(face->glyph->bitmap_top - g.size.y)};
    if (g.size.x > 0 && g.size.y > 0) CopyBitmap(bitmap, g);
    return g;
  }

  const CachedGlyph& Get(char32_t cp) {
    auto it = glyphs.find(cp);
    if (it != glyphs.end()) return it->second;
    return glyphs.emplace(cp, Rasterize(cp)).first->second;
  }
};

Font& Font::Get() {
  static Font font;
  return font;
}

Font::Font() : m_Impl(std::make_unique<Impl>()) {}
Font::~Font() = default;

bool Font::Loaded() const { return !m_Impl->faces.empty(); }

LineMetrics Font::Metrics(float size) const {
  float scale = size / kBasePx;
  const LineMetrics& m = m_Impl->baseMetrics;
  return {m.ascent * scale, m.descent * scale, m.lineHeight * scale};
}

GlyphQuad Font::Glyph(char32_t codePoint, float size) {
  const CachedGlyph& g = m_Impl->Get(codePoint);
  GlyphQuad q;
  q.present = g.present;
  if (!g.present) return q;
  float scale = size / kBasePx;
  q.advance = g.advance * scale;
  if (g.page == 0) return q;
  q.texture = g.page;
  q.min = g.offset * scale;
  q.max = (g.offset + glm::vec2(g.size)) * scale;
  // Page rows are stored top first, so the quad's bottom has the larger v.
  q.uvMin = {static_cast<float>(g.at.x) / kPageSize, static_cast<float>(g.at.y + g.size.y) / kPageSize};
  q.uvMax = {static_cast<float>(g.at.x + g.size.x) / kPageSize, static_cast<float>(g.at.y) / kPageSize};
  return q;
}

float Font::Kerning(char32_t left, char32_t right, float size) {
  if (m_Impl->faces.empty()) return 0.f;
  FT_Face face = m_Impl->faces[0];
  if (!FT_HAS_KERNING(face)) return 0.f;
  FT_UInt a = FT_Get_Char_Index(face, left);
  FT_UInt b = FT_Get_Char_Index(face, right);
  if (!a || !b) return 0.f;
  FT_Vector k{};
  if (FT_Get_Kerning(face, a, b, FT_KERNING_UNSCALED, &k) != 0) return 0.f;
  return static_cast<float>(k.x) / static_cast<float>(face->units_per_EM) * size;
}

bool Font::Has(char32_t codePoint) { return m_Impl->Locate(codePoint).first != nullptr; }

float Font::DistancePerUnit(float size) const {
  // A stored value of 0.5 is the outline; 0 and 1 lie kSpreadPx outside and inside.
  float basePxPerUnit = kBasePx / size;
  return basePxPerUnit / (2.f * kSpreadPx);
}

char32_t Font::NextCodePoint(std::string_view text, size_t& index) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(index++);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF8) return kReplacement;
  char32_t cp = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if (index >= text.size() || (byte(index) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(index++) & 0x3F);
  }
  return cp;
}

}  // namespace gfx
