// Builds the meshes of a kind once and shares them between its models.
#include <algorithm>
#include <cmath>
#include <map>

#include "aquarium/tank/fish_model.h"
#include "aquarium/tank/fish_sheet.h"
#include "engine/gfx/texture_store.h"

namespace {
constexpr float kBodyLength = 3.2f;  // world units from tail tip to nose at scale 1
// Each flank stands this share of the drawing's height off the middle, so a
// fish seen head-on is a plump oval rather than a sliver; the profile's
// power rounds the body out to its rim.
constexpr float kBodyThickness = 0.3f;
constexpr float kBodyRoundness = 0.35f;
// The solid core inside the flanks: its share of the body's half sizes,
// and its rings and segments.
constexpr float kCoreShare = 0.8f;
constexpr int kCoreRings = 8, kCoreSegments = 12;
constexpr float kFinLift = 0.012f;  // a flank fin stands this far off the body
// Quads per side: software GL pays for every small triangle, and a finer
// grid adds nothing at the size a fish is drawn.
constexpr int kGridX = 16, kGridY = 12, kFinGrid = 10;
constexpr float kBlurShare = 0.09f;  // blur radius for the rounding, of the height
// A bilinear read of a page held at half size or more (the screen's scale)
// blends no texel of the drawing further than this from its uv.
constexpr int kReadReach = 4;

struct Kind {
  const char* asset;
  const char* drawing;
  float beat;       // tail beats a second
  float tailSwing;  // radians
  float bodySwing;
  float finSwing;
};
const Kind kKinds[] = {
    {"Fish_Black_Beauty", "black_beauty", 0.9f, 0.35f, 0.10f, 0.45f},
    {"Fish_Special_Magic_Samurai", "samurai", 1.2f, 0.40f, 0.12f, 0.30f},
    {"Fish_Naso_Lituratus", "naso_tang", 1.4f, 0.45f, 0.14f, 0.30f},
    {"Fish_Special_Cowboy", "cowboy", 1.1f, 0.40f, 0.12f, 0.35f},
    {"Fish_Ice_Cream", "ice_cream", 0.8f, 0.50f, 0.06f, 0.40f},
    {"Fish_Flower_Fish", "flower_fish", 1.6f, 0.45f, 0.10f, 0.50f},
    {"Fish_Sea_Turtle", "sea_turtle", 0.5f, 0.45f, 0.0f, 0.55f},
};

const Kind* FindKind(std::string_view key) {
  for (const Kind& k : kKinds)
    if (key == k.asset || key == k.drawing) return &k;
  return nullptr;
}

// The drawing's coverage, sampled at picture uv (0..1, y up).
struct Alpha {
  const std::vector<uint8_t>* coverage = nullptr;
  glm::ivec2 size{0};
  const gfx::Sprite* sprite = nullptr;
  float At(glm::vec2 uv) const {
    if (!coverage || coverage->empty() || uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return 0.f;
    glm::vec2 t = glm::mix(sprite->uvMin, sprite->uvMax, uv);
    int x = std::clamp(static_cast<int>(t.x * size.x), 0, size.x - 1);
    int y = std::clamp(static_cast<int>(t.y * size.y), 0, size.y - 1);
    return (*coverage)[static_cast<size_t>(y) * size.x + x] / 255.f;
  }
  // Whether a draw of the picture between uv `from` and `to` can show a pixel.
  bool AnySeen(glm::vec2 from, glm::vec2 to) const {
    if (!coverage) return true;
    return fish_sheet::AnySeen(*coverage, size, glm::mix(sprite->uvMin, sprite->uvMax, from),
                               glm::mix(sprite->uvMin, sprite->uvMax, to), kReadReach);
  }
  float Blurred(glm::vec2 uv, glm::vec2 r) const {
    float sum = 0.f;
    for (int j = -2; j <= 2; ++j)
      for (int i = -2; i <= 2; ++i) sum += At(uv + glm::vec2(i, j) * r * 0.5f);
    return sum / 25.f;
  }
};

Alpha AlphaOf(const gfx::Sprite* sprite) {
  Alpha a;
  a.sprite = sprite;
  if (!sprite) return a;
  a.coverage = gfx::TextureStore::Get().Coverage(sprite->texture);
  if (a.coverage) a.size = gfx::TextureStore::Get().Find(sprite->texture)->size;
  return a;
}

// One face of a sheet over the drawing: `lift(uv)` is its distance off the
// middle plane toward +x (the near flank); side -1 builds the far face,
// mirrored.
template <class Lift>
gfx::MeshId Face(const gfx::Sprite& sprite, const Alpha& alpha, float scale, int nx, int ny, Lift lift,
                 float side) {
  std::vector<gfx::MeshVertex> verts;
  glm::vec2 size = sprite.size * scale;
  auto place = [&](glm::vec2 uv) {
    float h = lift(uv) * side;
    glm::vec2 e{1.f / nx, 1.f / ny};
    float dz = (lift(uv + glm::vec2(e.x, 0)) - lift(uv - glm::vec2(e.x, 0))) * side / (2 * e.x * size.x);
    float dy = (lift(uv + glm::vec2(0, e.y)) - lift(uv - glm::vec2(0, e.y))) * side / (2 * e.y * size.y);
    glm::vec3 pos{h, (uv.y - 0.5f) * size.y, (uv.x - 0.5f) * size.x};
    glm::vec3 n = glm::normalize(glm::vec3(side, -dy, -dz));
    verts.push_back({pos, n, glm::mix(sprite.uvMin, sprite.uvMax, uv)});
  };
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) place({float(i) / nx, float(j) / ny});
  // A cell is drawn where the rounding found the drawing near, unless none
  // of its texels can show.
  auto drawn = [&](int i, int j) {
    glm::vec2 c{(i + 0.5f) / nx, (j + 0.5f) / ny};
    if (alpha.coverage && alpha.Blurred(c, {1.f / nx, 1.f / ny}) <= 0.f) return false;
    return alpha.AnySeen({float(i) / nx, float(j) / ny}, {float(i + 1) / nx, float(j + 1) / ny});
  };
  std::vector<uint32_t> idx = fish_sheet::Triangles(verts, nx, ny, drawn);
  return gfx::Renderer::Get().CreateMesh(std::move(verts), std::move(idx));
}

// Both faces of a sheet into a part.
template <class Lift>
void Sheet(FishModel::Part& p, const gfx::Sprite& sprite, const Alpha& alpha, float scale, int nx, int ny,
           Lift lift) {
  p.mesh = Face(sprite, alpha, scale, nx, ny, lift, 1.f);
  p.meshFar = Face(sprite, alpha, scale, nx, ny, lift, -1.f);
}

// An oval filling the body inside its flanks, wearing the middle of the
// drawing (shrunk toward its centre, where the picture is solid).
gfx::MeshId Core(const gfx::Sprite& sprite, const Alpha& alpha, float scale, float thick) {
  glm::vec2 size = sprite.size * scale;
  glm::vec3 half{thick * kCoreShare, size.y * 0.5f * kCoreShare, size.x * 0.5f * kCoreShare};
  std::vector<gfx::MeshVertex> verts;
  std::vector<glm::vec2> uvs;  // on the drawing, 0..1
  std::vector<uint32_t> idx;
  for (int j = 0; j <= kCoreRings; ++j) {
    float lat = 3.14159265f * (static_cast<float>(j) / kCoreRings - 0.5f);
    for (int i = 0; i <= kCoreSegments; ++i) {
      float lon = 6.2831853f * static_cast<float>(i) / kCoreSegments;
      glm::vec3 unit{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
      glm::vec3 pos = unit * half;
      glm::vec2 uv{0.5f + pos.z / size.x * kCoreShare, 0.5f + pos.y / size.y * kCoreShare};
      verts.push_back({pos, glm::normalize(unit / half), glm::mix(sprite.uvMin, sprite.uvMax, uv)});
      uvs.push_back(uv);
    }
  }
  for (int j = 0; j < kCoreRings; ++j)
    for (int i = 0; i < kCoreSegments; ++i) {
      uint32_t a = static_cast<uint32_t>(j * (kCoreSegments + 1) + i), b = a + 1;
      uint32_t d = a + kCoreSegments + 1, e = d + 1;
      // A patch that wears only clear texels would never show a pixel.
      glm::vec2 lo = glm::min(glm::min(uvs[a], uvs[b]), glm::min(uvs[d], uvs[e]));
      glm::vec2 hi = glm::max(glm::max(uvs[a], uvs[b]), glm::max(uvs[d], uvs[e]));
      if (!alpha.AnySeen(lo, hi)) continue;
      idx.insert(idx.end(), {a, d, e, a, e, b});
    }
  return gfx::Renderer::Get().CreateMesh(std::move(verts), std::move(idx));
}

struct KindMeshes {
  std::vector<FishModel::Part> parts;
  float radius = 1.f;
  float beat = 1.f;
  glm::vec3 halfBody{0.f};
};

glm::vec3 JointOf(const gfx::Sprite& s, float scale) {
  glm::vec2 p = (s.pivot - 0.5f) * s.size * scale;
  return {0.f, p.y, p.x};
}

KindMeshes BuildKind(const Kind& kind) {
  KindMeshes out;
  out.beat = kind.beat;
  std::string base = std::string("fish/") + kind.drawing;
  const gfx::Sprite* body = gfx::FindSprite(base + "_body");
  if (!body) return out;
  float scale = kBodyLength / body->size.x;
  out.radius = kBodyLength * 0.4f;
  Alpha bodyAlpha = AlphaOf(body);
  float thick = kBodyThickness * body->size.y * scale;
  out.halfBody = {thick, body->size.y * scale * 0.5f, kBodyLength * 0.5f};
  glm::vec2 blur = glm::vec2(kBlurShare * body->size.y / body->size.x, kBlurShare);
  auto bodyLift = [&](glm::vec2 uv) {
    return bodyAlpha.coverage ? thick * std::pow(bodyAlpha.Blurred(uv, blur), kBodyRoundness) : 0.f;
  };
  auto flat = [](glm::vec2) { return 0.002f; };
  auto part = [&](const char* suffix, auto lift, int grid, float amp, float lag, glm::vec3 axis) {
    // Not every kind has every fin.
    if (!gfx::HasSprite(base + suffix)) return;
    const gfx::Sprite* s = gfx::FindSprite(base + suffix);
    if (!s) return;
    Alpha a = AlphaOf(s);
    FishModel::Part p;
    Sheet(p, *s, a, scale, grid, grid, lift);
    p.texture = s->texture, p.joint = JointOf(*s, scale), p.amplitude = amp, p.lag = lag, p.axis = axis;
    out.parts.push_back(p);
  };
  const glm::vec3 yaw{0, 1, 0}, roll{0, 0, 1};
  part("_tail", flat, kFinGrid, kind.tailSwing, 0.9f, yaw);
  part("_fin_top", flat, kFinGrid, kind.finSwing * 0.3f, 0.4f, yaw);
  part("_fin_bottom", flat, kFinGrid, kind.finSwing * 0.3f, 0.5f, yaw);
  // The body: one inflated mesh swaying around its middle.
  FishModel::Part b;
  Sheet(b, *body, bodyAlpha, scale, kGridX, kGridY, bodyLift);
  b.texture = body->texture, b.joint = JointOf(*body, scale), b.amplitude = kind.bodySwing, b.lag = 0.f,
  b.axis = yaw;
  out.parts.push_back(b);
  // Inside the flanks, a solid core closes the body between them, so a
  // fish seen head-on shows a face-coloured oval rather than two rims.
  FishModel::Part core = b;
  core.mesh = Core(*body, bodyAlpha, scale, thick), core.meshFar = 0, core.core = true;
  out.parts.push_back(core);
  // The near fin lies on the flank, standing just off the inflated body.
  auto finLift = [&](glm::vec2 uv) { return bodyLift(uv) + kFinLift; };
  part("_fin", finLift, kFinGrid, kind.finSwing, 0.2f, roll);
  return out;
}

const KindMeshes& Meshes(const Kind& kind) {
  static std::map<std::string, KindMeshes> cache;
  auto it = cache.find(kind.drawing);
  if (it == cache.end()) it = cache.emplace(kind.drawing, BuildKind(kind)).first;
  return it->second;
}
}  // namespace

std::string_view FishModel::DrawingOf(std::string_view assetName) {
  const Kind* k = FindKind(assetName);
  return k ? std::string_view(k->drawing) : std::string_view();
}

bool FishModel::Build(std::string_view drawing) {
  const Kind* kind = FindKind(drawing);
  if (!kind) return false;
  const KindMeshes& meshes = Meshes(*kind);
  m_Parts = meshes.parts;
  m_Radius = meshes.radius;
  m_Beat = meshes.beat;
  m_HalfBody = meshes.halfBody;
  return !m_Parts.empty();
}
