#include "aquarium/tank/water_splash.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/random.h"
#include "engine/gfx/atlas.h"
#include "engine/scene/node.h"

namespace {
constexpr const char* kBubbleSprite = "fish/bubble";
constexpr glm::vec2 kSpeed{1.2f, 2.6f};  // tank units a second, outward
constexpr glm::vec2 kSize{0.35f, 0.8f};  // tank units across
constexpr float kRise = 1.1f;            // extra upward drift a second
constexpr float kStagger = 0.25f;        // the last bubble leaves this late
constexpr float kTwoPi = 6.2831853f;

// One camera-facing quad over the bubble picture, shared by every splash.
gfx::MeshId Quad(const gfx::Sprite& s) {
  static gfx::MeshId mesh = 0;
  if (mesh) return mesh;
  glm::vec3 n{0, 0, -1};
  std::vector<gfx::MeshVertex> v = {{{-0.5f, -0.5f, 0}, n, s.uvMin},
                                    {{0.5f, -0.5f, 0}, n, {s.uvMax.x, s.uvMin.y}},
                                    {{0.5f, 0.5f, 0}, n, s.uvMax},
                                    {{-0.5f, 0.5f, 0}, n, {s.uvMin.x, s.uvMax.y}}};
  mesh = gfx::Renderer::Get().CreateMesh(std::move(v), {0, 1, 2, 0, 2, 3});
  return mesh;
}
}  // namespace

Node& WaterSplash::Build(Node& parent) {
  Node& node = parent.AddChild("InWaterAni");
  node.Add<WaterSplash>();
  return node;
}

void WaterSplash::OnCreate() {
  Random& r = Random::Shared();
  m_Bubbles.clear();
  for (int i = 0; i < kBubbles; ++i) {
    float a = kTwoPi * (static_cast<float>(i) + r.Range(0.f, 0.8f)) / kBubbles;
    float speed = r.Range(kSpeed.x, kSpeed.y);
    m_Bubbles.push_back({glm::vec3(std::cos(a), std::sin(a) * 0.6f, 0.f) * speed, r.Range(kSize.x, kSize.y),
                         r.Range(0.f, kStagger)});
  }
}

void WaterSplash::OnFrame(float dt) { m_Age += dt; }

void WaterSplash::Collect(std::vector<gfx::MeshDraw>& out) const {
  if (!GetNode().ActiveInHierarchy()) return;
  const gfx::Sprite* sprite = gfx::FindSprite(kBubbleSprite);
  if (!sprite) return;
  gfx::MeshId mesh = Quad(*sprite);
  // The splash keeps to the tank's axes: it is water, not part of the fish.
  glm::vec3 at = GetNode().WorldPosition();
  for (const Bubble& b : m_Bubbles) {
    float t = m_Age - b.delay;
    if (t < 0 || t > kLife) continue;
    float k = t / kLife;
    glm::vec3 p = at + b.way * (t * (1.f - 0.5f * k)) + glm::vec3(0, kRise * t * t, 0);
    float size = b.size * (0.6f + 0.6f * k);
    glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.f), p), glm::vec3(size, size, 1.f));
    out.push_back({mesh, sprite->texture, m, {1.f, 1.f, 1.f, 1.f - k * k}});
  }
}
