#pragma once
// A label laid out from the signed-distance font: wrapping, alignment,
// best fit, line spacing, outline and shadow, and markup for colour
// (<color=#rrggbb[aa]>…</color>), size (<size=40>…</size>) and inline
// sprites (<sprite=icons/coin>, a square one line high). Each glyph is one
// quad (corners bottom-left, bottom-right, top-right, top-left) so that
// mesh modifiers on the node can move or recolour single glyphs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text, float size = 40.f) : m_Text(std::move(text)), m_Size(size) {}

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string_view text);
  float FontSize() const { return m_Size; }
  void SetFontSize(float size) { m_Size = size, SetDirty(); }
  void SetAlignment(TextAnchor a) { m_Alignment = a, SetDirty(); }
  TextAnchor Alignment() const { return m_Alignment; }
  // Wraps lines at the rectangle's width (otherwise lines run over).
  void SetWrap(bool wrap) { m_Wrap = wrap, SetDirty(); }
  // Shrinks the size (down to minSize) until the text fits the rectangle.
  void SetBestFit(bool on, float minSize = 10.f, float maxSize = 0.f);
  void SetLineSpacing(float factor) { m_LineSpacing = factor, SetDirty(); }
  // Extra room between neighbouring glyphs, in ems (a thick outline closes
  // the gaps of a bold face: "o" and "u" run together).
  void SetLetterSpacing(float ems) { m_LetterSpacing = ems, SetDirty(); }
  float LetterSpacing() const { return m_LetterSpacing; }
  void SetRichText(bool on) { m_Rich = on, SetDirty(); }

  // Outline width in canvas units (0: none).
  void SetOutline(glm::vec4 color, float width);
  // A copy of the glyphs drawn behind, offset in canvas units.
  void SetShadow(glm::vec4 color, glm::vec2 offset);
  void ClearShadow() { m_ShadowColor.a = 0.f, SetDirty(); }
  glm::vec4 OutlineColor() const { return m_OutlineColor; }
  float OutlineWidth() const { return m_OutlineWidth; }
  glm::vec4 ShadowColor() const { return m_ShadowColor; }
  glm::vec2 ShadowOffset() const { return m_ShadowOffset; }

  // The size the text would take unwrapped (x) and wrapped at the current
  // width (y), at the full font size.
  glm::vec2 PreferredSize();
  // The size used after best fit.
  float UsedFontSize();
  // Centre (local space) of the n-th character of the visible text
  // (markup and line breaks removed), or the origin when out of range.
  glm::vec2 CharacterCenter(int index);
  // The text without markup.
  std::string PlainText() const;
  // What the glyphs cover in local space, their outline and shadow with
  // them (inline sprites too); empty (min > max) when nothing is drawn.
  Rect InkRect();
  // The lines laid out at the last build.
  int LineCount();
  // The mesh quad of the n-th code point of the laid-out text (markup
  // removed, line breaks and inline sprites counted), or -1 when it has none
  // (a space, a line break, a sprite).
  int QuadOfItem(int index);
  bool RichText() const { return m_Rich; }

  void Emit(gfx::DrawList& out, const glm::mat4& toCanvas, float alpha, const gfx::Clip& clip) override;

 protected:
  void Build(UiMesh& mesh) override;
  // What is laid out: the text itself, unless a label shows a transformed
  // form of it (inline icons written as tags).
  virtual std::string LayoutText() const { return m_Text; }

 private:
  std::string m_Text;
  float m_Size = 40.f;
  TextAnchor m_Alignment = TextAnchor::MiddleCenter;
  bool m_Wrap = true;
  bool m_BestFit = false;
  bool m_Rich = true;
  float m_MinSize = 10.f;
  float m_MaxSize = 0.f;
  float m_LineSpacing = 1.f;
  float m_LetterSpacing = 0.f;
  Rect m_Ink;
  int m_Lines = 0;
  float m_UsedSize = 40.f;
  glm::vec4 m_OutlineColor{0.f};
  float m_OutlineWidth = 0.f;
  glm::vec4 m_ShadowColor{0.f};
  glm::vec2 m_ShadowOffset{0.f};
  // Glyph centres by visible character, from the last build.
  std::vector<glm::vec2> m_CharCenters;
  std::vector<int> m_ItemQuads;
  // Inline sprites are drawn from their own atlas, apart from the glyphs.
  UiMesh m_Sprites;
  std::vector<gfx::TextureId> m_SpriteTextures;
  // The glyph page of each glyph quad (Chinese text may span pages).
  std::vector<gfx::TextureId> m_QuadTextures;
};
