#pragma once
// Draws frames through OpenGL ES 3.0. The host owns the GL context and asks
// for a frame; the renderer then calls the one frame source (registered by
// the UI layer) with a FrameContext, which the source fills with passes:
// canvas quads (a DrawList), tinted meshes under their own camera, clears
// and full-screen passes, each aimed at the screen or a render target.
// Passes are drawn in the order they were added. A frame whose passes equal
// the last drawn one's, or differ from them by less than a pixel can show,
// and that renders into no target, is not drawn again: the screen already
// shows it (a capture draws it afresh); of a frame that is drawn, what changed
// that little stays as shown. A frame that
// differs from it only in a few small places redraws just those places over
// a kept copy of the last picture, which then goes to the screen. A frame
// that renders into targets (moving water) is drawn whole but for its
// interface (the last canvas pass, over the world's): that is kept in a layer
// of its own, redrawn only where it changed and composed over the screen.
// With drawing switched off the source still runs and resources are still
// created, but nothing touches GL. One instance per process (Renderer::Get()).
//
//   gfx::Renderer::Get().SetFrameSource([](gfx::FrameContext& frame) {
//     gfx::DrawList& ui = frame.Canvas();   // canvas units, origin at the centre, y up
//     ...collect the UI into `ui`...
//     frame.Meshes(fishCamera, fishDraws, fishTarget);
//   });
#include <algorithm>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/draw_list.h"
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

struct MeshVertex {
  glm::vec3 pos;
  glm::vec3 normal;
  glm::vec2 uv;
};

// One mesh drawn with depth: texture times tint (straight alpha), lit by a
// soft light from the camera's side.
struct MeshDraw {
  MeshId mesh = 0;
  TextureId texture = 0;
  glm::mat4 model{1.f};
  glm::vec4 tint{1.f};
};

enum class TargetFormat : uint8_t { Float32, Float16, Rgba8 };
enum class TargetWrap : uint8_t { Clamp, Mirror };
// How a render target keeps its colour: the finest format it may take, four
// channels or two (red and green), a mip chain made again after every pass
// drawn into it, and how reads past its edges wrap.
struct TargetOptions {
  TargetFormat finest = TargetFormat::Float32;
  int channels = 4;
  bool mipmaps = false;
  TargetWrap wrap = TargetWrap::Clamp;
};

// An upright rectangle in canvas units.
struct CanvasRect {
  glm::vec2 min{0.f};
  glm::vec2 max{0.f};
  float Area() const { return std::max(max.x - min.x, 0.f) * std::max(max.y - min.y, 0.f); }
};

// The parts of `area` that no cover drawn after the triangle at `index` hides
// (`covers` in the order they were drawn), into `parts`; `scratch` is room
// to work in. A cover that would hide less than `worthCutting` of a part for
// each further part it cuts that part into leaves it whole: what lies under
// it is then drawn again, which is no fault, as the cover is drawn over it.
void Uncovered(const CanvasRect& area, uint32_t index, std::span<const Cover> covers,
               std::vector<CanvasRect>& parts, std::vector<CanvasRect>& scratch, float worthCutting = 0.f);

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

  // --- for the renderer ---
  enum class Kind : uint8_t { Canvas, Meshes, Clear, FullScreen, Grid };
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
    glm::vec4 params2{0.f};        // Grid
    glm::ivec2 cells{0};           // Grid
  };
  void Begin(glm::ivec2 screenPx);
  std::span<const Pass> Passes() const { return {m_Passes.data(), m_Used}; }
  // Whether any pass draws into a render target (whose picture a later frame may read).
  bool WritesTargets() const;
  // Same screen and the same passes with the same contents.
  bool SamePicture(const FrameContext& other) const;
  // The same passes, whose canvas corners lie within `posTolerance` canvas
  // units of `other`'s, their uvs within `uvTolerance` and colours within
  // `colorTolerance` a channel: a picture that no screen pixel can tell apart.
  bool LooksLike(const FrameContext& other, float posTolerance, float uvTolerance,
                 float colorTolerance) const;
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

struct FrameStats {
  int drawCalls = 0;
  int quads = 0;           // triangles drawn / 2
  double sourceMs = 0.0;   // time in the frame source (game side, not GL)
  bool drawn = false;      // GL drew a new picture (false: unchanged, or drawing off)
  int64_t redrawnPx = 0;   // screen pixels drawn afresh: all of them, or those of the changed places
  int64_t layerPx = 0;     // pixels of the kept interface layer drawn afresh
  int64_t composedPx = 0;  // screen pixels that layer was composed over
  // How far the frame built moved from the picture shown before it: its
  // largest corner move in screen pixels (not canvas units), colour change of
  // a channel and uv change, or none when that can't be told (other passes, a target
  // written, a texture changed, the screen's picture lost).
  std::optional<FrameContext::Change> change;
};

class Renderer {
 public:
  static Renderer& Get();

  // The UI layer's draw callback; called once per drawn frame.
  void SetFrameSource(std::function<void(FrameContext&)> source);

  // Called by the host once its GL context is current. False (logged) when
  // the context can't run the shaders. Without a call drawing stays off.
  bool InitGl();
  void ShutdownGl();
  bool DrawingOn() const;
  void SetDrawing(bool on) { m_Drawing = on; }

  // Builds a frame of `screenPx` and draws it when drawing is on and it
  // differs from the last one drawn.
  FrameStats Draw(glm::ivec2 screenPx);
  // The next frame is drawn even when unchanged (the window's picture was
  // lost: exposed, resized, shown again).
  void Invalidate() { m_Invalid = true; }
  // Waits for GL to finish the frame (for timing).
  void Finish();
  // Writes the last drawn frame to a PNG. False when drawing is off or the
  // file can't be written.
  bool Capture(const std::string& path);
  // Reads back the last frame as straight RGBA, top row first.
  std::vector<uint8_t> ReadPixels(glm::ivec2& size);

  void SetClearColor(glm::vec4 color) { m_ClearColor = color; }
  // Whether the screen keeps its picture from one frame to the next (nothing
  // swaps it away, as offscreen). A frame that changed in few places then
  // redraws them on the screen itself; else over a kept copy, which is then
  // copied to the screen whole.
  void SetScreenKept(bool kept) { m_ScreenKept = kept; }

  // Render targets, with a texture that canvas passes can draw like a
  // sprite (uv 0..1, y up). Colour is float32 where the GPU can render it,
  // else half-float, else 8-bit; `finest` caps it (8-bit for a plain picture,
  // which costs a software GL a quarter of the float's bandwidth).
  TargetId CreateTarget(glm::ivec2 size, TargetFormat finest = TargetFormat::Float32);
  TargetId CreateTarget(glm::ivec2 size, const TargetOptions& options);
  void ResizeTarget(TargetId target, glm::ivec2 size);
  // Lets go of a target for good once what drew into it has gone (its screen
  // was left): GL frees its pixels and depth, and it is never built again (a
  // later draw into it or resize does nothing).
  void ReleaseTarget(TargetId target);
  TextureId TargetTexture(TargetId target) const;
  TargetFormat TargetColorFormat() const;

  MeshId CreateMesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
  // A full-screen fragment shader (GLSL ES 3.00 body after the header).
  // Inputs: `in vec2 v_Uv`; uniforms `sampler2D u_Source`, `u_Source2`, `vec4 u_Params`,
  // `float u_Time`; output `out vec4 o_Color` (premultiplied). A shader that
  // covers its target with opaque colour needs no blending (`blends` false).
  PassShaderId CreatePassShader(std::string fragmentSource, bool blends = true);
  // A grid pass's shader (GLSL ES 3.00 bodies after their headers). The
  // vertex body's main sets `gl_Position` and its own outputs; it may call
  // `vec2 GridUv()`, the point's place on the target (0..1, y up). Both
  // stages see `u_Source`, `u_Params`, `u_Params2` and `u_Time`, in high
  // precision; the fragment body declares its inputs and writes `o_Color`.
  PassShaderId CreateGridShader(std::string vertexSource, std::string fragmentSource, bool blends = true);

  // Bytes of texture memory in use (atlases, glyphs, targets), for stats.
  int64_t TextureBytes() const;
  // Atlas pages stay in GL while they fit the budget; past it, pages that no
  // draw has used for a while are let go (the next draw reads the file again).
  // It is given for pages held as baked; a screen that holds them shrunk
  // holds as much less. The default holds one screen's pages (home's or a
  // level's, about 67 MB as baked), so that a dialog never waits for its
  // page, and more: a screen's own pages may go undrawn for seconds while it
  // starts under a cover, and one let go then is read again mid-animation.
  static constexpr int64_t kDefaultPageBudget = int64_t{96} << 20;
  void SetPageBudget(int64_t bytes);
  // Lets go of what GL holds of an atlas page read from its file, when the
  // only screen that draws from it goes; the next draw reads the file again.
  void LetGoOfPage(TextureId page);
  FrameStats LastStats() const { return m_LastStats; }
  // The screen rectangles (x, y from the bottom left, width, height) that the
  // last drawn frame redrew on the screen, when it redrew only those; none
  // when it drew the whole screen.
  const std::vector<glm::ivec4>& RedrawnPlaces() const { return m_Redrawn; }

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

 private:
  struct Impl;
  // Draws the whole frame; its last pass through the kept interface layer
  // when `layered` and the layer can hold it.
  void Submit(const FrameContext& frame, bool layered = false);
  // Brings the kept layer up to date with the interface's pass (nothing, its
  // changed places, or all of it), to be composed over the screen after the
  // passes under it. False, with nothing drawn, when the pass must be drawn
  // straight: it samples a render target, or it changed in shape or in too
  // many places since the last frame (it is kept once it comes to rest).
  bool DrawLayered(const FrameContext& frame, const FrameContext::Pass& pass);
  // Whether the passes under the interface change every frame, so that the
  // frame is drawn whole each time and its interface is kept: it renders into
  // targets, or a full-screen pass's game time moved since the last frame
  // drawn (moving water).
  bool MovesEveryFrame(const FrameContext& frame) const;
  // Lets go of the layer's pixels once no frame has used it for a while (a level).
  void LetIdleLayerGo(double now);
  // Draws the changed places of `frame` over the last picture, or all of it
  // when the last picture is not at hand, and shows the result.
  void SubmitChanged(const FrameContext& frame, std::span<const CanvasRect> changed);
  // Draws the changed places all in one go (every pass a canvas pass on the
  // screen, under an opaque clear colour), or each on its own, scissored.
  // The places go to RedrawnPlaces when drawn `onScreen`.
  void SubmitPlaces(const FrameContext& frame, std::span<const CanvasRect> changed, bool onScreen);
  void SubmitEachPlace(const FrameContext& frame, std::span<const CanvasRect> changed, bool onScreen);
  std::function<void(FrameContext&)> m_Source;
  FrameContext m_Frame;
  FrameContext m_Shown;  // the last frame drawn
  std::vector<CanvasRect> m_Changed;
  std::vector<glm::ivec4> m_Redrawn;
  std::vector<glm::ivec4> m_Places;  // the changed places on the screen, none overlapping
  TargetId m_Kept = 0;               // a copy of the screen's picture, for frames that change little
  bool m_KeptFresh = false;          // the screen or that copy holds the last frame drawn
  bool m_ScreenKept = false;
  TargetId m_Layer = 0;          // the interface's kept picture, premultiplied, clear where it draws nothing
  bool m_LayerHolds = false;     // it holds the picture of m_LayerShown's pass
  uint64_t m_LayerTextures = 0;  // the textures' changes when it was drawn
  double m_LayerUsed = 0;        // real seconds, when last composed
  FrameContext m_LayerNow, m_LayerShown;  // the interface's pass alone: this frame's and the last one's
  std::unique_ptr<Impl> m_Impl;
  bool m_Drawing = true;
  bool m_Invalid = true;
  bool m_ShownStale = false;  // the last Draw kept the screen, which a swap may since have lost
  uint64_t m_ShownTextures = 0;
  glm::vec4 m_ClearColor{0.f, 0.f, 0.f, 1.f};
  glm::vec4 m_ShownClearColor{0.f};
  FrameStats m_LastStats;
};

}  // namespace gfx
