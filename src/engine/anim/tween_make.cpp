// The tweens the game makes: moves, jumps, paths, scale, rotation, punch,
// shake, fades, fills and counters. Each reads and writes one property
// through a pair of functions that run only while the target is alive.
#include <cmath>
#include <numbers>

#include "engine/anim/tween_data.h"
#include "engine/core/random.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace tween {
namespace {

using detail::Shape;
using detail::TweenData;
using Get = std::function<glm::vec4()>;
using Set = std::function<void(glm::vec4)>;

constexpr float kPi = std::numbers::pi_v<float>;

// Last step of the tween factories here: it fills the data and registers it with the runner at
// once, so options chained on the returned handle change a tween that is already registered.
// `target` supplies the liveness that ends the tween, while `node` is the key for killing by node.
// Without a shape the value is interpolated straight from start to end. A negative length becomes
// 0.
Tween Make(const Tracked& target, const Node* node, Get get, Set set, glm::vec4 to, float seconds,
           Shape shape = {}) {
  auto d = std::make_shared<TweenData>();
  d->target = target.Liveness();
  d->node = node;
  d->get = std::move(get);
  d->set = std::move(set);
  d->to = to;
  d->duration = std::max(0.f, seconds);
  d->shape = std::move(shape);
  detail::Runner::Get().Add(d);
  return Tween(std::move(d));
}

glm::vec4 V(glm::vec3 v) { return glm::vec4(v, 0.f); }
glm::vec4 V(glm::vec2 v) { return glm::vec4(v, 0.f, 0.f); }

Get PositionGet(Node* n, Space space) {
  switch (space) {
    case Space::World:
      return [n] { return V(n->WorldPosition()); };
    default:
      return [n] { return V(n->localPosition); };
  }
}
Set PositionSet(Node* n, Space space) {
  switch (space) {
    case Space::World:
      return [n](glm::vec4 v) { n->SetWorldPosition(glm::vec3(v)); };
    case Space::Anchored:
      return [n](glm::vec4 v) { n->SetAnchoredPosition(glm::vec2(v)); };
    default:
      return [n](glm::vec4 v) { n->localPosition = glm::vec3(v); };
  }
}

// The node serves as both the life of the tween and its kill key. A component passed as Target has
// already been reduced to its node by this point.
Tween NodeTween(Target t, Get get, Set set, glm::vec4 to, float seconds, Shape shape = {}) {
  Node& n = t.node();
  return Make(n, &n, std::move(get), std::move(set), to, seconds, std::move(shape));
}

Get PropertyGet(Node* n, Property p) {
  switch (p) {
    case Property::Scale:
      return [n] { return V(n->localScale); };
    case Property::Rotation:
      return [n] { return V(n->EulerAngles()); };
    default:
      return [n] { return V(n->localPosition); };
  }
}
Set PropertySet(Node* n, Property p) {
  switch (p) {
    case Property::Scale:
      return [n](glm::vec4 v) { n->localScale = glm::vec3(v); };
    case Property::Rotation:
      return [n](glm::vec4 v) { n->SetEulerAngles(glm::vec3(v)); };
    default:
      return [n](glm::vec4 v) { n->localPosition = glm::vec3(v); };
  }
}

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve by setting the
// tangents there.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

// Starts at a and ends at b. The control points c1 and c2 pull the curve towards them, and in
// general it does not pass through them.
glm::vec3 Bezier(glm::vec3 a, glm::vec3 c1, glm::vec3 c2, glm::vec3 b, float t) {
  float u = 1.f - t;
  return u * u * u * a + 3.f * u * u * t * c1 + 3.f * u * t * t * c2 + t * t * t * b;
}

// A point along the path at `t`; `start` is where the node began.
glm::vec3 PathPoint(const std::vector<glm::vec3>& pts, PathType type, glm::vec3 start, float t) {
  if (pts.empty()) return start;
  if (type == PathType::Bezier) {
    // Points left over after the last full group of three are ignored, so 7 points make 2
    // segments; fewer than 3 make none and the node stays at its start.
    size_t segments = pts.size() / 3;
    if (segments == 0) return start;
    float f = std::clamp(t, 0.f, 1.f) * static_cast<float>(segments);
    // The whole part of f picks the segment and the rest is the position inside it. With 2
    // segments, t = 0.75 gives f = 1.5, so segment 1 at 0.5, running from pts[2] to pts[5]. At t =
    // 1, f equals the segment count, and the min keeps the last segment at its end instead of
    // reading past the points.
    size_t s = std::min(static_cast<size_t>(f), segments - 1);
    glm::vec3 a = s == 0 ? start : pts[s * 3 - 1];
    return Bezier(a, pts[s * 3], pts[s * 3 + 1], pts[s * 3 + 2], f - static_cast<float>(s));
  }
  // Through start and every point, in equal steps per segment.
  size_t n = pts.size();
  // The clamp means an ease that overshoots, such as OutBack, holds at the ends of the path rather
  // than leaving it.
  float f = std::clamp(t, 0.f, 1.f) * static_cast<float>(n);
  size_t s = std::min(static_cast<size_t>(f), n - 1);
  float u = f - static_cast<float>(s);
  // Numbers the stops with the start as 0 and pts[0] as 1. Indices past the end repeat the last
  // point, which gives the final CatmullRom segment its fourth point.
  auto at = [&](ptrdiff_t i) {
    if (i <= 0) return start;
    return pts[static_cast<size_t>(std::min<ptrdiff_t>(i - 1, static_cast<ptrdiff_t>(n) - 1))];
  };
  auto i = static_cast<ptrdiff_t>(s);
  if (type == PathType::Linear) return glm::mix(at(i), at(i + 1), u);
  // Nothing precedes the start, so the first stop is mirrored through it. The curve then leaves
  // the start heading straight for the first point.
  glm::vec3 before = i == 0 ? 2.f * at(0) - at(1) : at(i - 1);
  return CatmullRom(before, at(i), at(i + 1), at(i + 2), u);
}

}  // namespace

Tween Move(Target t, glm::vec3 world, float seconds) {
  Node* n = &t.node();
  return NodeTween(t, PositionGet(n, Space::World), PositionSet(n, Space::World), V(world), seconds);
}

Tween LocalMove(Target t, glm::vec3 local, float seconds) {
  Node* n = &t.node();
  return NodeTween(t, PositionGet(n, Space::Local), PositionSet(n, Space::Local), V(local), seconds);
}

Tween LocalMoveX(Target t, float x, float seconds) {
  Node* n = &t.node();
  // Only x is written, so other tweens may drive y and z at the same time. The single value is
  // copied to all four floats and read back from the first.
  return NodeTween(
      t, [n] { return glm::vec4(n->localPosition.x); }, [n](glm::vec4 v) { n->localPosition.x = v.x; },
      glm::vec4(x), seconds);
}

Tween LocalMoveY(Target t, float y, float seconds) {
  Node* n = &t.node();
  // The y coordinate travels in the first float of the vector, hence v.x in the setter.
  return NodeTween(
      t, [n] { return glm::vec4(n->localPosition.y); }, [n](glm::vec4 v) { n->localPosition.y = v.x; },
      glm::vec4(y), seconds);
}

Tween AnchorMove(Target t, glm::vec2 anchored, float seconds) {
  Node* n = &t.node();
  return NodeTween(
      t, [n] { return V(n->AnchoredPosition()); }, PositionSet(n, Space::Anchored), V(anchored), seconds);
}

Tween AnchorMoveX(Target t, float x, float seconds) { return LocalMoveX(t, x, seconds); }
Tween AnchorMoveY(Target t, float y, float seconds) { return LocalMoveY(t, y, seconds); }

Tween Size(Target t, glm::vec2 sizeDelta, float seconds) {
  Node* n = &t.node();
  return NodeTween(
      t, [n] { return V(n->sizeDelta); }, [n](glm::vec4 v) { n->sizeDelta = glm::vec2(v); }, V(sizeDelta),
      seconds);
}

Tween Jump(Target t, glm::vec3 end, float power, int jumps, float seconds, Space space) {
  Node* n = &t.node();
  // At least one hop; with 0 the sine below would stay at zero and the move would be flat.
  jumps = std::max(1, jumps);
  Shape shape = [power, jumps](glm::vec4 from, glm::vec4 to, float e) {
    glm::vec4 p = from + (to - from) * e;
    // The absolute sine makes one arch per jump on top of the straight move. With 2 jumps the node
    // is at full height at e = 0.25 and 0.75, and back on the line at 0.5 and 1. Since e is
    // already eased, the default out-quad makes the first hops quicker than the last.
    p.y += power * std::abs(std::sin(e * kPi * static_cast<float>(jumps)));
    return p;
  };
  return NodeTween(t, PositionGet(n, space), PositionSet(n, space), V(end), seconds, std::move(shape));
}

Tween Path(Target t, std::vector<glm::vec3> points, float seconds, PathType type, Space space) {
  Node* n = &t.node();
  // Copied before the points are moved into the shape. The shape ignores its end value and follows
  // the points, and an empty list keeps the node at its start.
  glm::vec3 last = points.empty() ? glm::vec3(0.f) : points.back();
  Shape shape = [pts = std::move(points), type](glm::vec4 from, glm::vec4, float e) {
    return V(PathPoint(pts, type, glm::vec3(from), e));
  };
  return NodeTween(t, PositionGet(n, space), PositionSet(n, space), V(last), seconds, std::move(shape));
}

Tween Scale(Target t, float uniform, float seconds) { return Scale(t, glm::vec3(uniform), seconds); }

Tween Scale(Target t, glm::vec3 scale, float seconds) {
  Node* n = &t.node();
  return NodeTween(t, PropertyGet(n, Property::Scale), PropertySet(n, Property::Scale), V(scale), seconds);
}

Tween ScaleX(Target t, float x, float seconds) {
  Node* n = &t.node();
  return NodeTween(
      t, [n] { return glm::vec4(n->localScale.x); }, [n](glm::vec4 v) { n->localScale.x = v.x; },
      glm::vec4(x), seconds);
}

Tween ScaleY(Target t, float y, float seconds) {
  Node* n = &t.node();
  return NodeTween(
      t, [n] { return glm::vec4(n->localScale.y); }, [n](glm::vec4 v) { n->localScale.y = v.x; },
      glm::vec4(y), seconds);
}

Tween Rotate(Target t, glm::vec3 degrees, float seconds) {
  Node* n = &t.node();
  return NodeTween(t, PropertyGet(n, Property::Rotation), PropertySet(n, Property::Rotation), V(degrees),
                   seconds);
}

Tween Punch(Target t, Property p, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
  Node* n = &t.node();
  // Counts half waves, so the default of 10 gives five swings out and five back.
  float swings = static_cast<float>(std::max(1, vibrato));
  elasticity = std::clamp(elasticity, 0.f, 1.f);
  Shape shape = [punch, swings, elasticity](glm::vec4 from, glm::vec4, float e) {
    // Out along the punch, then back and forth, each swing smaller; the
    // backward swings shrink with less elasticity.
    float wave = std::sin(e * kPi * swings);
    // With elasticity 0.5, the first backward peak at e = 0.15 is -1 * 0.5 * 0.85, or -0.425 of
    // the punch; with 0 the node never passes behind its rest position. The factor 1 - e brings it
    // to rest exactly at e = 1.
    if (wave < 0.f) wave *= elasticity;
    return from + V(punch * (wave * (1.f - e)));
  };
  Tween tw = NodeTween(t, PropertyGet(n, p), PropertySet(n, p), glm::vec4(0.f), seconds, std::move(shape));
  // The swings are spaced evenly in e, so the default out-quad would crowd them into the
  // beginning. The damping is already in the shape.
  return tw.Ease(::Ease::Linear);
}

Tween Shake(Target t, Property p, glm::vec3 strength, float seconds, int vibrato, bool fadeOut) {
  Node* n = &t.node();
  // Offsets drawn now from the effects' generator, so a seed replays a shake
  // and no shake moves a deal.
  int steps = std::max(2, static_cast<int>(static_cast<float>(std::max(1, vibrato)) * seconds));
  std::vector<glm::vec3> offsets;
  Random& rng = Random::Effects();
  for (int i = 0; i < steps; ++i)
    offsets.push_back(strength * glm::vec3(rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f)));
  // A closing zero brings the shake back to rest even without fadeOut. It also makes the list at
  // least 3 long, so size() - 2 below cannot wrap around.
  offsets.push_back(glm::vec3(0.f));
  Shape shape = [offsets = std::move(offsets), fadeOut](glm::vec4 from, glm::vec4, float e) {
    float f = e * static_cast<float>(offsets.size() - 1);
    // Blends between neighbouring offsets. With 5 random offsets and the closing zero, e = 0.5
    // gives f = 2.5, halfway between offsets 2 and 3. At e = 1, f is 5 but i stays at 4, so the
    // blend lands fully on the zero.
    size_t i = std::min(static_cast<size_t>(f), offsets.size() - 2);
    glm::vec3 o = glm::mix(offsets[i], offsets[i + 1], f - static_cast<float>(i));
    if (fadeOut) o *= 1.f - e;
    return from + V(o);
  };
  Tween tw = NodeTween(t, PropertyGet(n, p), PropertySet(n, p), glm::vec4(0.f), seconds, std::move(shape));
  // Linear keeps the steps equally long, so the shake holds its rate throughout.
  return tw.Ease(::Ease::Linear);
}

Tween Fade(Graphic& g, float alpha, float seconds) {
  Graphic* p = &g;
  // The graphic itself is the life of the tween, not its node, because the functions hold a bare
  // pointer to it. If the component goes while the node stays, the tween must still end.
  return Make(
      g, &g.GetNode(), [p] { return glm::vec4(p->Alpha()); }, [p](glm::vec4 v) { p->SetAlpha(v.x); },
      glm::vec4(alpha), seconds);
}

Tween Fade(CanvasGroup& g, float alpha, float seconds) {
  CanvasGroup* p = &g;
  return Make(
      g, &g.GetNode(), [p] { return glm::vec4(p->alpha); }, [p](glm::vec4 v) { p->alpha = v.x; },
      glm::vec4(alpha), seconds);
}

Tween Color(Graphic& g, glm::vec4 color, float seconds) {
  Graphic* p = &g;
  // Uses all four floats, so alpha is driven too and competes with a Fade on the same graphic.
  return Make(
      g, &g.GetNode(), [p] { return p->Color(); }, [p](glm::vec4 v) { p->SetColor(v); }, color, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
  Image* p = &image;
  return Make(
      image, &image.GetNode(), [p] { return glm::vec4(p->FillAmount()); },
      [p](glm::vec4 v) { p->SetFillAmount(v.x); }, glm::vec4(amount), seconds);
}

Tween Counter(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> onValue) {
  const Node* node = dynamic_cast<const Node*>(&owner);
  // The node is found from the owner's actual type: a node stands for itself and a component for
  // its node. For any other owner it stays null, and the counter has no node to be killed by.
  if (auto* c = dynamic_cast<const Component*>(&owner)) node = &c->GetNode();
  // The getter returns the fixed start number, so the counter begins there without From, which
  // would call onValue immediately. The default out-quad ease stays, so the number slows down as
  // it nears `to`.
  Tween tw = Make(
      owner, node, [from] { return glm::vec4(from); }, [fn = std::move(onValue)](glm::vec4 v) { fn(v.x); },
      glm::vec4(to), seconds);
  return tw;
}

Tween Custom(const Tracked& target, const Node* node, std::function<glm::vec4()> get,
             std::function<void(glm::vec4)> set, glm::vec4 to, float seconds) {
  // The functions may hold bare pointers only to things that live at least as long as `target`,
  // since its liveness alone guards the calls.
  return Make(target, node, std::move(get), std::move(set), to, seconds);
}

}  // namespace tween
