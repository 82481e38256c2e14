#pragma once
// The renderer's private state: resources kept on the CPU side (so they can
// be made with drawing off) and their GL objects, made when first drawn.
#include <GLES3/gl3.h>

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/gl_program.h"
#include "engine/gfx/raster_policy.h"
#include "engine/gfx/renderer.h"

namespace gfx {

struct CanvasProgram {
  GlProgram program;
  GLint canvasHalf = -1, softness = -1, outlineWidth = -1, outlineColor = -1;
  bool Build(const char* fragment, const char* name);
};

struct GlTexture {
  GLuint id = 0;
  uint32_t version = 0;
  double lastUsed = 0;  // real seconds, when last bound for a draw
  int64_t bytes = 0;    // what GL holds for it, mip chain included
  bool opaque = false;  // every texel fully opaque
  float scale = 1.f;    // of the image's size, as uploaded
};

struct TargetData {
  glm::ivec2 size{0};
  TextureId texture = 0;
  TargetFormat finest = TargetFormat::Float32;
  int channels = 4;
  bool mipmaps = false;
  TargetWrap wrap = TargetWrap::Clamp;
  GLuint framebuffer = 0, depth = 0;
  bool built = false;
  bool released = false;  // its owner has gone: never built again
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  GLuint vao = 0, vbo = 0, ibo = 0;
};

struct PassShader {
  std::string body;
  std::string vertexBody;  // a grid shader's; empty for a full-screen one
  GlProgram program;
  GLint params = -1, time = -1, params2 = -1, cells = -1;
  bool tried = false;
  bool blends = true;
};

// The screen pixels a canvas rectangle touches (a pixel wider each way, for
// rounding at its edges), as x, y from the bottom left, width, height.
glm::ivec4 PixelRect(const CanvasRect& r, glm::vec2 canvas, glm::ivec2 screenPx);

// Whether a triangle can show: some corner not fully transparent, some area
// (a part shrunk to nothing covers no pixel, yet would cost a draw call where
// its texture differs from its neighbours'), and its bounds meet `lo`..`hi`.
bool Visible(const Vertex& a, const Vertex& b, const Vertex& c, glm::vec2 lo, glm::vec2 hi);

// Whether two batches draw with the same state (and may join one draw call).
bool SameState(const Batch& a, const Batch& b);

// Where a draw goes and how much of it it may touch. Each call is handed its
// own, so that nothing is left set between calls for the next to find.
struct DrawScope {
  // The target that stands for the screen (the kept picture), or 0.
  TargetId screen = 0;
  // The pixels being redrawn (x, y, width, height), when only a place is:
  // every draw is scissored to it, and only triangles that meet it are drawn.
  std::optional<glm::ivec4> place;
  bool intoLayer = false;  // canvas runs go into the kept interface layer
  // The screen's depth was cleared with its colour and not drawn since.
  bool depthFresh = false;

  // The target a pass for `target` draws into (0: the screen itself).
  TargetId Into(TargetId target) const { return target != 0 ? target : screen; }
  DrawScope Within(glm::ivec4 px) const {
    DrawScope s = *this;
    s.place = px;
    return s;
  }
};

// Draws nothing outside the place being redrawn, if one is.
void UseScissor(const std::optional<glm::ivec4>& place);

struct Renderer::Impl {
  bool glReady = false;
  RasterPolicy raster;  // what the GL in use needs done its way
  TargetFormat targetFormat = TargetFormat::Rgba8;
  std::vector<TargetData> targets;      // id - 1
  std::vector<MeshData> meshes;         // id - 1
  std::vector<PassShader> passShaders;  // id - 1

  // --- GL ---
  CanvasProgram sprite, text, grey, layer;
  GlProgram mesh;
  GLint meshMvp = -1, meshModel = -1, meshTint = -1, meshLight = -1;
  PassShader copy;
  GLuint canvasVao = 0, canvasVbo = 0, canvasIbo = 0, emptyVao = 0;
  GLuint white = 0;
  GLuint gridVao = 0, gridIbo = 0;  // the triangles of a grid of gridCells
  glm::ivec2 gridCells{0};
  std::unordered_map<TextureId, GlTexture> textures;
  std::vector<uint32_t> indices;      // the frame's kept triangles
  std::vector<Vertex> placeVertices;  // those that a changed place draws
  std::vector<uint32_t> remap;        // a list's vertex to its place in them
  // For drawing changed places in one go: the places in canvas units, the
  // covers near them, those that meet each (cut to it; from
  // coverStart[place]), and room to work in.
  std::vector<CanvasRect> placeRects, shownParts, scratchParts, triangleParts;
  std::vector<Cover> nearCovers, placeCovers;
  std::vector<size_t> coverStart;
  std::vector<bool> placeUnder;  // by place: an opaque quad covers it whole
  struct Run {
    const Batch* batch;
    uint32_t first, count;
    bool solid;  // every corner fully opaque: with an opaque texture, nothing to blend
  };
  std::vector<Run> runs;
  glm::ivec2 screenPx{0};
  // Something GL held was let go since the software GL's scenes were last all used.
  bool letGo = false;
  // Quads over the screen cells that the kept layer covers.
  std::vector<Vertex> layerCells;
  std::vector<uint32_t> layerCellIndices;
  int64_t cellsPx = 0;
  const DrawList* uploaded = nullptr;  // whose vertices the canvas buffer holds, this frame
  // Screen pixels per canvas unit, at most 1: the size pages are held at.
  float pageScale = 1.f;
  FrameStats stats;
  double nextEvictCheck = 0;
  int64_t pageBudget = Renderer::kDefaultPageBudget;

  bool Init();
  void Shutdown();
  TargetFormat ChooseTargetFormat();
  GLuint Texture(TextureId id);
  void EvictIdleTextures(double now);
  void KeepTextures(const FrameContext& frame, double now);
  bool Opaque(TextureId id) const;
  // Binds a target (0: the screen itself) and its viewport, building it first
  // if GL doesn't hold it yet; false for one released or unknown.
  bool BindTarget(TargetId id, glm::ivec2& size);
  void BuildTarget(TargetData& t);
  // Gives the bound target `t` its depth, at its size.
  void AttachDepth(TargetData& t);
  // Frees what GL holds of a target (its colour, framebuffer and depth).
  void DropTarget(TargetData& t);
  // Draws a pass; returns whether the screen's depth is still fresh after it.
  bool DrawPass(const FrameContext& frame, const FrameContext::Pass& pass, const DrawScope& scope);
  // Whether a pass paints every pixel of the screen with its own opaque colour.
  bool PaintsWholeScreen(const FrameContext::Pass& pass);
  void DrawCanvas(const FrameContext& frame, const DrawList& list, glm::ivec2 size, const DrawScope& scope);
  // Draws a run, scissored to its batch's clip and the changed place unless
  // its triangles were cut to them.
  void DrawRun(const Run& run, glm::vec2 canvasHalf, glm::ivec2 size, const DrawScope& scope,
               bool scissored = true);
  // Whether DrawPlaces can draw the changed places of this frame.
  static bool PlacesInOneGo(const FrameContext& frame, glm::vec4 clearColor);
  // Draws the changed places (disjoint screen rectangles) of a frame whose
  // passes are all canvas passes on the screen, all in one go.
  void DrawPlaces(const FrameContext& frame, std::span<const glm::ivec4> places, glm::vec4 clearColor,
                  const DrawScope& scope);
  // DrawPlaces step by step. The places in canvas units (into placeRects),
  // with the measures that cutting triangles to them needs.
  struct PlaceMeasures {
    glm::vec2 half{0.f}, perPx{0.f}, scale{0.f};  // the canvas's half size; units a pixel, pixels a unit
    CanvasRect bound;                             // holds every place
    float worthCutting = 0.f;                     // the area a cover must hide for each part it adds
  };
  PlaceMeasures PlacesOnCanvas(const FrameContext& frame, std::span<const glm::ivec4> places,
                               glm::ivec2 size);
  // The clear colour first, over every place that no opaque quad covers
  // whole (the level's background does).
  void ClearPlaces(const FrameContext& frame, glm::vec4 clearColor, const PlaceMeasures& m);
  // The covers of a pass that meet each place, cut to it (from coverStart[place]).
  void GatherPlaceCovers(const DrawList& list, const CanvasRect& bound);
  // Adds the shown parts of a batch's triangles, and their run.
  void CutBatch(const DrawList& list, const Batch& b, const PlaceMeasures& m);
  // The parts that show of an upright quad (its six indices at `quad`) or of
  // a triangle, added; whether there were any.
  bool CutQuad(const std::vector<Vertex>& v, const uint32_t* quad, const CanvasRect& clip, uint32_t after,
               const PlaceMeasures& m);
  bool CutTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const CanvasRect& clip, uint32_t index,
                   const PlaceMeasures& m);
  // Each part of the places that `box` (within `clip`) meets and that no
  // cover drawn after the triangle at `index` hides.
  std::span<const CanvasRect> ShownParts(const CanvasRect& box, const CanvasRect& clip, uint32_t index,
                                         float worthCutting);
  void DrawMeshes(const FrameContext::Pass& pass, const DrawScope& scope);
  void UsePassShader(const PassShader& s, const FrameContext::Pass& pass);
  // Sends vertices and indices for canvas triangles drawn from them alone
  // (not a list's own vertices), leaving the canvas vertex array bound.
  void UploadCanvas(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  void DrawFullScreen(const FrameContext::Pass& pass);
  // Hands what is drawn so far to a GL that works on it only once flushed.
  void HandToRasteriser();
  // Has a GL that keeps what was let go in its scenes of work use each of
  // them, so that none stays idle holding it.
  void UseEveryScene();
  // Whether a pass covers the whole screen with one shader (the water).
  static bool WholeScreen(const FrameContext::Pass& pass);
  void DrawGrid(const FrameContext::Pass& pass);
  void BindGrid(glm::ivec2 cells);
  bool Layerable(const DrawList& list) const;
  void DrawIntoLayer(const FrameContext& frame, const DrawList& list, TargetId layer,
                     std::span<const CanvasRect> places);
  void MarkLayerCells(const FrameContext& frame, const DrawList& list);
  void ComposeLayer(const FrameContext& frame, TargetId kept, const DrawScope& scope);
  // The screen pixels that the kept layer of `list` hides with opaque colour, if any.
  std::optional<glm::ivec4> HiddenUnder(const FrameContext& frame, const DrawList& list) const;
  // Draws a pass round what the layer hides (all of it when nothing is);
  // returns whether the screen's depth is still fresh after it.
  bool DrawAroundHidden(const FrameContext& frame, const FrameContext::Pass& pass, const DrawScope& scope,
                        const std::optional<glm::ivec4>& hidden);
  void CopyToScreen(TargetId kept);
  bool EnsurePassShader(PassShader& shader);
  void UploadMesh(MeshData& m);
};

}  // namespace gfx
