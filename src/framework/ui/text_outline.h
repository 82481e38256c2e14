#pragma once
// A thick outline around a label's glyphs. Its material carries the
// outline's colour ("_OutlineColor") and width ("_OutlineWidth") to the
// text's distance-field edge; the mesh pass grows every glyph quad by the
// width on each side, with its texture coordinates grown in proportion, so
// that the outline has room and the glyph keeps its size.
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/ui/graphic.h"

// The named properties a text's outline shader reads.
struct TextOutlineMaterial {
  static constexpr const char* kShader = "Dorvane Shaders/UI/TextOutline";
  std::map<std::string, glm::vec4, std::less<>> colors;
  std::map<std::string, int, std::less<>> ints;
  void SetColor(const std::string& name, glm::vec4 c) { colors[name] = c; }
  void SetInt(const std::string& name, int v) { ints[name] = v; }
  glm::vec4 GetColor(std::string_view name) const;
  int GetInt(std::string_view name) const;
};

class TextOutline : public MeshModifier {
 public:
  glm::vec4 OutlineColor{0.f, 0.f, 0.f, 1.f};
  int OutlineWidth = 1;

  void OnStart() override;
  // Pushes colour and width to the material and rebuilds the text.
  void _Refresh();
  void ModifyMesh(UiMesh& mesh) override;
  const TextOutlineMaterial& Material() const { return m_Material; }

  // Grows each quad of the list by `width` on every side.
  static void _ProcessVertices(std::vector<gfx::Vertex>& vertices, int width);

 private:
  TextOutlineMaterial m_Material;
  bool m_HasMaterial = false;
};
