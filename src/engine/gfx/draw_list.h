#pragma once
// What a frame draws, in order: textured, tinted quads in canvas space, each
// with a clip rectangle, collected by the UI and world passes and batched by
// the renderer. Colours are straight (not premultiplied); the renderer
// premultiplies.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/gfx/sprite.h"

namespace gfx {

struct Vertex {
  glm::vec2 pos;  // canvas units (origin at the screen's centre, y up)
  glm::vec2 uv;
  glm::vec4 color;
};

enum class Blend : uint8_t { Normal, Additive };
enum class Shader : uint8_t { Sprite, Text, Grey };

struct Clip {
  glm::vec2 min{-1e9f};
  glm::vec2 max{1e9f};
  bool operator==(const Clip&) const = default;
};

// Text is drawn from signed-distance glyphs; these shape its edge.
struct TextStyle {
  float softness = 0.f;
  glm::vec4 outlineColor{0.f};
  float outlineWidth = 0.f;  // in distance units, 0..0.5
  bool operator==(const TextStyle&) const = default;
};

struct Batch {
  TextureId texture = 0;
  Blend blend = Blend::Normal;
  Shader shader = Shader::Sprite;
  Clip clip;
  TextStyle text;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// An opaque rectangle drawn over what came before it in a list: that part of
// everything before `index`, where the covering triangles begin, is hidden.
struct Cover {
  uint32_t index = 0;
  glm::vec2 min{0.f}, max{0.f};
  bool operator==(const Cover&) const = default;
};

class DrawList {
 public:
  // Appends one quad given its four corners (bottom-left, bottom-right,
  // top-right, top-left) and their uvs; neighbouring quads that share state
  // join one batch.
  void Quad(const Vertex (&corners)[4], TextureId texture, const Clip& clip, Blend blend = Blend::Normal,
            Shader shader = Shader::Sprite, const TextStyle& text = {});
  // Appends `count` quads that share state, as Quad would one by one, and
  // gives their corners (four a quad, in Quad's order) for the caller to
  // fill before anything else is appended.
  Vertex* AddQuads(size_t count, TextureId texture, const Clip& clip, Blend blend = Blend::Normal,
                   Shader shader = Shader::Sprite, const TextStyle& text = {});
  // Appends a triangle mesh (particles, trails, filled images).
  void Mesh(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices, TextureId texture,
            const Clip& clip, Blend blend = Blend::Normal);
  // Marks that the triangles appended from index `from` on cover this
  // rectangle with opaque colour, so that what was appended before them is
  // hidden inside it.
  void Covered(glm::vec2 min, glm::vec2 max, uint32_t from);
  void Clear();
  // Takes back `shown`'s corners for every piece (triangles joined by shared
  // corners: a quad, a mesh) none of whose corners moved further from them
  // than `posTolerance` canvas units, `uvTolerance` in uv and
  // `colorTolerance` a channel, so that only pieces that changed by more are
  // drawn again. The lists must have the same indices.
  void KeepUnseen(const DrawList& shown, float posTolerance, float uvTolerance, float colorTolerance);

  const std::vector<Vertex>& Vertices() const { return m_Vertices; }
  const std::vector<uint32_t>& Indices() const { return m_Indices; }
  const std::vector<Batch>& Batches() const { return m_Batches; }
  const std::vector<Cover>& Covers() const { return m_Covers; }

 private:
  Batch& BatchFor(TextureId texture, const Clip& clip, Blend blend, Shader shader, const TextStyle& text);
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
  std::vector<Batch> m_Batches;
  std::vector<Cover> m_Covers;
};

}  // namespace gfx
