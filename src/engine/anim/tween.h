#pragma once
// Tweens: values that move over time towards a target, each a small object
// that the tween runner owns and that a `Tween` handle names. A tween dies
// with its target (a node or component); its callbacks have owners and are
// skipped once those are gone. Tweens play at once, advance after the
// frame's components (onFrameLate) and default to the out-quad ease.
//
//   tween::Scale(item, 1.f, kPopSeconds).From(0.f).Ease(Ease::OutBack);
//   auto seq = tween::NewSequence();
//   seq.Append(tween::Scale(btn, 1.1f, 0.13f)).Append(tween::Scale(btn, 1.f, 0.12f));
//
// Several tweens may drive one property; they run in creation order, so the
// newest writer of a frame wins.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class Graphic;
class CanvasGroup;
class Image;

namespace tween {

enum class LoopType { Restart, Yoyo };
// Which position a move, jump or path drives: the local position, the
// anchored position (xy of the local position relative to the anchors) or
// the world position.
enum class Space { Local, Anchored, World };
enum class PathType { Linear, CatmullRom, Bezier };
enum class Property { Position, Scale, Rotation };

namespace detail {
struct TweenData;
}

// What a tween acts on: a node, a component (its node) or a Ref to either.
class Target {
 public:
  Target(Node& node) : m_Node(&node) {}
  Target(Node* node) : m_Node(node) {}
  Target(Component& c) : m_Node(&c.GetNode()) {}
  Target(Component* c) : m_Node(&c->GetNode()) {}
  template <class T>
  Target(const Ref<T>& ref) : Target(ref.Get()) {}
  Node& node() const { return *m_Node; }

 private:
  Node* m_Node;
};

// A handle to a tween or sequence. Copies name the same tween; a default
// handle names none. Handles may outlive the tween: calls on a finished or
// killed one do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenData> data) : m_Data(std::move(data)) {}

  // Playing or paused: not yet completed or killed.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;

  // Starts from this value instead of the current one (applied at once).
  Tween& From(float v);
  Tween& From(glm::vec2 v);
  Tween& From(glm::vec3 v);
  Tween& From(glm::vec4 v);
  Tween& Ease(::Ease e);
  Tween& Delay(float seconds);
  // count -1 loops forever.
  Tween& Loops(int count, LoopType type = LoopType::Restart);
  // Counts real seconds rather than game seconds.
  Tween& Unscaled(bool unscaled = true);
  // The end value is an offset from the start value.
  Tween& Relative(bool relative = true);
  Tween& Id(std::string id);
  Tween& OnComplete(const Tracked& owner, std::function<void()> fn);
  // Unowned: runs as long as the tween does (its target alive).
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnUpdate(const Tracked& owner, std::function<void()> fn);
  Tween& Pause();
  Tween& Play();

  // Plain stop leaves everything where it is; stopping at the end sets the
  // end values and runs the completion at once, skipping nested callbacks
  // not yet reached. Nested tweens are stopped through their sequence.
  void Stop(bool complete = false);

  // One loop, without the delay.
  float Duration() const;
  // Seconds since the tween began, delay included.
  float Elapsed() const;

  const std::shared_ptr<detail::TweenData>& Data() const { return m_Data; }

 protected:
  std::shared_ptr<detail::TweenData> m_Data;
};

// A timeline of tweens, waits and callbacks. Tweens added to a sequence
// leave the runner's top level and play as part of it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenData> data) : Tween(std::move(data)) {}

  Sequence& Append(Tween t);
  // Starts with the tween appended or inserted last.
  Sequence& Join(Tween t);
  Sequence& Insert(float at, Tween t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(const Tracked& owner, std::function<void()> fn);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, const Tracked& owner, std::function<void()> fn);

  // The ease applies to the whole timeline (default linear).
  Sequence& Ease(::Ease e) { return Chain(Tween::Ease(e)); }
  Sequence& Delay(float s) { return Chain(Tween::Delay(s)); }
  Sequence& Loops(int n, LoopType t = LoopType::Restart) { return Chain(Tween::Loops(n, t)); }
  Sequence& OnComplete(const Tracked& o, std::function<void()> f) { return Chain(Tween::OnComplete(o, f)); }
  Sequence& OnComplete(std::function<void()> f) { return Chain(Tween::OnComplete(std::move(f))); }
  Sequence& Pause() { return Chain(Tween::Pause()); }

 private:
  Sequence& Chain(Tween&) { return *this; }
};

Sequence NewSequence();

// --- moves ---
Tween Move(Target t, glm::vec3 world, float seconds);
Tween LocalMove(Target t, glm::vec3 local, float seconds);
Tween LocalMoveX(Target t, float x, float seconds);
Tween LocalMoveY(Target t, float y, float seconds);
Tween AnchorMove(Target t, glm::vec2 anchored, float seconds);
Tween AnchorMoveX(Target t, float x, float seconds);
Tween AnchorMoveY(Target t, float y, float seconds);
// The rectangle's size delta.
Tween Size(Target t, glm::vec2 sizeDelta, float seconds);
// Hops `jumps` times on the way, `power` high (y), ending at `end`.
Tween Jump(Target t, glm::vec3 end, float power, int jumps, float seconds, Space space = Space::Local);
// Linear and CatmullRom pass through `points`; Bezier reads them in threes
// (control 1, control 2, end) per segment, the first starting where the
// node is.
Tween Path(Target t, std::vector<glm::vec3> points, float seconds, PathType type = PathType::Linear,
           Space space = Space::Local);

// --- scale, rotation, punch, shake ---
Tween Scale(Target t, float uniform, float seconds);
Tween Scale(Target t, glm::vec3 scale, float seconds);
Tween ScaleX(Target t, float x, float seconds);
Tween ScaleY(Target t, float y, float seconds);
// Local Euler angles in degrees (interpolated per axis, so 360 spins).
Tween Rotate(Target t, glm::vec3 degrees, float seconds);
// Swings out by `punch` and back to rest, `vibrato` times, damped.
Tween Punch(Target t, Property p, glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.f);
// Random offsets within `strength`, `vibrato` per second, back to rest.
Tween Shake(Target t, Property p, glm::vec3 strength, float seconds, int vibrato = 10, bool fadeOut = true);

// --- graphics ---
Tween Fade(Graphic& g, float alpha, float seconds);
Tween Fade(CanvasGroup& g, float alpha, float seconds);
Tween Color(Graphic& g, glm::vec4 color, float seconds);
Tween Fill(Image& image, float amount, float seconds);

// A number from `from` to `to`, handed to `onValue` every frame.
Tween Counter(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> onValue);
// Any property as up to four floats. `target` decides the tween's life;
// `node` is what Kill(node) matches (may be null).
Tween Custom(const Tracked& target, const Node* node, std::function<glm::vec4()> get,
             std::function<void(glm::vec4)> set, glm::vec4 to, float seconds);

// --- control ---
// Tweens on the node or its components.
int Kill(const Node& target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
void KillAll();
// Top-level tweens alive (for the driver's stats).
int LiveCount();
// Room kept for this many tweens and sequences, so that a busy screen plays
// them without growing the runner's lists; more still play.
struct Capacity {
  int tweens = 0;
  int sequences = 0;
  bool operator==(const Capacity&) const = default;
};
void SetCapacity(int tweens, int sequences);
Capacity GetCapacity();

}  // namespace tween
