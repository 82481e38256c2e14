#pragma once
// The little that the prototypes ask of the platform and the live game does
// not: a sphere collider with an overlap query, a tag, a bool-parameter
// animator, a 2D body, a named input axis and debug labels. Kept here, out
// of the engine's way; only the prototypes use them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

// A sphere of `radius` world units round its node, found by OverlapSphere.
class SphereCollider : public Component {
 public:
  float radius = 0.5f;
};
// The colliders of `root`'s active tree whose sphere meets this one.
std::vector<SphereCollider*> OverlapSphere(const Node& root, glm::vec3 centre, float radius);

// A scene tag, as the spawner finds its waypoints by.
class Tag : public Component {
 public:
  explicit Tag(std::string tag = {}) : tag(std::move(tag)) {}
  std::string tag;
};

// A fish model's stand-in: its bounds and named materials, and an animator
// with bool parameters and named states of known length.
class ProtoAnimator : public Component {
 public:
  struct Material {
    std::string name;
    glm::vec4 color{1.f};
  };
  glm::vec3 boundsSize{1.f};
  std::vector<Material> materials;
  std::map<std::string, float> clipLengths;
  std::map<std::string, bool> bools;
  std::map<std::string, float> stateSpeeds;
  std::string state;

  void SetBool(const std::string& name, bool v) { bools[name] = v; }
  bool GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
  }
  void Play(std::string_view name) { state = std::string(name); }
  float ClipLength(const std::string& name) const {
    auto it = clipLengths.find(name);
    return it == clipLengths.end() ? 0.f : it->second;
  }
};

// A 2D body moved by its velocity each step (no gravity, no contacts).
class Body2D : public Component {
 public:
  glm::vec2 velocity{0.f};
  void OnFrame(float dt) override;
};

// Named input axes in [-1, 1]; a host or a test sets them.
struct InputAxis {
  static float Get(std::string_view name);
  static void Set(std::string_view name, float value);
};

// Labels the debug overlay draws this frame; cleared by whoever draws them.
struct DebugLabels {
  static std::vector<std::string>& Frame();
};

// The touches of this frame, as the fish's tap check reads them.
struct Touches {
  int count = 0;
  bool began = false;
  bool overUI = false;
  static Touches& Now() {
    static Touches touches;
    return touches;
  }
};

// A rotation that turns +z toward `dir` with y up (none for a zero dir).
glm::quat LookRotation(glm::vec3 dir);
