/*
 * Lays a text out with each tag turned into two placeholder glyphs, then puts an icon quad where
 * the first of them landed. Build lets Text make its mesh, walks the raw text again to learn which
 * laid-out item each tag became, and takes the icon's place and size from that item's glyph. Emit
 * draws the stored quads after the text's own. Build's walk and ReplaceTags must treat tags alike,
 * or icons would land on the wrong glyphs.
 */
#include "framework/ui/image_text_base.h"

#include <cctype>
#include <charconv>

#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/text_markup.h"
#include "framework/core/resources.h"

namespace {
constexpr std::string_view kPlaceholder = "%%";
// The icon's texture rectangle is inset by this share of its side, so that
// filtering never reaches a neighbour.
constexpr float kUvInset = 0.03125f * 0.5f;
// The icon starts this share of its side right of the first glyph's edge.
constexpr float kIconLead = 0.3f;

// The length of a tag starting at `at` ("[", letters or digits, "]"), or 0.
size_t TagLength(std::string_view text, size_t at) {
  // Needs `at` inside the text. "[coin]" gives 6, while "[]", "[a b]" and an unclosed "[coin" give
  // 0 and stay plain text.
  if (text[at] != '[') return 0;
  size_t end = at + 1;
  while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
  if (end == at + 1 || end >= text.size() || text[end] != ']') return 0;
  return end - at + 1;
}

float ParseFloat(std::string_view s) {
  float v = 0.f;
  // On text that doesn't start with a number from_chars leaves v alone, so the result is 0.
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// The pieces are views into `s`, which must outlive them. Empty pieces are kept, so field numbers
// hold: "a\t\tb" gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  for (size_t start = 0;;) {
    size_t at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

// Counts items after markup parsing, not characters, so the count of a prefix is the index of the
// item that comes next.
size_t ItemCount(std::string_view text, bool rich) {
  std::vector<ui::TextItem> items;
  ui::ParseMarkup(text, rich, items);
  return items.size();
}
}  // namespace

std::string ImageTextBase::ReplaceTags(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (size_t n = TagLength(text, i)) {
      out += kPlaceholder;
      i += n;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::map<std::string, ImageTextBase::ImageTextInfo, std::less<>> ImageTextBase::ParseTable(
    std::string_view text) {
  std::map<std::string, ImageTextInfo, std::less<>> table;
  std::vector<std::string_view> lines = Split(text, '\n');
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> f = Split(line, '\t');
    if (f.size() < 6) continue;
    // The key keeps its brackets, since Build looks up the whole tag. The first of two rows with
    // one tag wins. Strings are copied, so the table doesn't depend on the loaded text.
    table.try_emplace(std::string(f[1]),
                      ImageTextInfo{std::string(f[2]), ParseFloat(f[3]), ParseFloat(f[4]), ParseFloat(f[5])});
  }
  return table;
}

const std::map<std::string, ImageTextBase::ImageTextInfo, std::less<>>& ImageTextBase::Table() {
  static const auto table = ParseTable(Resources::LoadText(std::string(kTagTable)).value_or(""));
  return table;
}

void ImageTextBase::Build(UiMesh& mesh) {
  Text::Build(mesh);
  // Cleared before the rich text check, so a label switched to plain text keeps no icons from its
  // last build.
  m_Icons.Clear();
  m_IconTextures.clear();
  if (!RichText()) return;
  const std::string& raw = GetText();
  std::string laid;
  // Where each icon's first "%" stands among the laid-out items.
  std::vector<std::pair<size_t, const ImageTextInfo*>> icons;
  for (size_t i = 0; i < raw.size();) {
    size_t n = TagLength(raw, i);
    if (!n) {
      laid += raw[i++];
      continue;
    }
    auto it = Table().find(std::string_view(raw).substr(i, n));
    // The index is taken before the placeholder is appended: in "a[coin]b" the icon gets item 1
    // and its second "%" is item 2. An unknown tag still appends "%%", which keeps later indices
    // right.
    if (it != Table().end()) icons.emplace_back(ItemCount(laid, true), &it->second);
    laid += kPlaceholder;
    i += n;
  }
  // Glyph quads carry the distance field's spread around the ink.
  float pad = 0.5f / gfx::Font::Get().DistancePerUnit(UsedFontSize());
  for (auto [item, info] : icons) {
    int first = QuadOfItem(static_cast<int>(item));
    int second = QuadOfItem(static_cast<int>(item) + 1);
    const gfx::Sprite* sprite = gfx::FindSprite(info->sprite);
    // Without a quad or a sprite the placeholder is left visible.
    if (first < 0 || !sprite) continue;
    gfx::Vertex* g = &mesh.vertices[static_cast<size_t>(first) * 4];
    glm::vec2 bl = g[0].pos + glm::vec2(pad), br = g[1].pos + glm::vec2(-pad, pad);
    glm::vec2 tr = g[2].pos - glm::vec2(pad), tl = g[3].pos + glm::vec2(pad, -pad);
    float gw = tr.x - tl.x, gh = tr.y - br.y;
    float w = ICON_SCALE_OF_DOUBLE_SYMBOLE * 2.f * gw;
    // With ink 20 wide and 24 high, w is 28, c is 8.4 and m is 2: the icon runs from 8.4 to 36.4
    // right of the ink's left edge and 2 past it above and below, a 28 by 28 square.
    float c = kIconLead * w, m = (w - gh) * 0.5f;
    // White keeps the picture's own colours. The alpha must be read here, before the glyph is
    // hidden below.
    glm::vec4 color(1.f, 1.f, 1.f, g[0].color.a);
    float h = info->size * kUvInset;
    glm::vec2 uv0 = sprite->uvMin, span = sprite->uvMax - sprite->uvMin;
    auto uv = [&](float x, float y) { return uv0 + span * glm::vec2(x, y); };
    m_Icons.vertices.push_back({bl + glm::vec2(c, -m), uv(info->x + h, info->y + h), color});
    m_Icons.vertices.push_back(
        {br + glm::vec2(w + c - gw, -m), uv(info->x + info->size - h, info->y + h), color});
    m_Icons.vertices.push_back(
        {tr + glm::vec2(w + c - gw, m), uv(info->x + info->size - h, info->y + info->size - h), color});
    m_Icons.vertices.push_back({tl + glm::vec2(c, m), uv(info->x + h, info->y + info->size - h), color});
    // One texture for four vertices; Emit relies on this when it divides by 4.
    m_IconTextures.push_back(sprite->texture);
    // The two "%" glyphs stay in the mesh, unseen, so that every glyph
    // keeps its quad.
    for (int q : {first, second})
      if (q >= 0)
        for (size_t v = 0; v < 4; ++v) mesh.vertices[static_cast<size_t>(q) * 4 + v].color.a = 0.f;
  }
}

void ImageTextBase::Emit(gfx::DrawList& out, const glm::mat4& toCanvas, float alpha, const gfx::Clip& clip) {
  Text::Emit(out, toCanvas, alpha, clip);
  for (size_t q = 0; q + 3 < m_Icons.vertices.size(); q += 4) {
    gfx::Vertex quad[4];
    for (size_t i = 0; i < 4; ++i) {
      quad[i] = m_Icons.vertices[q + i];
      // Works on a copy, so the stored quads stay in the label's own space and can be drawn again
      // with another matrix or alpha.
      quad[i].pos = glm::vec2(toCanvas * glm::vec4(quad[i].pos, 0.f, 1.f));
      quad[i].color.a *= alpha;
    }
    out.Quad(quad, m_IconTextures[q / 4], clip);
  }
}
