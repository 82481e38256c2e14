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
#include "engine/gfx/frame_context.h"
#include "engine/gfx/frame_stats.h"
#include "engine/gfx/sprite.h"

namespace gfx {

struct MeshVertex {
  glm::vec3 pos;
  glm::vec3 normal;
  glm::vec2 uv;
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
  // Draws the whole frame, onto the screen or `into` the target that stands
  // for it; its last pass through the kept interface layer when `layered`
  // and the layer can hold it.
  void Submit(const FrameContext& frame, bool layered = false, TargetId into = 0);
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
  // screen, under an opaque clear colour), or each on its own, scissored,
  // onto the screen or `into` the target that stands for it. The places go
  // to RedrawnPlaces when drawn on the screen itself.
  void SubmitPlaces(const FrameContext& frame, std::span<const CanvasRect> changed, TargetId into);
  void SubmitEachPlace(const FrameContext& frame, std::span<const CanvasRect> changed, TargetId into);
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
