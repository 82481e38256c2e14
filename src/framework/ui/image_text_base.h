#pragma once
// A label that shows inline icons written as tags ("[coin]", a name in
// square brackets). Each tag is laid out as "%%" and those two glyphs are
// drawn as one square icon from the tag table "ImageText/ImageText"; a tag
// the table lacks shows as "%%". The table is read once per run.
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/text.h"

class ImageTextBase : public Text {
 public:
  static constexpr float ICON_SCALE_OF_DOUBLE_SYMBOLE = 0.7f;
  static constexpr std::string_view kTagTable = "ImageText/ImageText";

  // Where an icon lies in its sprite, in the sprite's unit square: the
  // lower-left corner and the side.
  struct ImageTextInfo {
    std::string sprite;
    float x = 0.f, y = 0.f, size = 1.f;
  };

  using Text::Text;

  // The text with every tag replaced by "%%".
  std::string ImageTextText() const { return ReplaceTags(GetText()); }
  static std::string ReplaceTags(std::string_view text);
  // Parses the table's text: a header line, then tab-separated fields
  // (1 the tag, 2 the sprite, 3 to 5 x, y and size).
  static std::map<std::string, ImageTextInfo, std::less<>> ParseTable(std::string_view text);
  static const std::map<std::string, ImageTextInfo, std::less<>>& Table();

  // Icon quads of the last build (corners bottom-left, bottom-right,
  // top-right, top-left), for tests and the driver.
  const UiMesh& Icons() {
    Mesh();
    return m_Icons;
  }

  void Emit(gfx::DrawList& out, const glm::mat4& toCanvas, float alpha, const gfx::Clip& clip) override;

 protected:
  std::string LayoutText() const override { return ImageTextText(); }
  void Build(UiMesh& mesh) override;

 private:
  UiMesh m_Icons;
  std::vector<gfx::TextureId> m_IconTextures;
};
