// Laying out a label: markup into items, items into lines (wrapping at
// spaces and between CJK characters), lines into glyph quads.
#include "engine/ui/text.h"

#include <limits>

#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/text_markup.h"

namespace {

constexpr float kBestFitStep = 1.f;  // canvas units between tried sizes
constexpr float kSpriteEm = 1.1f;    // an inline sprite's side, in ems
constexpr float kMaxOutlineDistance = 0.45f;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
// Lines may break before and after these without a space.
bool IsCjk(char32_t c) {
  // Hangul syllables (U+AC00 on) lie outside these ranges, so Korean text wraps at spaces, or
  // inside a word too long for its line.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

struct Line {
  size_t begin = 0, end = 0;  // items [begin, end)
  float width = 0.f;
  float maxSize = 0.f;
};

// `advance` is indexed by item, not by line, so a Line's range reads straight into it.
struct Laid {
  std::vector<Line> lines;
  std::vector<float> advance;
  float width = 0.f;   // widest line
  float height = 0.f;  // the block
};

// A markup size is meant for the unshrunk label, so it takes the best-fit scale: with the font
// shrunk from 40 to 30 the scale is 0.75, and a size tag of 60 comes out at 45.
float ItemSize(const ui::TextItem& item, float size, float scale) {
  return item.size > 0 ? item.size * scale : size;
}

// Greedy wrapping: x grows item by item, breakAt remembers the latest place where the line may
// end, and an item that overflows closes the line there. With advances of 10 and a maxWidth of 35,
// "ab cd" overflows at the c (30 + 10 > 35) and splits into "ab " and "cd"; the first line
// measures 20.
Laid LayOut(const std::vector<ui::TextItem>& items, float size, float scale, float spacing, float maxWidth,
            float letterSpacing) {
  gfx::Font& font = gfx::Font::Get();
  Laid out;
  out.advance.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    float s = ItemSize(items[i], size, scale);
    if (items[i].code == 0) {
      out.advance[i] = s * kSpriteEm;
      continue;
    }
    float kern = i > 0 && items[i - 1].code ? font.Kerning(items[i - 1].code, items[i].code, s) : 0.f;
    bool last = i + 1 == items.size() || items[i + 1].code == U'\n';
    out.advance[i] = font.Glyph(items[i].code, s).advance + kern + (last ? 0.f : letterSpacing * s);
  }
  auto finish = [&](size_t begin, size_t end) {
    // maxSize starts at the label's size, so an empty line still has a height and small items
    // don't pull a line below the normal one.
    Line line{begin, end, 0.f, size};
    size_t visibleEnd = end;
    // Trailing spaces stay in the line's range but not in its width, or they would shift centred
    // and right-aligned text.
    while (visibleEnd > begin && items[visibleEnd - 1].code && IsSpace(items[visibleEnd - 1].code))
      --visibleEnd;
    for (size_t i = begin; i < end; ++i)
      line.maxSize = std::max(line.maxSize, ItemSize(items[i], size, scale));
    for (size_t i = begin; i < visibleEnd; ++i) line.width += out.advance[i];
    out.width = std::max(out.width, line.width);
    out.lines.push_back(line);
  };
  size_t begin = 0, breakAt = 0;
  float x = 0.f;
  for (size_t i = 0; i < items.size(); ++i) {
    char32_t c = items[i].code;
    if (c == U'\n') {
      finish(begin, i);
      begin = breakAt = i + 1, x = 0.f;
      continue;
    }
    if (c && IsCjk(c) && i > begin) breakAt = i;
    // A line's first item can't overflow, so a glyph wider than maxWidth is still placed and the
    // loop moves on. Spaces may hang over the edge because finish leaves them out of the width.
    bool overflow = x + out.advance[i] > maxWidth && i > begin && !(c && IsSpace(c));
    if (overflow) {
      // With no break place since the line began, a long word is cut right before the item that
      // doesn't fit.
      size_t end = breakAt > begin ? breakAt : i;
      finish(begin, end);
      begin = end;
      while (begin < items.size() && items[begin].code && IsSpace(items[begin].code)) ++begin;
      breakAt = begin;
      x = 0.f;
      // end lies past the old begin, so begin is at least 1 and the subtraction can't wrap around;
      // the loop's ++i then lands on begin.
      i = begin - 1;  // measure the carried-over items again
      continue;
    }
    x += out.advance[i];
    if (c && (IsSpace(c) || IsCjk(c))) breakAt = i + 1;
  }
  // Runs even with no items left: an empty text has one line, and a text ending in a line feed has
  // an empty last one.
  finish(begin, items.size());
  for (size_t k = 0; k < out.lines.size(); ++k) {
    gfx::LineMetrics m = font.Metrics(out.lines[k].maxSize);
    // Spacing applies between lines only. Three lines with a line height of 50, spacing 1.2,
    // ascent 40 and descent -10 take 60 + 60 + 50 = 170.
    out.height += k + 1 < out.lines.size() ? m.lineHeight * spacing : m.ascent - m.descent;
  }
  return out;
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == m_Text) return;
  m_Text = std::string(text);
  SetDirty();
}

void Text::SetBestFit(bool on, float minSize, float maxSize) {
  m_BestFit = on, m_MinSize = minSize, m_MaxSize = maxSize;
  SetDirty();
}

void Text::SetOutline(glm::vec4 color, float width) {
  m_OutlineColor = color, m_OutlineWidth = std::max(0.f, width);
  SetDirty();
}

void Text::SetShadow(glm::vec4 color, glm::vec2 offset) {
  m_ShadowColor = color, m_ShadowOffset = offset;
  SetDirty();
}

// Reads m_Text rather than LayoutText(), so tags that a subclass adds for the layout don't count
// here. Line feeds stay, inline sprites are dropped.
std::string Text::PlainText() const {
  std::vector<ui::TextItem> items;
  ui::ParseMarkup(m_Text, m_Rich, items);
  std::string out;
  for (const auto& item : items) {
    char32_t c = item.code;
    if (c == 0) continue;
    // UTF-8 encoding of one code point.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // U+00E9, for example, becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
      out += static_cast<char>(0xC0 | (c >> 6)), out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12)), out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18)), out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Best fit plays no part: both layouts run at m_Size with scale 1. With wrapping off the second is
// unbounded too, and only line feeds add lines.
glm::vec2 Text::PreferredSize() {
  std::vector<ui::TextItem> items;
  ui::ParseMarkup(LayoutText(), m_Rich, items);
  float inf = std::numeric_limits<float>::infinity();
  Laid loose = LayOut(items, m_Size, 1.f, m_LineSpacing, inf, m_LetterSpacing);
  Laid wrapped =
      LayOut(items, m_Size, 1.f, m_LineSpacing, m_Wrap ? GetNode().RectSize().x : inf, m_LetterSpacing);
  return {loose.width, wrapped.height};
}

// Build decides the size, so the mesh is asked for before the member is read; the other getters of
// layout results keep the same order.
float Text::UsedFontSize() {
  Mesh();
  return m_UsedSize;
}

// Counts spaces and inline sprites but not line feeds, unlike QuadOfItem: with a line feed between
// a and b, the b is character 1 here and item 2 there.
glm::vec2 Text::CharacterCenter(int index) {
  Mesh();
  if (index < 0 || static_cast<size_t>(index) >= m_CharCenters.size()) return glm::vec2(0.f);
  return m_CharCenters[static_cast<size_t>(index)];
}

int Text::QuadOfItem(int index) {
  Mesh();
  if (index < 0 || static_cast<size_t>(index) >= m_ItemQuads.size()) return -1;
  return m_ItemQuads[static_cast<size_t>(index)];
}

void Text::Build(UiMesh& mesh) {
  mesh.shader = gfx::Shader::Text;
  m_Sprites.Clear();
  m_SpriteTextures.clear();
  m_QuadTextures.clear();
  m_CharCenters.clear();
  std::vector<ui::TextItem> items;
  ui::ParseMarkup(LayoutText(), m_Rich, items);
  m_ItemQuads.assign(items.size(), -1);
  Rect r = GetNode().LocalRect();
  float maxWidth = m_Wrap ? r.Size().x : std::numeric_limits<float>::infinity();
  float size = m_BestFit && m_MaxSize > 0.f ? m_MaxSize : m_Size;
  Laid laid = LayOut(items, size, size / m_Size, m_LineSpacing, maxWidth, m_LetterSpacing);
  if (m_BestFit) {
    // The outline is drawn outside the glyphs: a line's ends must fit with it.
    float edge = 2.f * m_OutlineWidth;
    auto fits = [&](const Laid& l) { return l.height <= r.Size().y && l.width + edge <= r.Size().x; };
    // Each step lays out afresh, since a smaller size can wrap differently. The loop ends at the
    // last size not below m_MinSize even if the text still doesn't fit: from 40 with a minimum of
    // 10.5, that is 11.
    while (!fits(laid) && size - kBestFitStep >= m_MinSize) {
      size -= kBestFitStep;
      laid = LayOut(items, size, size / m_Size, m_LineSpacing, maxWidth, m_LetterSpacing);
    }
  }
  m_UsedSize = size;
  float scale = size / m_Size;
  gfx::Font& font = gfx::Font::Get();
  mesh.text.outlineColor = m_OutlineColor;
  mesh.text.outlineWidth = std::min(kMaxOutlineDistance, m_OutlineWidth * font.DistancePerUnit(size));
  m_Ink = Rect{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  m_Lines = static_cast<int>(laid.lines.size());
  auto cover = [&](glm::vec2 a, glm::vec2 b) {
    m_Ink.min = glm::min(m_Ink.min, a), m_Ink.max = glm::max(m_Ink.max, b);
  };
  // Back in canvas units after the cap, so the ink matches what is drawn: at 0.05 per unit, a
  // width of 12 would be 0.6, is capped to 0.45 and covers 9 units.
  float outline = mesh.text.outlineWidth / font.DistancePerUnit(size);
  glm::vec2 align = ui::AlignFactor(m_Alignment);
  // align.y shares out the free height, 0 keeping the block at the top: a block of 60 in a height
  // of 100 gets 20 above it at 0.5. A block too tall makes the rest negative and sticks out by the
  // same rule.
  float top = r.max.y - (r.Size().y - laid.height) * align.y;
  for (const Line& line : laid.lines) {
    gfx::LineMetrics m = font.Metrics(line.maxSize);
    float baseline = top - m.ascent;
    float x = r.min.x + (r.Size().x - line.width) * align.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      const ui::TextItem& item = items[i];
      float s = ItemSize(item, size, scale);
      glm::vec4 color = m_Color * item.color;
      float adv = laid.advance[i];
      m_CharCenters.push_back({x + adv * 0.5f, baseline + (m.ascent + m.descent) * 0.5f});
      if (item.code == 0) {
        // An unknown key draws nothing but still takes its advance, leaving a gap. A sprite that
        // is found keeps its own colours and follows only the alpha of the text.
        if (const gfx::Sprite* sp = gfx::FindSprite(item.sprite)) {
          float side = s * kSpriteEm;
          float mid = baseline + (m.ascent + m.descent) * 0.5f;
          m_Sprites.AddQuad({{x, mid - side * 0.5f}, {x + side, mid + side * 0.5f}}, sp->uvMin, sp->uvMax,
                            glm::vec4(1.f, 1.f, 1.f, color.a));
          cover({x, mid - side * 0.5f}, {x + side, mid + side * 0.5f});
          m_SpriteTextures.push_back(sp->texture);
        }
      } else if (gfx::GlyphQuad g = font.Glyph(item.code, s); g.present && !g.Empty()) {
        glm::vec2 pen{x, baseline};
        m_ItemQuads[i] = static_cast<int>(mesh.vertices.size() / 4);
        mesh.AddQuad({pen + g.min, pen + g.max}, g.uvMin, g.uvMax, color);
        // The quad carries the distance field's spread around the outline.
        float spread = std::max(0.f, 0.5f / font.DistancePerUnit(s) - outline);
        // At 0.05 per unit the spread is 0.5 / 0.05 = 10 units; with an outline of 4, the outer 6
        // on each side are not counted as ink.
        cover(pen + g.min + spread, pen + g.max - spread);
        m_QuadTextures.push_back(g.texture);
        mesh.texture = g.texture;
      }
      x += adv;
    }
    top -= m.lineHeight * m_LineSpacing;
  }
  // The ink grows only toward the shadow: an offset of (3, -4) moves the right edge by 3 and the
  // bottom edge by -4.
  if (m_ShadowColor.a > 0.f && m_Ink.min.x <= m_Ink.max.x)
    cover(m_Ink.min + glm::min(m_ShadowOffset, glm::vec2(0.f)),
          m_Ink.max + glm::max(m_ShadowOffset, glm::vec2(0.f)));
}

Rect Text::InkRect() {
  Mesh();
  return m_Ink;
}

int Text::LineCount() {
  Mesh();
  return m_Lines;
}

void Text::Emit(gfx::DrawList& out, const glm::mat4& toCanvas, float alpha, const gfx::Clip& clip) {
  const UiMesh& mesh = Mesh();
  // When the mesh no longer has as many quads as Build recorded pages for, the list can't be
  // matched to them and all quads use mesh.texture, the page of the last glyph built.
  bool perQuad = m_QuadTextures.size() * 4 == mesh.vertices.size();
  auto emitGlyphs = [&](glm::vec2 offset, const glm::vec4* tint, const gfx::TextStyle& style) {
    for (size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
      gfx::Vertex quad[4];
      for (int i = 0; i < 4; ++i) {
        quad[i] = mesh.vertices[q + static_cast<size_t>(i)];
        // The tint replaces the colour but multiplies the alpha, so a glyph faded by markup fades
        // its shadow and outline as well.
        if (tint) quad[i].color = glm::vec4(glm::vec3(*tint), tint->a * quad[i].color.a);
        // The offset is added before the matrix, so a shadow turns and scales with its node.
        quad[i].pos = glm::vec2(toCanvas * glm::vec4(quad[i].pos + offset, 0.f, 1.f));
        quad[i].color.a *= alpha;
      }
      gfx::TextureId tex = perQuad ? m_QuadTextures[q / 4] : mesh.texture;
      out.Quad(quad, tex, clip, mesh.blend, gfx::Shader::Text, style);
    }
  };
  if (m_ShadowColor.a > 0.f) {
    gfx::TextStyle style = mesh.text;
    // The outline takes the shadow's colour too, making the shadow one flat silhouette as wide as
    // the outlined glyph.
    style.outlineColor = m_ShadowColor;
    emitGlyphs(m_ShadowOffset, &m_ShadowColor, style);
  }
  if (mesh.text.outlineWidth > 0.f && m_OutlineColor.a > 0.f) {
    // Every outline first, then every fill: drawn glyph by glyph, a glyph's
    // outline would cover its left neighbour's face where a bold face sets
    // them close ("o" before "u" reads as "c").
    emitGlyphs({0.f, 0.f}, &m_OutlineColor, mesh.text);
    gfx::TextStyle fill = mesh.text;
    fill.outlineWidth = 0.f, fill.outlineColor = glm::vec4(0.f);
    emitGlyphs({0.f, 0.f}, nullptr, fill);
  } else {
    emitGlyphs({0.f, 0.f}, nullptr, mesh.text);
  }
  // Sprites go over all the glyph passes and get neither shadow nor outline. Build pushes one
  // texture per sprite quad, which is what makes q / 4 the right index.
  for (size_t q = 0; q + 3 < m_Sprites.vertices.size(); q += 4) {
    gfx::Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
      quad[i] = m_Sprites.vertices[q + static_cast<size_t>(i)];
      quad[i].pos = glm::vec2(toCanvas * glm::vec4(quad[i].pos, 0.f, 1.f));
      quad[i].color.a *= alpha;
    }
    out.Quad(quad, m_SpriteTextures[q / 4], clip);
  }
}
