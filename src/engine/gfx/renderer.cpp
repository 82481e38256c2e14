#include "engine/gfx/renderer.h"

#include <algorithm>

#include <malloc.h>
#include <stb_image_write.h>

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gfx/renderer_impl.h"
#include "engine/gfx/texture_store.h"

namespace gfx {
namespace {
// Blocks this large (pages, their pixels, a software GL's copies) come
// straight from the system and go back to it when freed. Left to itself the
// allocator raises this bar after each such free, and pages let go later stay
// in the process as holes.
constexpr int kOwnMappingBytes = 1 << 20;
// Pages are baked at a pixel a canvas unit or less; a screen this close to
// that scale holds them as baked.
constexpr float kWholePageScale = 0.95f;
// A frame that differs from the last in at most this many places (the parts
// of a glow that show round its tile are four), covering at most this share
// of the screen, redraws only those places.
constexpr size_t kMaxChangedRects = 24;
constexpr float kMaxChangedShare = 0.5f;
// Changed places are redrawn this many pixels wider than their triangles'
// bounds, for rounding at their edges.
constexpr int kChangedMarginPx = 1;
// Places that overlap on the screen (their margins do, where two changes lie
// near) are drawn as one where that adds at most this many pixels: each place
// cuts every triangle under it again, and a software GL pays for each
// triangle, and for each block of pixels a sliver's triangles touch.
constexpr int64_t kJoinSlackPx = 256;
}  // namespace

glm::ivec4 PixelRect(const CanvasRect& r, glm::vec2 canvas, glm::ivec2 screenPx) {
  glm::vec2 scale = glm::vec2(screenPx) / canvas;
  glm::ivec2 lo = glm::ivec2(glm::floor((r.min + canvas * 0.5f) * scale)) - kChangedMarginPx;
  glm::ivec2 hi = glm::ivec2(glm::ceil((r.max + canvas * 0.5f) * scale)) + kChangedMarginPx;
  lo = glm::clamp(lo, glm::ivec2(0), screenPx);
  hi = glm::clamp(hi, glm::ivec2(0), screenPx);
  return {lo, hi - lo};
}

namespace {
// Cuts screen rectangles (x, y, width, height) so that none overlaps another
// and together they cover the same pixels.
void MakeDisjoint(std::vector<glm::ivec4>& rects) {
  std::vector<PixelBox> scratch, cut;
  for (const glm::ivec4& r : rects) {
    size_t from = scratch.size();
    scratch.push_back(FromXywh(r));
    for (size_t o = 0; o < from; ++o) {
      cut.clear();
      for (size_t i = from; i < scratch.size(); ++i) Subtract(scratch[i], scratch[o], cut);
      scratch.resize(from);
      scratch.insert(scratch.end(), cut.begin(), cut.end());
    }
  }
  rects.clear();
  for (const PixelBox& r : scratch) rects.push_back(ToXywh(r));
}

// Joins screen rectangles that overlap or touch where their bounds cover at
// most `slackPx` pixels more than the two do together, so that the slivers
// of their overlap aren't cut into places of their own.
void JoinOverlapping(std::vector<glm::ivec4>& rects, int64_t slackPx) {
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j) {
      PixelBox a = FromXywh(rects[i]), b = FromXywh(rects[j]);
      if (!Touch(a, b)) continue;
      int64_t together = a.Area() + b.Area() - Intersection(a, b).Area();
      PixelBox joined = Bounds(a, b);
      if (joined.Area() - together > slackPx) continue;
      rects[i] = ToXywh(joined);
      rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
      // The joined one may now meet any other.
      i = static_cast<size_t>(-1);
      break;
    }
}

float PageScale(glm::ivec2 screenPx) {
  float scale = static_cast<float>(screenPx.x) / kCanvasWidth;
  return scale >= kWholePageScale ? 1.f : std::max(scale, 1.f / 16.f);
}
}  // namespace

Renderer& Renderer::Get() {
  static Renderer renderer;
  return renderer;
}

Renderer::Renderer() : m_Impl(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

void Renderer::SetFrameSource(std::function<void(FrameContext&)> source) { m_Source = std::move(source); }

bool Renderer::InitGl() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
  m_Impl->glReady = m_Impl->Init();
  return m_Impl->glReady;
}

void Renderer::ShutdownGl() {
  if (m_Impl->glReady) m_Impl->Shutdown();
  m_Impl->glReady = false;
}

bool Renderer::DrawingOn() const { return m_Impl->glReady && m_Drawing; }

TargetFormat Renderer::TargetColorFormat() const { return m_Impl->targetFormat; }

FrameStats Renderer::Draw(glm::ivec2 screenPx) {
  m_Frame.Begin(screenPx);
  auto start = std::chrono::steady_clock::now();
  if (m_Source) logging::Guard("frame source", [&] { m_Source(m_Frame); });
  double sourceMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!DrawingOn()) {
    m_Invalid = true;
    m_LastStats = {0, 0, sourceMs};
    return m_LastStats;
  }
  Impl& gl = *m_Impl;
  double now = Clock::Get().RealTime();
  LetIdleLayerGo(now);
  if (gl.letGo) gl.UseEveryScene();
  // Made (and sized) before the textures are counted; GL holds it only once used.
  if (!m_ScreenKept) {
    if (!m_Kept) m_Kept = CreateTarget(screenPx, TargetFormat::Rgba8);
    ResizeTarget(m_Kept, screenPx);
  }
  uint64_t textures = TextureStore::Get().Changes();
  // Over the picture shown: how far this frame has moved from it. A frame
  // that renders into a target is always drawn, since what it reads from one
  // may have changed with the last frame.
  bool overShown = !m_Invalid && textures == m_ShownTextures && m_ClearColor == m_ShownClearColor &&
                   !m_Frame.WritesTargets();
  std::optional<FrameContext::Change> change;
  if (overShown) change = m_Frame.SamePicture(m_Shown) ? FrameContext::Change{} : m_Frame.ChangeFrom(m_Shown);
  if (change) change->pos /= m_Frame.CanvasPerPixel();
  // The picture on the screen is this frame's, or no pixel of it could show
  // the difference: nothing to draw.
  if (change && change->pos <= kUnseenMovePx && change->uv <= kUnseenUv && change->color <= kUnseenColor) {
    gl.KeepTextures(m_Shown, now);
    gl.EvictIdleTextures(now);
    m_ShownStale = true;
    m_LastStats = {0, 0, sourceMs};
    m_LastStats.change = change;
    return m_LastStats;
  }
  gl.stats = {0, 0, sourceMs};
  gl.stats.change = change;
  m_Redrawn.clear();
  // What changed too little to show stays as it is on the screen, so that
  // this frame redraws only what did show (a glow's step of colour, not every
  // bobbing drop's twentieth of a pixel besides).
  if (overShown)
    m_Frame.KeepUnseen(m_Shown, m_Frame.CanvasPerPixel() * kUnseenMovePx, kUnseenUv, kUnseenColor);
  // A frame that changed in a few small places redraws them over the kept picture.
  bool few = overShown && m_Frame.ChangedRects(m_Shown, kMaxChangedRects, m_Changed);
  if (few) {
    float changed = 0.f;
    for (const CanvasRect& r : m_Changed) changed += r.Area();
    glm::vec2 canvas = m_Frame.CanvasSize();
    few = changed <= kMaxChangedShare * canvas.x * canvas.y;
  }
  if (few) {
    gl.KeepTextures(m_Frame, now);
    SubmitChanged(m_Frame, m_Changed);
  } else {
    Submit(m_Frame, MovesEveryFrame(m_Frame));
    gl.stats.redrawnPx = int64_t{screenPx.x} * screenPx.y;
    m_KeptFresh = m_ScreenKept;
  }
  gl.EvictIdleTextures(now);
  std::swap(m_Frame, m_Shown);
  m_Invalid = false;
  m_ShownStale = false;
  m_ShownTextures = textures;
  m_ShownClearColor = m_ClearColor;
  m_LastStats = gl.stats;
  m_LastStats.drawn = true;
  return m_LastStats;
}

void Renderer::Submit(const FrameContext& frame, bool layered, TargetId into) {
  Impl& gl = *m_Impl;
  gl.screenPx = frame.ScreenPx();
  gl.pageScale = PageScale(gl.screenPx);
  gl.uploaded = nullptr;
  glm::ivec2 size;
  gl.BindTarget(into, size);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(m_ClearColor.r, m_ClearColor.g, m_ClearColor.b, m_ClearColor.a);
  std::span<const FrameContext::Pass> passes = frame.Passes();
  // The screen's depth is cleared with its colour, where it costs nothing
  // extra; a software GL pays a whole pass for a depth clear of its own. Under
  // a first pass that paints every pixel opaquely (the water) the colour is
  // not cleared.
  bool painted = !passes.empty() && gl.PaintsWholeScreen(passes.front());
  glClear(painted ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl.HandToRasteriser();
  DrawScope scope{.screen = into, .depthFresh = true};
  // Over passes that change every frame the interface is kept in its layer,
  // which hides what lies under its opaque parts.
  bool kept = layered && passes.size() > 1 && DrawLayered(frame, passes.back());
  std::optional<glm::ivec4> hidden;
  if (kept) hidden = gl.HiddenUnder(frame, passes.back().list);
  size_t drawn = passes.size() - (kept ? 1 : 0);
  for (size_t i = 0; i < drawn; ++i) {
    scope.depthFresh = gl.DrawAroundHidden(frame, passes[i], scope, hidden);
    if (i + 1 < passes.size() && Impl::WholeScreen(passes[i])) gl.HandToRasteriser();
  }
  if (kept) gl.ComposeLayer(frame, m_Layer, scope);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::SubmitChanged(const FrameContext& frame, std::span<const CanvasRect> changed) {
  Impl& gl = *m_Impl;
  glm::ivec2 screen = frame.ScreenPx();
  TargetId into = m_ScreenKept ? 0 : m_Kept;
  if (into && !gl.targets[into - 1].built) m_KeptFresh = false;
  if (!m_KeptFresh) {
    Submit(frame, false, into);
    gl.stats.redrawnPx = int64_t{screen.x} * screen.y;
  } else {
    gl.screenPx = screen;
    gl.pageScale = PageScale(screen);
    gl.uploaded = nullptr;
    if (Impl::PlacesInOneGo(frame, m_ClearColor))
      SubmitPlaces(frame, changed, into);
    else
      SubmitEachPlace(frame, changed, into);
  }
  m_KeptFresh = true;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (into) gl.CopyToScreen(into);
}

void Renderer::SubmitPlaces(const FrameContext& frame, std::span<const CanvasRect> changed, TargetId into) {
  Impl& gl = *m_Impl;
  // Places that overlap would blend twice where they meet.
  m_Places.clear();
  for (const CanvasRect& r : changed) {
    glm::ivec4 px = PixelRect(r, frame.CanvasSize(), frame.ScreenPx());
    if (px.z > 0 && px.w > 0) m_Places.push_back(px);
  }
  JoinOverlapping(m_Places, kJoinSlackPx);
  MakeDisjoint(m_Places);
  gl.DrawPlaces(frame, m_Places, m_ClearColor, DrawScope{.screen = into});
  for (const glm::ivec4& px : m_Places) gl.stats.redrawnPx += int64_t{px.z} * px.w;
  m_Redrawn.clear();
  if (into == 0) m_Redrawn = m_Places;
}

void Renderer::SubmitEachPlace(const FrameContext& frame, std::span<const CanvasRect> changed,
                               TargetId into) {
  Impl& gl = *m_Impl;
  glm::ivec2 screen = frame.ScreenPx();
  glm::ivec2 size;
  for (const CanvasRect& r : changed) {
    glm::ivec4 px = PixelRect(r, frame.CanvasSize(), screen);
    if (px.z <= 0 || px.w <= 0) continue;
    gl.BindTarget(into, size);
    UseScissor(px);
    glClearColor(m_ClearColor.r, m_ClearColor.g, m_ClearColor.b, m_ClearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawScope scope{.screen = into, .place = px, .depthFresh = true};
    for (const FrameContext::Pass& pass : frame.Passes()) scope.depthFresh = gl.DrawPass(frame, pass, scope);
    gl.stats.redrawnPx += int64_t{px.z} * px.w;
    if (into == 0) m_Redrawn.push_back(px);
  }
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::Finish() {
  if (m_Impl->glReady) glFinish();
}

std::vector<uint8_t> Renderer::ReadPixels(glm::ivec2& size) {
  size = m_Impl->screenPx;
  std::vector<uint8_t> pixels;
  if (!DrawingOn() || size.x <= 0 || size.y <= 0) return pixels;
  // A kept frame draws into no target, so drawing it again changes nothing
  // but the screen, whose picture a swap may have taken.
  if (m_ShownStale) {
    m_Impl->stats = {};
    Submit(m_Shown);
    m_ShownStale = false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> raw(static_cast<size_t>(size.x) * size.y * 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL's rows run bottom-up; a picture's run top-down. The frame is opaque.
  pixels.resize(raw.size());
  size_t row = static_cast<size_t>(size.x) * 4;
  for (int y = 0; y < size.y; ++y)
    std::copy_n(raw.data() + (size.y - 1 - y) * row, row, pixels.data() + y * row);
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return pixels;
}

bool Renderer::Capture(const std::string& path) {
  glm::ivec2 size;
  std::vector<uint8_t> pixels = ReadPixels(size);
  if (pixels.empty()) {
    logging::Error("no frame to capture: drawing is off");
    return false;
  }
  if (!stbi_write_png(path.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4)) {
    logging::Error("can't write {}", path);
    return false;
  }
  return true;
}

TargetId Renderer::CreateTarget(glm::ivec2 size, TargetFormat finest) {
  return CreateTarget(size, TargetOptions{.finest = finest});
}

TargetId Renderer::CreateTarget(glm::ivec2 size, const TargetOptions& options) {
  // The enumeration runs from the finest format to the coarsest.
  TargetFormat format = std::max(m_Impl->targetFormat, options.finest);
  int channelBytes = format == TargetFormat::Float32 ? 4 : format == TargetFormat::Float16 ? 2 : 1;
  TargetData t;
  t.finest = options.finest;
  t.channels = options.channels == 2 ? 2 : 4;
  t.mipmaps = options.mipmaps;
  t.wrap = options.wrap;
  t.size = glm::max(size, glm::ivec2(1));
  t.texture = TextureStore::Get().AddTarget(t.size, channelBytes * t.channels);
  if (TextureImage* image = TextureStore::Get().Find(t.texture)) image->mipmaps = t.mipmaps;
  m_Impl->targets.push_back(t);
  return static_cast<TargetId>(m_Impl->targets.size());
}

void Renderer::ResizeTarget(TargetId target, glm::ivec2 size) {
  if (target == 0 || target > m_Impl->targets.size()) return;
  TargetData& t = m_Impl->targets[target - 1];
  if (t.released) return;
  size = glm::max(size, glm::ivec2(1));
  if (t.size == size) return;
  t.size = size;
  t.built = false;
  if (TextureImage* image = TextureStore::Get().Find(t.texture)) {
    image->size = size;
    TextureStore::Get().Touch(t.texture);
  }
}

void Renderer::ReleaseTarget(TargetId target) {
  if (target == 0 || target > m_Impl->targets.size()) return;
  TargetData& t = m_Impl->targets[target - 1];
  if (t.released) return;
  if (t.built) m_Impl->DropTarget(t);
  t.released = true;
  // It holds nothing now; a frame that still showed it is drawn afresh.
  if (TextureImage* image = TextureStore::Get().Find(t.texture)) {
    image->size = {0, 0};
    TextureStore::Get().Touch(t.texture);
  }
}

TextureId Renderer::TargetTexture(TargetId target) const {
  if (target == 0 || target > m_Impl->targets.size()) return 0;
  return m_Impl->targets[target - 1].texture;
}

MeshId Renderer::CreateMesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
  MeshData m;
  m.vertices = std::move(vertices);
  m.indices = std::move(indices);
  m_Impl->meshes.push_back(std::move(m));
  return static_cast<MeshId>(m_Impl->meshes.size());
}

PassShaderId Renderer::CreatePassShader(std::string fragmentSource, bool blends) {
  PassShader s;
  s.body = std::move(fragmentSource);
  s.blends = blends;
  m_Impl->passShaders.push_back(std::move(s));
  return static_cast<PassShaderId>(m_Impl->passShaders.size());
}

PassShaderId Renderer::CreateGridShader(std::string vertexSource, std::string fragmentSource, bool blends) {
  PassShader s;
  s.vertexBody = std::move(vertexSource);
  s.body = std::move(fragmentSource);
  s.blends = blends;
  m_Impl->passShaders.push_back(std::move(s));
  return static_cast<PassShaderId>(m_Impl->passShaders.size());
}

int64_t Renderer::TextureBytes() const { return TextureStore::Get().Bytes(); }

void Renderer::SetPageBudget(int64_t bytes) { m_Impl->pageBudget = bytes; }

void Renderer::LetGoOfPage(TextureId page) {
  TextureImage* image = TextureStore::Get().Find(page);
  auto it = m_Impl->textures.find(page);
  if (!image || !image->FromFile() || it == m_Impl->textures.end() || !it->second.id) return;
  glDeleteTextures(1, &it->second.id);
  it->second = {};
  image->resident = false;
  m_Impl->letGo = true;
}

}  // namespace gfx
