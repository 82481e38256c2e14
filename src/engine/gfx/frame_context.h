#pragma once
// What a frame is made of: the passes its source adds (canvas quads, tinted
// meshes under their own camera, clears, copies and full-screen passes, each
// aimed at the screen or a render target), and how two frames compare, which
// decides how much of the picture the renderer draws again (see renderer.h).
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/sprite.h"

namespace gfx {

using TargetId = uint32_t;      // 0: the screen
using MeshId = uint32_t;        // 0: none
using PassShaderId = uint32_t;  // 0: plain copy of the source, times `params` as a tint

// The canvas is 1080 units wide whatever the screen (matched by width).
inline constexpr float kCanvasWidth = 1080.f;
inline constexpr float kCanvasHeight = 1920.f;

struct Camera {
  glm::mat4 view{1.f};
  glm::mat4 projection{1.f};
  // Helpers in world units (192 canvas units each), looking down -z.
  static Camera Orthographic(glm::vec2 halfSize, float nearZ = -100.f, float farZ = 100.f);
  static Camera Perspective(float fovYRadians, float aspect, glm::vec3 eye, glm::vec3 target,
                            float nearZ = 0.1f, float farZ = 100.f);
};

// One mesh drawn with depth: texture times tint (straight alpha), lit by a
// soft light from the camera's side.
struct MeshDraw {
  MeshId mesh = 0;
  TextureId texture = 0;
  glm::mat4 model{1.f};
  glm::vec4 tint{1.f};
};

// The parts of `area` that no cover drawn after the triangle at `index` hides
// (`covers` in the order they were drawn), into `parts`; `scratch` is room
// to work in. A cover that would hide less than `worthCutting` of a part for
// each further part it cuts that part into leaves it whole: what lies under
// it is then drawn again, which is no fault, as the cover is drawn over it.
void Uncovered(const CanvasRect& area, uint32_t index, std::span<const Cover> covers,
               std::vector<CanvasRect>& parts, std::vector<CanvasRect>& scratch, float worthCutting = 0.f);

// What a full-screen or grid pass's shader reads besides its source: three
// vectors (`u_Params`, `u_Params2`, `u_Params3`), a second texture
// (`u_Source2`, full-screen passes only) and `u_Time`, the game time unless
// given.
struct PassInputs {
  glm::vec4 params{1.f};
  glm::vec4 params2{0.f};
  glm::vec4 params3{0.f};
  TextureId source2 = 0;
  std::optional<double> time;
};

class FrameContext {
 public:
  glm::ivec2 ScreenPx() const { return m_ScreenPx; }
  // The visible canvas: 1080 wide, height following the screen's aspect.
  glm::vec2 CanvasSize() const;
  // Canvas units per screen pixel.
  float CanvasPerPixel() const;

  // The list to add canvas quads to. Continues the last pass when that was a
  // canvas pass on the same target; otherwise starts a new one. A target's
  // canvas covers the same canvas rectangle as the screen.
  DrawList& Canvas(TargetId target = 0);
  // Tinted meshes with a depth buffer (cleared at the pass's start).
  void Meshes(const Camera& camera, std::span<const MeshDraw> draws, TargetId target = 0);
  // Clears a target (the screen is cleared to the clear colour every frame).
  void Clear(TargetId target, glm::vec4 color);
  // Copies the picture of target `from` into `target`, pixel for pixel when
  // the two are the same size (stretched when not).
  void Copy(TargetId from, TargetId target);
  // Draws `source` over all of `target` through a full-screen shader. A
  // second texture, when given, reaches the shader as `u_Source2`. The
  // shader's `u_Time` is `time` when given, else the game time.
  void FullScreen(PassShaderId shader, TextureId source, TargetId target, glm::vec4 params = glm::vec4(1.f),
                  TextureId source2 = 0, std::optional<double> time = std::nullopt);
  // Draws `source` over all of `target` through a grid of `cells` cells whose
  // points a grid shader's vertex stage places and shades (see
  // Renderer::CreateGridShader): smooth work done per point, not per pixel.
  // `params` and `params2` reach both stages; `time` as for FullScreen.
  void Grid(PassShaderId shader, glm::ivec2 cells, TextureId source, TargetId target, glm::vec4 params,
            glm::vec4 params2 = glm::vec4(0.f), std::optional<double> time = std::nullopt);
  // The same two with every input given.
  void FullScreen(PassShaderId shader, TextureId source, TargetId target, const PassInputs& inputs);
  void Grid(PassShaderId shader, glm::ivec2 cells, TextureId source, TargetId target,
            const PassInputs& inputs);

  // --- for the renderer ---
  enum class Kind : uint8_t { Canvas, Meshes, Clear, FullScreen, Grid, Copy };
  struct Pass {
    Kind kind = Kind::Canvas;
    TargetId target = 0;
    DrawList list;                 // Canvas
    Camera camera;                 // Meshes
    std::vector<MeshDraw> meshes;  // Meshes
    glm::vec4 color{0.f};          // Clear; FullScreen and Grid params
    PassShaderId shader = 0;       // FullScreen, Grid
    TextureId source = 0;          // FullScreen, Grid
    TextureId source2 = 0;         // FullScreen, optional
    double time = 0.0;             // FullScreen, Grid: the game time its shader sees
    glm::vec4 params2{0.f};        // FullScreen, Grid
    glm::vec4 params3{0.f};        // FullScreen, Grid
    glm::ivec2 cells{0};           // Grid
    TargetId from = 0;             // Copy
  };
  void Begin(glm::ivec2 screenPx);
  std::span<const Pass> Passes() const { return {m_Passes.data(), m_Used}; }
  // Whether any pass draws into a render target (whose picture a later frame may read).
  bool WritesTargets() const;
  // Same screen and the same passes with the same contents.
  bool SamePicture(const FrameContext& other) const;
  // The largest change from `other` of a canvas corner (in canvas units), a
  // uv and a colour channel, when the two have the same passes but for those;
  // none when anything else differs.
  struct Change {
    float pos = 0.f, uv = 0.f, color = 0.f;
  };
  std::optional<Change> ChangeFrom(const FrameContext& other) const;
  // Takes back `shown`'s corners, uvs and colours for every piece of canvas
  // triangles that changed by no more than those tolerances from it (see
  // DrawList::KeepUnseen), when the two have the same passes but for them:
  // a frame that must be drawn for one change then redraws only that, while
  // the others add up until they show.
  void KeepUnseen(const FrameContext& shown, float posTolerance, float uvTolerance, float colorTolerance);
  // Where this frame's picture can differ from `other`'s, as at most
  // `maxRects` rectangles on the screen's canvas, when the two differ only in
  // the corners, uvs or colours of some of their canvas triangles (same
  // screen, passes, batches and indices). Empty when they are the same; false
  // when anything else differs.
  bool ChangedRects(const FrameContext& other, size_t maxRects, std::vector<CanvasRect>& out) const;

 private:
  Pass& Next(Kind kind, TargetId target);
  glm::ivec2 m_ScreenPx{540, 960};
  std::vector<Pass> m_Passes;  // kept across frames, so an idle frame allocates nothing
  size_t m_Used = 0;
};

// A frame whose corners moved less than this share of a pixel from the
// picture on the screen, whose uvs moved less than this (a tenth of a texel
// of the largest page) and whose colours moved less than one step of 8-bit
// colour is not drawn: no pixel could show it. The slow endless loops of a
// level at rest (a bob of a few pixels over seconds, a glow's alpha over a
// second) then draw a frame every few steps instead of every step; what is
// shown is always within these bounds of the frame built.
inline constexpr float kUnseenMovePx = 0.125f;
inline constexpr float kUnseenUv = 1e-5f;
inline constexpr float kUnseenColor = 1.f / 255.f;

}  // namespace gfx
