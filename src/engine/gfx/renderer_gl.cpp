// The renderer's GL side: programs, texture upload, and the passes.
#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gfx/gl_shaders.h"
#include "engine/gfx/renderer_impl.h"
#include "engine/gfx/texture_store.h"

namespace gfx {
namespace {
// A clip this large is no clip at all.
constexpr float kNoClip = 1e8f;
// Past the page budget, pages that no draw has used for this long are let go.
constexpr double kPageIdleSeconds = 5.0;
constexpr double kEvictCheckSeconds = 1.0;
const glm::vec3 kLightDir = glm::normalize(glm::vec3(-0.3f, 0.6f, 0.75f));

bool HasExtension(const char* name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const char* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (ext && std::strcmp(ext, name) == 0) return true;
  }
  return false;
}

// Into a kept layer, added colour leaves the layer's coverage as it is, so
// that the layer composed over a picture adds the same colour to it.
void SetBlend(Blend blend, bool intoLayer = false) {
  glEnable(GL_BLEND);
  if (blend == Blend::Additive && intoLayer)
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  else if (blend == Blend::Additive)
    glBlendFunc(GL_ONE, GL_ONE);
  else
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool AllOpaque(const std::vector<uint8_t>& rgba) {
  for (size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] != 255) return false;
  return !rgba.empty();
}

}  // namespace

bool SameState(const Batch& a, const Batch& b) {
  return a.texture == b.texture && a.blend == b.blend && a.shader == b.shader && a.clip == b.clip &&
         a.text == b.text;
}

bool Visible(const Vertex& a, const Vertex& b, const Vertex& c, glm::vec2 lo, glm::vec2 hi) {
  if (a.color.a <= 0.f && b.color.a <= 0.f && c.color.a <= 0.f) return false;
  glm::vec2 ab = b.pos - a.pos, ac = c.pos - a.pos;
  if (ab.x * ac.y - ab.y * ac.x == 0.f) return false;
  glm::vec2 mn = glm::min(a.pos, glm::min(b.pos, c.pos));
  glm::vec2 mx = glm::max(a.pos, glm::max(b.pos, c.pos));
  return mx.x > lo.x && mx.y > lo.y && mn.x < hi.x && mn.y < hi.y;
}

bool CanvasProgram::Build(const char* fragment, const char* name) {
  if (!program.Build(shaders::kCanvasVertex, fragment, name)) return false;
  glUseProgram(program.Id());
  glUniform1i(program.Uniform("u_Tex"), 0);
  canvasHalf = program.Uniform("u_CanvasHalf");
  softness = program.Uniform("u_Softness");
  outlineWidth = program.Uniform("u_OutlineWidth");
  outlineColor = program.Uniform("u_OutlineColor");
  return true;
}

bool Renderer::Impl::Init() {
  if (!sprite.Build(shaders::kSpriteFragment, "sprite") || !text.Build(shaders::kTextFragment, "text") ||
      !grey.Build(shaders::kGreyFragment, "grey") || !layer.Build(shaders::kLayerFragment, "layer"))
    return false;
  if (!mesh.Build(shaders::kMeshVertex, shaders::kMeshFragment, "mesh")) return false;
  glUseProgram(mesh.Id());
  glUniform1i(mesh.Uniform("u_Tex"), 0);
  meshMvp = mesh.Uniform("u_Mvp");
  meshModel = mesh.Uniform("u_Model");
  meshTint = mesh.Uniform("u_Tint");
  meshLight = mesh.Uniform("u_LightDir");
  copy.body = shaders::kCopyBody;
  if (!EnsurePassShader(copy)) return false;

  glGenVertexArrays(1, &canvasVao);
  glGenVertexArrays(1, &emptyVao);
  glGenBuffers(1, &canvasVbo);
  glGenBuffers(1, &canvasIbo);
  glBindVertexArray(canvasVao);
  glBindBuffer(GL_ARRAY_BUFFER, canvasVbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, canvasIbo);
  auto attrib = [](GLuint at, GLint n, size_t offset) {
    glEnableVertexAttribArray(at);
    glVertexAttribPointer(at, n, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attrib(0, 2, offsetof(Vertex, pos));
  attrib(1, 2, offsetof(Vertex, uv));
  attrib(2, 4, offsetof(Vertex, color));
  glBindVertexArray(0);

  const uint32_t whitePixel = 0xFFFFFFFFu;
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  raster = RasterPolicy::For(name ? name : "");
  targetFormat = ChooseTargetFormat();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  logging::Info("renderer: {} / {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return true;
}

TargetFormat Renderer::Impl::ChooseTargetFormat() {
  // Float32 must both render and filter; half-float filters in ES 3.0 anyway.
  bool colorFloat = HasExtension("GL_EXT_color_buffer_float");
  if (colorFloat && HasExtension("GL_OES_texture_float_linear")) return TargetFormat::Float32;
  if (colorFloat || HasExtension("GL_EXT_color_buffer_half_float")) return TargetFormat::Float16;
  return TargetFormat::Rgba8;
}

void Renderer::Impl::Shutdown() {
  for (auto& [id, t] : textures) {
    glDeleteTextures(1, &t.id);
    if (TextureImage* image = TextureStore::Get().Find(id)) image->resident = false;
  }
  textures.clear();
  for (TargetData& t : targets) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteRenderbuffers(1, &t.depth);
    t.framebuffer = t.depth = 0;
    t.built = false;
  }
  for (MeshData& m : meshes) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    m.vao = m.vbo = m.ibo = 0;
  }
  for (PassShader& s : passShaders) s.program.Destroy(), s.tried = false;
  copy.program.Destroy();
  sprite.program.Destroy();
  text.program.Destroy();
  grey.program.Destroy();
  layer.program.Destroy();
  mesh.Destroy();
  glDeleteTextures(1, &white);
  glDeleteBuffers(1, &canvasVbo);
  glDeleteBuffers(1, &canvasIbo);
  glDeleteVertexArrays(1, &canvasVao);
  glDeleteVertexArrays(1, &emptyVao);
  glDeleteBuffers(1, &gridIbo);
  glDeleteVertexArrays(1, &gridVao);
  gridVao = gridIbo = 0;
  gridCells = glm::ivec2(0);
}

// The GL texture of an id, uploading (again) when its pixels are new.
GLuint Renderer::Impl::Texture(TextureId id) {
  TextureStore& store = TextureStore::Get();
  TextureImage* image = store.Find(id);
  if (!image) return white;
  GlTexture& t = textures[id];
  if (image->isTarget) return t.id ? t.id : white;
  t.lastUsed = Clock::Get().RealTime();
  bool page = image->FromFile() && image->format == PixelFormat::Rgba8;
  float scale = page ? pageScale : 1.f;
  if (t.id && t.version == image->version && t.scale == scale) return t.id;
  if (!store.EnsurePixels(id)) return white;
  if (!t.id) glGenTextures(1, &t.id);
  t.version = image->version;
  t.scale = scale;
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  bool r8 = image->format == PixelFormat::R8;
  // A page is held at the screen's scale: a smaller screen holds, and reads, less of it.
  glm::ivec2 held = glm::max(glm::ivec2(glm::round(glm::vec2(image->size) * scale)), glm::ivec2(1));
  std::vector<uint8_t> shrunk;
  if (held != image->size) shrunk = Shrink(image->pixels.data(), image->size, held);
  image->heldSize = held;
  t.opaque = !r8 && AllOpaque(image->pixels);
  glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, held.x, held.y, 0, r8 ? GL_RED : GL_RGBA,
               GL_UNSIGNED_BYTE, shrunk.empty() ? image->pixels.data() : shrunk.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, image->mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (image->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  image->resident = true;
  t.bytes = GlBytes(*image);
  store.DropUploadedPixels(id);
  return t.id;
}

// Whether every texel of a texture (once uploaded) is opaque; plain colour is.
bool Renderer::Impl::Opaque(TextureId id) const {
  const TextureImage* image = TextureStore::Get().Find(id);
  if (!image) return true;
  auto it = textures.find(id);
  return it != textures.end() && it->second.opaque;
}

// A frame kept on the screen still uses its textures.
void Renderer::Impl::KeepTextures(const FrameContext& frame, double now) {
  auto keep = [&](TextureId id) {
    auto it = textures.find(id);
    if (it != textures.end()) it->second.lastUsed = now;
  };
  for (const FrameContext::Pass& pass : frame.Passes()) {
    for (const Batch& b : pass.list.Batches()) keep(b.texture);
    for (const MeshDraw& d : pass.meshes) keep(d.texture);
    keep(pass.source), keep(pass.source2);
  }
}

// Lets go of the atlas pages that no draw has used for a while, the longest
// unused first, until the rest fit the budget.
void Renderer::Impl::EvictIdleTextures(double now) {
  if (now < nextEvictCheck) return;
  nextEvictCheck = now + kEvictCheckSeconds;
  TextureStore& store = TextureStore::Get();
  int64_t held = 0;
  std::vector<std::pair<double, TextureId>> idle;
  for (const auto& [id, t] : textures) {
    const TextureImage* image = store.Find(id);
    if (!t.id || !image || !image->FromFile()) continue;
    held += t.bytes;
    if (now - t.lastUsed >= kPageIdleSeconds) idle.emplace_back(t.lastUsed, id);
  }
  // The budget is for pages held as baked; a screen that holds them shrunk
  // holds as much less of it.
  auto budget = static_cast<int64_t>(static_cast<double>(pageBudget) * pageScale * pageScale);
  if (held <= budget) return;
  std::sort(idle.begin(), idle.end());
  for (const auto& [lastUsed, id] : idle) {
    if (held <= budget) break;
    GlTexture& t = textures[id];
    glDeleteTextures(1, &t.id);
    letGo = true;
    held -= t.bytes;
    t = {};
    store.Find(id)->resident = false;
  }
}

void Renderer::Impl::BuildTarget(TargetData& t) {
  TextureImage* image = TextureStore::Get().Find(t.texture);
  GlTexture& tex = textures[t.texture];
  if (!tex.id) glGenTextures(1, &tex.id);
  glBindTexture(GL_TEXTURE_2D, tex.id);
  TargetFormat format = std::max(targetFormat, t.finest);
  bool two = t.channels == 2;
  GLenum internal = format == TargetFormat::Float32   ? (two ? GL_RG32F : GL_RGBA32F)
                    : format == TargetFormat::Float16 ? (two ? GL_RG16F : GL_RGBA16F)
                                                      : (two ? GL_RG8 : GL_RGBA8);
  GLenum type = format == TargetFormat::Float32   ? GL_FLOAT
                : format == TargetFormat::Float16 ? GL_HALF_FLOAT
                                                  : GL_UNSIGNED_BYTE;
  glTexImage2D(GL_TEXTURE_2D, 0, internal, t.size.x, t.size.y, 0, two ? GL_RG : GL_RGBA, type, nullptr);
  if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  GLint wrap = t.wrap == TargetWrap::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (!t.framebuffer) glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex.id, 0);
  // A target keeps the depth that meshes drawn into it once needed, resized with it.
  if (t.depth) AttachDepth(t);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE && format != TargetFormat::Rgba8) {
    if (two) {
      // A two-channel target that can't take this format tries the next.
      t.finest = format == TargetFormat::Float32 ? TargetFormat::Float16 : TargetFormat::Rgba8;
    } else {
      logging::Warn("render target format unsupported; falling back to 8-bit");
      targetFormat = TargetFormat::Rgba8;
    }
    BuildTarget(t);
    return;
  }
  int channelBytes = format == TargetFormat::Float32 ? 4 : format == TargetFormat::Float16 ? 2 : 1;
  if (image) image->targetBytesPerPixel = channelBytes * t.channels;
  t.built = true;
}

void Renderer::Impl::AttachDepth(TargetData& t) {
  if (!t.depth) glGenRenderbuffers(1, &t.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.size.x, t.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
}

void Renderer::Impl::DropTarget(TargetData& t) {
  GlTexture& tex = textures[t.texture];
  glDeleteTextures(1, &tex.id);
  glDeleteFramebuffers(1, &t.framebuffer);
  glDeleteRenderbuffers(1, &t.depth);
  tex.id = t.framebuffer = t.depth = 0;
  t.built = false;
  letGo = true;
}

bool Renderer::Impl::BindTarget(TargetId id, glm::ivec2& size) {
  if (id == 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    size = screenPx;
  } else {
    if (id > targets.size()) return false;
    TargetData& t = targets[id - 1];
    if (t.released) return false;
    if (!t.built) BuildTarget(t);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    size = t.size;
  }
  glViewport(0, 0, size.x, size.y);
  return true;
}

bool Renderer::Impl::DrawPass(const FrameContext& frame, const FrameContext::Pass& pass,
                              const DrawScope& scope) {
  glm::ivec2 size;
  if (!BindTarget(scope.Into(pass.target), size)) return scope.depthFresh;
  UseScissor(scope.place);
  switch (pass.kind) {
    case FrameContext::Kind::Canvas:
      DrawCanvas(frame, pass.list, size, scope);
      break;
    case FrameContext::Kind::Meshes:
      DrawMeshes(pass, scope);
      break;
    case FrameContext::Kind::Clear:
      glClearColor(pass.color.r * pass.color.a, pass.color.g * pass.color.a, pass.color.b * pass.color.a,
                   pass.color.a);
      glClear(GL_COLOR_BUFFER_BIT);
      break;
    case FrameContext::Kind::FullScreen:
      DrawFullScreen(pass);
      break;
    case FrameContext::Kind::Grid:
      DrawGrid(pass);
      break;
  }
  if (pass.target != 0 && targets[pass.target - 1].mipmaps) {
    glBindTexture(GL_TEXTURE_2D, textures[targets[pass.target - 1].texture].id);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  // Meshes drawn on the screen leave their depth in it.
  return scope.depthFresh && !(pass.kind == FrameContext::Kind::Meshes && pass.target == 0);
}

void Renderer::Impl::DrawCanvas(const FrameContext& frame, const DrawList& list, glm::ivec2 size,
                                const DrawScope& scope) {
  if (list.Batches().empty()) return;
  const std::vector<Vertex>& v = list.Vertices();
  const std::vector<uint32_t>& in = list.Indices();
  glm::vec2 half = frame.CanvasSize() * 0.5f;
  // Only what meets the place being redrawn, if one is.
  glm::vec2 limitLo = -half, limitHi = half;
  if (const std::optional<glm::ivec4>& place = scope.place) {
    glm::vec2 perPx = half * 2.f / glm::vec2(size);
    limitLo = glm::vec2(place->x, place->y) * perPx - half;
    limitHi = glm::vec2(place->x + place->z, place->y + place->w) * perPx - half;
  }
  // Keep only triangles that can show, and join neighbouring runs of equal state.
  indices.clear();
  runs.clear();
  for (const Batch& b : list.Batches()) {
    glm::vec2 lo = glm::max(b.clip.min, limitLo), hi = glm::min(b.clip.max, limitHi);
    auto first = static_cast<uint32_t>(indices.size());
    bool solid = b.blend == Blend::Normal && b.shader != Shader::Text;
    for (uint32_t i = b.firstIndex; i + 2 < b.firstIndex + b.indexCount; i += 3) {
      if (!Visible(v[in[i]], v[in[i + 1]], v[in[i + 2]], lo, hi)) continue;
      indices.insert(indices.end(), {in[i], in[i + 1], in[i + 2]});
      solid = solid && v[in[i]].color.a >= 1.f && v[in[i + 1]].color.a >= 1.f && v[in[i + 2]].color.a >= 1.f;
    }
    auto count = static_cast<uint32_t>(indices.size()) - first;
    if (count == 0) continue;
    if (!runs.empty() && runs.back().solid == solid && SameState(*runs.back().batch, b))
      runs.back().count += count;
    else
      runs.push_back({&b, first, count, solid});
  }
  if (runs.empty()) return;
  glBindVertexArray(canvasVao);
  glBindBuffer(GL_ARRAY_BUFFER, canvasVbo);
  if (scope.place) {
    // A changed place draws a few triangles from all over the list: only
    // their vertices go, so that GL fetches and shades no others.
    placeVertices.clear();
    remap.assign(v.size(), UINT32_MAX);
    for (uint32_t& i : indices) {
      if (remap[i] == UINT32_MAX)
        remap[i] = static_cast<uint32_t>(placeVertices.size()), placeVertices.push_back(v[i]);
      i = remap[i];
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(placeVertices.size() * sizeof(Vertex)),
                 placeVertices.data(), GL_STREAM_DRAW);
    uploaded = nullptr;
  } else if (uploaded != &list) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(),
                 GL_STREAM_DRAW);
    uploaded = &list;
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STREAM_DRAW);
  for (const Run& run : runs) DrawRun(run, half, size, scope);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void Renderer::Impl::DrawRun(const Run& run, glm::vec2 canvasHalf, glm::ivec2 size, const DrawScope& scope,
                             bool scissored) {
  const Batch& b = *run.batch;
  CanvasProgram& p = b.shader == Shader::Text ? text : b.shader == Shader::Grey ? grey : sprite;
  glUseProgram(p.program.Id());
  glUniform2f(p.canvasHalf, canvasHalf.x, canvasHalf.y);
  if (b.shader == Shader::Text) {
    glUniform1f(p.softness, b.text.softness);
    glUniform1f(p.outlineWidth, b.text.outlineWidth);
    glUniform4fv(p.outlineColor, 1, glm::value_ptr(b.text.outlineColor));
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, Texture(b.texture));
  // Opaque texels under opaque corners replace what lies below: no blending.
  if (run.solid && Opaque(b.texture))
    glDisable(GL_BLEND);
  else
    SetBlend(b.blend, scope.intoLayer);
  bool clipped =
      b.clip.min.x > -kNoClip || b.clip.min.y > -kNoClip || b.clip.max.x < kNoClip || b.clip.max.y < kNoClip;
  // Triangles cut to their clip and place already need no scissor.
  if (scissored && clipped) {
    // Canvas y runs up like GL's window y, so only the origin moves.
    glm::vec2 scale = glm::vec2(size) / (canvasHalf * 2.f);
    glm::ivec2 lo = glm::ivec2(glm::floor((glm::max(b.clip.min, -canvasHalf) + canvasHalf) * scale));
    glm::ivec2 hi = glm::ivec2(glm::ceil((glm::min(b.clip.max, canvasHalf) + canvasHalf) * scale));
    if (const std::optional<glm::ivec4>& place = scope.place) {
      lo = glm::max(lo, glm::ivec2(place->x, place->y));
      hi = glm::min(hi, glm::ivec2(place->x + place->z, place->y + place->w));
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(lo.x, lo.y, std::max(hi.x - lo.x, 0), std::max(hi.y - lo.y, 0));
  } else if (scissored) {
    UseScissor(scope.place);
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<size_t>(run.first) * sizeof(uint32_t)));
  ++stats.drawCalls;
  stats.quads += static_cast<int>(run.count / 6);
}

void Renderer::Impl::UploadMesh(MeshData& m) {
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ibo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(MeshVertex)),
               m.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
               m.indices.data(), GL_STATIC_DRAW);
  auto attrib = [](GLuint at, GLint n, size_t offset) {
    glEnableVertexAttribArray(at);
    glVertexAttribPointer(at, n, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
  };
  attrib(0, 3, offsetof(MeshVertex, pos));
  attrib(1, 3, offsetof(MeshVertex, normal));
  attrib(2, 2, offsetof(MeshVertex, uv));
  glBindVertexArray(0);
}

void Renderer::Impl::DrawMeshes(const FrameContext::Pass& pass, const DrawScope& scope) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // Only a target that meshes are drawn into holds depth (a screen-sized one
  // costs as much memory as its colour); made now, it is cleared whole.
  TargetId into = scope.Into(pass.target);
  if (into != 0 && into <= targets.size() && !targets[into - 1].depth) {
    AttachDepth(targets[into - 1]);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    UseScissor(scope.place);
  }
  if (pass.target != 0 || !scope.depthFresh) glClear(GL_DEPTH_BUFFER_BIT);
  SetBlend(Blend::Normal);
  glUseProgram(mesh.Id());
  glm::mat4 viewProj = pass.camera.projection * pass.camera.view;
  glm::vec3 light = glm::mat3(glm::inverse(pass.camera.view)) * kLightDir;
  glUniform3fv(meshLight, 1, glm::value_ptr(light));
  glActiveTexture(GL_TEXTURE0);
  for (const MeshDraw& d : pass.meshes) {
    if (d.mesh == 0 || d.mesh > meshes.size() || d.tint.a <= 0.f) continue;
    MeshData& m = meshes[d.mesh - 1];
    if (!m.vao) UploadMesh(m);
    glm::mat4 mvp = viewProj * d.model;
    glUniformMatrix4fv(meshMvp, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix4fv(meshModel, 1, GL_FALSE, glm::value_ptr(d.model));
    glUniform4fv(meshTint, 1, glm::value_ptr(d.tint));
    glBindTexture(GL_TEXTURE_2D, Texture(d.texture));
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

void UseScissor(const std::optional<glm::ivec4>& place) {
  if (!place) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(place->x, place->y, place->z, place->w);
}

// The kept picture, pixel for pixel, onto the screen.
void Renderer::Impl::CopyToScreen(TargetId kept) {
  if (kept == 0 || kept > targets.size() || !targets[kept - 1].built) return;
  const TargetData& t = targets[kept - 1];
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, t.size.x, t.size.y, 0, 0, t.size.x, t.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ++stats.drawCalls;
}

bool Renderer::Impl::EnsurePassShader(PassShader& s) {
  if (s.program.Id() || s.tried) return s.program.Id() != 0;
  s.tried = true;
  bool grid = !s.vertexBody.empty();
  bool built = grid ? s.program.Build(std::string(shaders::kGridVertexHeader) + s.vertexBody,
                                      std::string(shaders::kGridFragmentHeader) + s.body, "grid")
                    : s.program.Build(shaders::kFullScreenVertex,
                                      std::string(shaders::kFullScreenHeader) + s.body, "pass");
  if (!built) return false;
  glUseProgram(s.program.Id());
  glUniform1i(s.program.Uniform("u_Source"), 0);
  if (!grid) glUniform1i(s.program.Uniform("u_Source2"), 1);
  s.params = s.program.Uniform("u_Params");
  s.time = s.program.Uniform("u_Time");
  if (grid) s.params2 = s.program.Uniform("u_Params2"), s.cells = s.program.Uniform("u_Cells");
  return true;
}

// A full-screen or grid pass's program with its params and game time, and
// its blending (none for a shader that covers its target opaquely).
void Renderer::Impl::UsePassShader(const PassShader& s, const FrameContext::Pass& pass) {
  glUseProgram(s.program.Id());
  glUniform4fv(s.params, 1, glm::value_ptr(pass.color));
  glUniform1f(s.time, static_cast<float>(pass.time));
  if (s.blends)
    SetBlend(Blend::Normal);
  else
    glDisable(GL_BLEND);
}

void Renderer::Impl::UploadCanvas(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  glBindVertexArray(canvasVao);
  glBindBuffer(GL_ARRAY_BUFFER, canvasVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
               GL_STREAM_DRAW);
  uploaded = nullptr;
}

void Renderer::Impl::HandToRasteriser() {
  if (raster.flushEarly) glFlush();
}

// A software GL bins each flushed batch of work into a scene, which holds
// its commands and every texture and target they read until the scene is
// next used, and it takes the first scene that is done. A scene used only
// when the game ran ahead of the rasteriser (the home's frames, flushed in
// three parts) may then sit idle for as long as the frames that follow fit
// the first, keeping a target or page that was let go, and megabytes with it.
// Depth clears of the whole screen, each flushed on its own, follow one
// another faster than the rasteriser clears them, so each takes the next
// scene and frees what it held. The screen's depth is always cleared again
// before meshes read it: only a draw that has just cleared it counts it fresh.
void Renderer::Impl::UseEveryScene() {
  letGo = false;
  if (raster.scenesToCycle == 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  for (int i = 0; i < raster.scenesToCycle; ++i) {
    glClear(GL_DEPTH_BUFFER_BIT);
    glFlush();
  }
}

bool Renderer::Impl::WholeScreen(const FrameContext::Pass& pass) {
  return pass.target == 0 &&
         (pass.kind == FrameContext::Kind::FullScreen || pass.kind == FrameContext::Kind::Grid);
}

bool Renderer::Impl::PaintsWholeScreen(const FrameContext::Pass& pass) {
  if (!WholeScreen(pass)) return false;
  if (pass.kind == FrameContext::Kind::FullScreen && pass.shader == 0) return false;
  if (pass.shader > passShaders.size()) return false;
  PassShader& s = passShaders[pass.shader - 1];
  bool grid = pass.kind == FrameContext::Kind::Grid;
  if (grid != !s.vertexBody.empty() || s.blends || (grid && (pass.cells.x <= 0 || pass.cells.y <= 0)))
    return false;
  return EnsurePassShader(s);
}

void Renderer::Impl::DrawFullScreen(const FrameContext::Pass& pass) {
  PassShader& s = pass.shader == 0 || pass.shader > passShaders.size() ? copy : passShaders[pass.shader - 1];
  if (!EnsurePassShader(s)) return;
  UsePassShader(s, pass);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, Texture(pass.source2));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, Texture(pass.source));
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++stats.drawCalls;
}

// Binds the triangles of a grid of `cells`, remaking them when the grid
// changes: two a cell, their corners numbered row by row from the bottom
// left, which is what the grid shader's vertex stage sees as gl_VertexID.
void Renderer::Impl::BindGrid(glm::ivec2 cells) {
  if (!gridVao) {
    glGenVertexArrays(1, &gridVao);
    glGenBuffers(1, &gridIbo);
  }
  glBindVertexArray(gridVao);
  if (cells == gridCells) return;
  gridCells = cells;
  std::vector<uint32_t> corners;
  corners.reserve(static_cast<size_t>(cells.x) * cells.y * 6);
  auto row = static_cast<uint32_t>(cells.x + 1);
  for (uint32_t y = 0; y < static_cast<uint32_t>(cells.y); ++y)
    for (uint32_t x = 0; x < static_cast<uint32_t>(cells.x); ++x) {
      uint32_t a = y * row + x, b = a + 1, c = a + row, d = c + 1;
      corners.insert(corners.end(), {a, b, c, c, b, d});
    }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gridIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(uint32_t)),
               corners.data(), GL_STATIC_DRAW);
}

// A grid pass: the target covered by the grid's triangles, no vertex data
// but their corners' numbers.
void Renderer::Impl::DrawGrid(const FrameContext::Pass& pass) {
  if (pass.shader == 0 || pass.shader > passShaders.size()) return;
  PassShader& s = passShaders[pass.shader - 1];
  if (s.vertexBody.empty() || !EnsurePassShader(s)) return;
  UsePassShader(s, pass);
  glUniform4fv(s.params2, 1, glm::value_ptr(pass.params2));
  glUniform2i(s.cells, pass.cells.x, pass.cells.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, Texture(pass.source));
  BindGrid(pass.cells);
  glDrawElements(GL_TRIANGLES, pass.cells.x * pass.cells.y * 6, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  ++stats.drawCalls;
  stats.quads += pass.cells.x * pass.cells.y;
}

}  // namespace gfx
