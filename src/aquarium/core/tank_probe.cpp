/*
 * Turns the live tank into a JSON answer. Describe collects the current UI frame first, then walks
 * the fish, the bubbles and the turtle. Fish are projected from model space through the overlay to
 * the screen, while bubbles and bars take their rectangles from what the frame draws. Positions on
 * screen are rounded to whole pixels, but tank positions and angles are not.
 */
#include "aquarium/core/tank_probe.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "aquarium/core/fish_track_ui.h"
#include "aquarium/tank/fish_model.h"
#include "aquarium/tank/fish_swim_manager.h"
#include "aquarium/turtle/turtle_entity.h"
#include "aquarium/turtle/turtle_track_item.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_frame.h"

namespace {
constexpr int kOutlinePoints = 16;
constexpr float kRadToDeg = 57.29578f;
// The face: where the eye sits on the drawings, as a share of the body's
// half length ahead of its middle and of its half height above it.
constexpr glm::vec2 kFaceAt{0.55f, 0.1f};
// The body's outline hugs the drawing inside its box.
constexpr float kOutlineShare = 0.9f;

// The state's number is the index into the table, so the names must stay in the enum's order, and
// a new state needs a name here. The two tables below work the same way.
const char* StateName(NewFishEntity::FishState s) {
  static const char* const kNames[] = {"None", "Wandering", "Fleeing", "AddStart", "Feeding", "Stop"};
  return kNames[static_cast<int>(s)];
}

const char* TypeName(FishTrackItem::Type t) {
  static const char* const kNames[] = {"None", "Reward", "Tip", "Feed", "Hungry"};
  return kNames[static_cast<int>(t)];
}

const char* TurtleName(TurtleEntity::State s) {
  static const char* const kNames[] = {"None", "EnterAniming", "Ready", "QuitAniming"};
  return kNames[static_cast<int>(s)];
}

json::Value Point(glm::vec2 p) { return json::Array{std::lround(p.x), std::lround(p.y)}; }
json::Value Triple(glm::vec3 v) { return json::Array{v.x, v.y, v.z}; }

// Gives x, y, width and height. The canvas counts y upwards and the screen downwards, so the
// corner with the largest canvas y becomes the top left one.
json::Value ScreenRect(const Rect& canvas) {
  glm::vec2 a = input::CanvasToScreen({canvas.min.x, canvas.max.y});
  glm::vec2 b = input::CanvasToScreen({canvas.max.x, canvas.min.y});
  return json::Array{std::lround(a.x), std::lround(a.y), std::lround(b.x - a.x), std::lround(b.y - a.y)};
}

// The convex hull of screen points, counter-clockwise on screen.
std::vector<glm::vec2> Hull(std::vector<glm::vec2> pts) {
  // Sorted by x, then y, the points can be walked once for each half of the hull. At least one
  // point is needed.
  std::sort(pts.begin(), pts.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Positive when o, a, b turn one way, negative for the other, zero on a straight line. The loops
  // drop a point at zero too, so no corner lies in the middle of an edge.
  auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Each half can hold nearly all points before the last one is dropped, hence twice the room.
  std::vector<glm::vec2> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The way back for the other half. The limit t keeps it from removing points of the finished
  // first half.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The walk ends on the point it began with, so that repeat is cut off.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

json::Object Fish(const FishTrackUI& overlay, const NewFishEntity& fish) {
  const Node& node = fish.GetNode();
  const FishModel* model = node.Get<FishModel>();
  // What is drawn: the model's matrix, steep climbs drawn less steep.
  glm::mat4 world = model ? model->DrawnMatrix() : node.WorldMatrix();
  auto screen = [&](glm::vec3 model) {
    return input::CanvasToScreen(overlay.TankToOverlay(glm::vec3(world * glm::vec4(model, 1.f))));
  };
  // Without a model the half size is zero, and the outline shrinks to a single point at the fish's
  // position.
  glm::vec3 half = model ? model->HalfBody() : glm::vec3(0.f);
  // The body's outline: its middle plane's oval, on both flanks.
  std::vector<glm::vec2> rim;
  // Sixteen steps around the oval on two flanks give 32 points, of which the hull keeps the outer
  // ones.
  for (int i = 0; i < kOutlinePoints; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / kOutlinePoints;
    glm::vec2 yz = glm::vec2(std::sin(a) * half.y, std::cos(a) * half.z) * kOutlineShare;
    for (float side : {-1.f, 1.f}) rim.push_back(screen({side * half.x, yz.x, yz.y}));
  }
  json::Array outline;
  for (glm::vec2 p : Hull(rim)) outline.push_back(Point(p));
  // In model space z runs from tail to head and x from flank to flank. Both are normalized to take
  // the node's scale out of the angles below.
  glm::vec3 forward = glm::normalize(glm::mat3(world) * glm::vec3(0, 0, 1));
  glm::vec3 flank = glm::normalize(glm::mat3(world) * glm::vec3(1, 0, 0));
  // Tilt ignores whether the fish climbs or dives: a forward y of 0.5 or -0.5 gives 30 degrees.
  // The clamps keep rounding just above 1 from turning the angles into NaN.
  return {{"id", fish.GetFishInfoId()},
          {"state", StateName(fish.m_FishState)},
          {"pos", Triple(fish.Position())},
          {"tilt", std::asin(std::clamp(std::abs(forward.y), 0.f, 1.f)) * kRadToDeg},
          // 0 side on, 90 head- or tail-on to the camera.
          {"turn", std::acos(std::clamp(std::abs(flank.z), 0.f, 1.f)) * kRadToDeg},
          {"face", Point(screen({0.f, kFaceAt.y * half.y, kFaceAt.x * half.z}))},
          {"outline", std::move(outline)}};
}

// Where the frame draws this graphic now, or nothing when it isn't drawn.
const ui::FrameItem* Drawn(const Graphic* graphic) {
  if (!graphic) return nullptr;
  for (const ui::FrameItem* item : ui::Frame::Get().Ordered())
    if (item->graphic == graphic && item->draws) return item;
  return nullptr;
}

// The canvas rectangle of everything the frame draws under a node, if any.
std::optional<Rect> DrawnUnder(const Node& root) {
  // Starts empty rather than as a zero rectangle, which would pull the canvas origin into the
  // result.
  std::optional<Rect> all;
  for (const ui::FrameItem* item : ui::Frame::Get().Ordered()) {
    if (!item->draws) continue;
    bool under = false;
    // Climbs from the graphic through its parents, so a graphic on the root itself counts as well.
    for (const Node* n = &item->graphic->GetNode(); n && !under; n = n->Parent()) under = n == &root;
    if (!under) continue;
    if (!all) all = item->bounds;
    all->min = glm::min(all->min, item->bounds.min), all->max = glm::max(all->max, item->bounds.max);
  }
  return all;
}

// The track item must exist; Describe checks that before calling.
json::Object Bubble(const FishTrackUI::FishTrackData& data) {
  const FishTrackItem& bubble = *data.m_TrackItem;
  json::Object out{{"fish", data.GetId()}, {"type", TypeName(bubble.GetUIType())}};
  if (std::optional<Rect> drawn = DrawnUnder(bubble.GetNode())) out.emplace_back("rect", ScreenRect(*drawn));
  const Image* bar = bubble.m_FeedProgress.TryGet();
  // The bar and its fill are reported only while the feed part is active and the frame really
  // draws the bar.
  if (const ui::FrameItem* item = bar && bubble.m_FeedUI->ActiveInHierarchy() ? Drawn(bar) : nullptr) {
    out.emplace_back("bar", ScreenRect(item->bounds));
    out.emplace_back("fill", bar->FillAmount());
  }
  return out;
}
}  // namespace

namespace tank_probe {

probe::Answer Describe(const FishTrackUI& overlay) {
  FishSwimManager* tank = FishSwimManager::Instance();
  // With no tank the answer is an error text and no fields.
  if (!tank) return {{}, "the tank is not up"};
  // Must come before any look at the frame's items, since Drawn, DrawnUnder and the offer search
  // all read the collected list.
  ui::Frame::Get().Collect();
  json::Array fish, bubbles;
  for (const Ref<NewFishEntity>& f : tank->GetFishData())
    if (f && f->GetNode().ActiveInHierarchy()) fish.push_back(Fish(overlay, *f));
  for (const FishTrackUI::FishTrackData& d : overlay.TrackData())
    if (d.m_TrackItem && d.m_FishEntity) bubbles.push_back(Bubble(d));
  TurtleEntity* turtle = tank->GetTurtleEntity();
  json::Object fields{{"fish", std::move(fish)}, {"bubbles", std::move(bubbles)}};
  fields.emplace_back("turtle", turtle ? TurtleName(turtle->GetState()) : "None");
  // The offer bubble: its picture (the first drawn graphic under it) and its countdown bar.
  if (const TurtleTrackItem* offer = overlay.TurtleTrack(); offer && offer->m_Rect) {
    json::Object o;
    // Only graphics directly below the offer's rectangle count, and the first in draw order wins.
    // If none is drawn, the offer is still listed, without "rect".
    for (const ui::FrameItem* item : ui::Frame::Get().Ordered())
      if (item->draws && item->graphic->GetNode().Parent() == offer->m_Rect.Raw()) {
        o.emplace_back("rect", ScreenRect(item->bounds));
        break;
      }
    if (const ui::FrameItem* bar = Drawn(offer->m_ProgressImage.TryGet()))
      o.emplace_back("bar", ScreenRect(bar->bounds));
    fields.emplace_back("offer", std::move(o));
  }
  return {std::move(fields), {}};
}

}  // namespace tank_probe
