/*
 * Scrolls a content node within a view by drag, glide and spring. The drag handlers place the
 * content straight from the pointer, while OnFrame measures the speed of that movement and, after
 * release, uses it to glide or spring back. Offset is the shared judge of the limits: it tells how
 * far the content must shift to leave no gap, with all bounds in the view's local space. OnFrame
 * also reports movement, by comparing positions between frames.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kRubberFactor = 0.55f;
constexpr float kStopSpeed = 1.f;  // units a second under which a glide stops
constexpr float kVelocitySmoothing = 10.f;

// Resistance that grows with the pull and never reaches the view's size: 500 past the edge of a
// 1000 view shows as about 216. The result keeps the sign of the pull.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0.f) return 0.f;
  return (1.f - 1.f / (std::abs(overStretch) * kRubberFactor / viewSize + 1.f)) * viewSize *
         (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring towards `target`, settling in about `time`.
float SmoothDamp(float current, float target, float& velocity, float time, float dt) {
  time = std::max(0.0001f, time);
  float omega = 2.f / time;
  float x = omega * dt;
  // Approximates e to the power of -x. It stays between 0 and 1 however long the frame is, so a
  // slow frame can't make the spring blow up.
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  return target + (change + temp) * exp;
}

}  // namespace

Node& ScrollRect::View() const { return viewport ? *viewport : GetNode(); }

float ScrollRect::CanvasScale() const {
  // Canvas units per local unit of the view, which turns pointer distances into content distances.
  // The floor keeps a view scaled to zero from causing a division by zero in OnDrag.
  return std::max(1e-6f, View().WorldScale().x * ui::kCanvasUnitsPerWorldUnit);
}

Rect ScrollRect::ViewBounds() const { return View().LocalRect(); }

Rect ScrollRect::ContentBounds() const {
  // Without content the two bounds are equal, so there is no range to scroll and the normalized
  // position is 0.
  if (!content) return ViewBounds();
  Node& view = View();
  Rect r = content->LocalRect();
  glm::mat4 toView = glm::inverse(view.WorldMatrix()) * content->WorldMatrix();
  // Starts inside out so that the first corner sets both ends. All four corners are needed, since
  // rotated content can have its extremes at any of them.
  Rect out{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (glm::vec2 c : {r.min, r.max, glm::vec2(r.min.x, r.max.y), glm::vec2(r.max.x, r.min.y)}) {
    glm::vec2 p = glm::vec2(toView * glm::vec4(c, 0.f, 1.f));
    out.min = glm::min(out.min, p), out.max = glm::max(out.max, p);
  }
  return out;
}

// The correction needed if the content first moved by delta. With a view of 0 to 100 and content
// of -20 to 180, a delta of 30 puts the low edge at 10, so the answer is -10.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
  glm::vec2 offset{0.f};
  if (movement == Movement::Unrestricted || !content) return offset;
  Rect c = ContentBounds(), v = ViewBounds();
  c.min += delta, c.max += delta;
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    // Content smaller than the view keeps to its pivot's side.
    float diff = v.Size()[a] - c.Size()[a];
    // Small content is treated as if it filled the view: 60 in a view of 100 with pivot 0.5 grows
    // by 20 on each side, so it rests in the middle.
    if (diff > 0) {
      c.min[a] -= diff * content->pivot[a];
      c.max[a] += diff * (1.f - content->pivot[a]);
    }
    if (c.min[a] > v.min[a])
      offset[a] = v.min[a] - c.min[a];
    else if (c.max[a] < v.max[a])
      offset[a] = v.max[a] - c.max[a];
  }
  return offset;
}

void ScrollRect::MoveContent(glm::vec2 delta) {
  if (!content) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  content->SetAnchoredPosition(content->AnchoredPosition() + delta);
}

// 0 when the low edges meet and 1 when the high edges do, which is the top for y. Content of -50
// to 150 in a view of 0 to 100 gives 50 / 100 = 0.5.
glm::vec2 ScrollRect::NormalizedPosition() const {
  Rect c = ContentBounds(), v = ViewBounds();
  glm::vec2 out{0.f};
  for (int a = 0; a < 2; ++a) {
    float range = c.Size()[a] - v.Size()[a];
    out[a] = range > 0 ? (v.min[a] - c.min[a]) / range : 0.f;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
  Rect c = ContentBounds(), v = ViewBounds();
  glm::vec2 delta{0.f};
  for (int a = 0; a < 2; ++a) {
    float range = c.Size()[a] - v.Size()[a];
    if (range > 0) delta[a] = (v.min[a] - p[a] * range) - c.min[a];
  }
  MoveContent(delta);
  StopMovement();
  // Keeps OnFrame from reporting this jump a second time.
  if (content) m_PrevPosition = content->AnchoredPosition();
  onValueChanged(NormalizedPosition());
}

void ScrollRect::OnInitializeDrag(const PointerEvent&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!content) return;
  m_Dragging = true;
  m_DragStartContent = content->AnchoredPosition();
  // Measured from the press, so the distance covered before the threshold isn't lost.
  m_DragStartPointer = e.pressPosition;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (!m_Dragging || !content) return;
  glm::vec2 delta = (e.position - m_DragStartPointer) / CanvasScale();
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  // Worked out from the start of the drag and not from the last move, so the rubber resistance is
  // applied once and doesn't build up.
  glm::vec2 target = m_DragStartContent + delta;
  glm::vec2 current = content->AnchoredPosition();
  glm::vec2 offset = Offset(target - current);
  if (movement == Movement::Elastic) {
    glm::vec2 v = ViewBounds().Size();
    // Goes back to the edge, then out again by the softened amount.
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) target[a] += offset[a] - RubberDelta(offset[a], v[a]);
  } else if (movement == Movement::Clamped) {
    target += offset;
  }
  content->SetAnchoredPosition(target);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { m_Dragging = false; }

void ScrollRect::OnDisable() {
  // Disabled components are sent no events, so OnEndDrag might not arrive to clear this.
  m_Dragging = false;
  StopMovement();
}

void ScrollRect::OnFrame(float dt) {
  // A zero dt would divide by zero in the drag speed below.
  if (!content || dt <= 0.f) return;
  glm::vec2 pos = content->AnchoredPosition();
  if (!m_Dragging) {
    glm::vec2 offset = Offset();
    for (int a = 0; a < 2; ++a) {
      if (movement == Movement::Elastic && offset[a] != 0) {
        // The spring starts with the speed left by the drag, so a fling past the edge runs on
        // before it returns.
        pos[a] = SmoothDamp(pos[a], pos[a] + offset[a], m_Velocity[a], elasticity, dt);
        if (std::abs(Offset(pos - content->AnchoredPosition())[a]) < 0.01f) m_Velocity[a] = 0;
      } else if (inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // a speed of 1000 is 500 after half a second.
        m_Velocity[a] *= std::pow(decelerationRate, dt);
        if (std::abs(m_Velocity[a]) < kStopSpeed) m_Velocity[a] = 0;
        pos[a] += m_Velocity[a] * dt;
      } else {
        m_Velocity[a] = 0;
      }
    }
    // A locked axis gets its old position back, undoing any glide or spring computed above.
    if (!horizontal) pos.x = content->AnchoredPosition().x, m_Velocity.x = 0;
    if (!vertical) pos.y = content->AnchoredPosition().y, m_Velocity.y = 0;
    content->SetAnchoredPosition(pos);
    if (movement == Movement::Clamped) {
      // A glide that passes the edge is put back on it and stops on both axes.
      glm::vec2 offset2 = Offset();
      if (offset2 != glm::vec2(0.f)) MoveContent(offset2), m_Velocity = glm::vec2(0.f);
    }
  } else {
    glm::vec2 frameVelocity = (pos - m_PrevPosition) / dt;
    // Blends towards the latest speed, by a sixth per frame at 60 a second. A finger that rests
    // before lifting brings the speed down, so the content isn't flung.
    m_Velocity = glm::mix(m_Velocity, frameVelocity, std::min(1.f, dt * kVelocitySmoothing));
  }
  glm::vec2 now = content->AnchoredPosition();
  // Several moves within one frame are reported once, here.
  if (now != m_PrevPosition) onValueChanged(NormalizedPosition());
  m_PrevPosition = now;
}
