/*
 * Builds a gift box or a chest from layered sprites and animates it with clips made in code. Build
 * creates the node tree, then hands the rest positions of Squash and Lid to AddClips, which keys
 * their movements relative to them. The clips move only nodes below the root, so the root's
 * position, size and alpha stay free for the caller. The box starts on the static clip, and
 * callers choose others by name through the returned player.
 */
#include "home/signin/gift_box.h"

#include <vector>

#include "engine/anim/clip_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace gift_box {
namespace {

// The parts are drawn on one square of this many units, so that they lie
// over each other as drawn; the rig scales it to the size asked for.
constexpr float kArt = 176.f;
// The scale at which kOpen leaves the rays and kOpenLoop picks them up; sharing it avoids a jump
// between the two.
constexpr float kRaysScale = 1.6f;

struct Shape {
  const char* base;
  const char* lid;
  const char* inside;
  glm::vec2 hinge;   // the lid's back corner, as a pivot of the square
  // Both points are fractions of the square: the gift's 0.076 lies about 13 of the 176 units above
  // the lower edge.
  glm::vec2 ground;  // the middle of the base's bottom edge, likewise
};
constexpr Shape kGift{
    "icons/gift_base", "icons/gift_lid", "icons/gift_inside", {0.899f, 0.488f}, {0.5f, 0.076f}};
constexpr Shape kChest{
    "icons/chest_base", "icons/chest_lid", "icons/chest_inside", {0.912f, 0.512f}, {0.5f, 0.136f}};

// Where the lid goes from its closed place when the box is open: up off the
// base and tipped back on its hinge.
constexpr glm::vec2 kLidOpen{22.f, 64.f};
constexpr float kLidOpenTilt = 26.f;
// The lid overshoots to this pose during kOpen, then settles back to kLidOpen.
constexpr glm::vec2 kLidPopped{16.f, 96.f};
constexpr float kLidPoppedTilt = 38.f;
// A claimed day's lid leans on its hinge, low enough to leave the day's
// title clear.
constexpr glm::vec2 kLidResting{20.f, 38.f};
constexpr float kLidRestingTilt = 32.f;

// Paths from the root, where the player sits. They must match the names Build gives the nodes, or
// the clips no longer find their parts.
constexpr const char* kSquash = "Fit/Squash";
constexpr const char* kLid = "Fit/Squash/Lid";
constexpr const char* kInside = "Fit/Squash/Inside";
constexpr const char* kRays = "Fit/Rays";

// Adds one full-square layer; a null key makes a bare node for grouping. The pivot moves without
// shifting the part, which then turns and scales about that point.
Node& Part(Node& parent, const char* name, const char* key, glm::vec2 pivot = glm::vec2(0.5f)) {
  Node& node = parent.AddChild(name);
  node.SetSize({kArt, kArt});
  if (key) node.Add<Image>(key).raycastTarget = false;
  node.SetPivotKeepPlace(pivot);
  return node;
}

glm::vec2 XY(const Node& node) { return glm::vec2(node.localPosition); }

// Every clip sets every part, so that any clip may follow any other.
void AddClips(ClipPlayer& player, glm::vec2 ground, glm::vec2 lid) {
  const glm::vec2 one{1.f, 1.f};
  const glm::vec2 open = lid + kLidOpen;
  const glm::vec2 resting = lid + kLidResting;
  // Single keys hold the closed pose and also undo what another clip left: a raised lid, visible
  // contents or rays.
  player.AddClip(ClipBuilder(kStatic, 1.f, true)
                     .Scale(kSquash, {{0.f, one}})
                     .Move(kSquash, {{0.f, ground}})
                     .Move(kLid, {{0.f, lid}})
                     .Rotate(kLid, {{0.f, 0.f}})
                     .Show(kInside, {{0.f, false}})
                     .Show(kRays, {{0.f, false}})
                     .Build());
  // One hop, then a rest. The box squashes to 1.1 by 0.9 at 0.18 s and peaks 14 units up at 0.42
  // s, where the lid lifts 8 more and tilts. All is still from 0.7 s to the end at 1.4 s, which
  // spaces the hops.
  player.AddClip(ClipBuilder(kWaiting, 1.4f, true)
                     .Scale(kSquash, {{0.f, one},
                                      {0.18f, {1.1f, 0.9f}},
                                      {0.36f, {0.94f, 1.08f}},
                                      {0.54f, {1.03f, 0.98f}},
                                      {0.7f, one},
                                      {1.4f, one}})
                     .Move(kSquash, {{0.f, ground},
                                     {0.2f, ground},
                                     {0.42f, ground + glm::vec2(0.f, 14.f)},
                                     {0.62f, ground},
                                     {1.4f, ground}})
                     .Move(kLid, {{0.f, lid}, {0.3f, lid}, {0.42f, lid + glm::vec2(0.f, 8.f)}, {0.62f, lid}})
                     .Rotate(kLid, {{0.f, 0.f}, {0.3f, 0.f}, {0.42f, 7.f}, {0.54f, -3.f}, {0.7f, 0.f}})
                     .Show(kInside, {{0.f, false}})
                     .Show(kRays, {{0.f, false}})
                     .Build());
  // Plays once. The box crouches until 0.3 s, then the lid flies up. Contents and rays are
  // switched on at 0.42 s, when the lid is already clear, and grow from small or zero scale so
  // that they do not pop in.
  player.AddClip(
      ClipBuilder(kOpen, 1.2f, false)
          .Scale(kSquash, {{0.f, one},
                           {0.3f, {1.12f, 0.86f}},
                           {0.5f, {0.92f, 1.1f}},
                           {0.7f, {1.04f, 0.97f}},
                           {0.9f, one}})
          .Move(kSquash, {{0.f, ground}})
          .Move(kLid, {{0.f, lid}, {0.3f, lid}, {0.55f, lid + kLidPopped}, {0.9f, open}}, Ease::OutQuad)
          .Rotate(kLid, {{0.f, 0.f}, {0.3f, 0.f}, {0.55f, kLidPoppedTilt}, {0.9f, kLidOpenTilt}})
          .Show(kInside, {{0.f, false}, {0.42f, true}})
          .Scale(kInside, {{0.42f, {0.3f, 0.3f}}, {0.8f, one}}, Ease::OutBack)
          .Show(kRays, {{0.f, false}, {0.42f, true}})
          .Scale(kRays, {{0.42f, {0.f, 0.f}}, {1.1f, {kRaysScale, kRaysScale}}}, Ease::OutQuad)
          .Fade(kRays, {{0.42f, 0.f}, {1.1f, 1.f}})
          .Build());
  const glm::vec2 rays{kRaysScale, kRaysScale};
  // Starts from the pose in which kOpen ends, so it can follow without a jump. The moving tracks
  // return to their first key at 2 s, which hides the loop's seam.
  player.AddClip(ClipBuilder(kOpenLoop, 2.f, true)
                     .Scale(kSquash, {{0.f, one}})
                     .Move(kSquash, {{0.f, ground}})
                     .Move(kLid, {{0.f, open}, {1.f, open + glm::vec2(0.f, 8.f)}, {2.f, open}})
                     .Rotate(kLid, {{0.f, kLidOpenTilt}, {1.f, kLidOpenTilt + 3.f}, {2.f, kLidOpenTilt}})
                     .Show(kInside, {{0.f, true}})
                     .Scale(kInside, {{0.f, one}, {1.f, {1.05f, 1.05f}}, {2.f, one}})
                     .Show(kRays, {{0.f, true}})
                     .Fade(kRays, {{0.f, 1.f}})
                     .Scale(kRays, {{0.f, rays}, {1.f, rays * 1.08f}, {2.f, rays}})
                     .Rotate(kRays, {{0.f, 0.f}, {1.f, 10.f}, {2.f, 0.f}})
                     .Build());
  // An emptied box: the lid stays ajar and bobs by 4 units, with contents and rays hidden.
  player.AddClip(ClipBuilder(kClaimedLoop, 2.f, true)
                     .Scale(kSquash, {{0.f, one}})
                     .Move(kSquash, {{0.f, ground}})
                     .Move(kLid, {{0.f, resting}, {1.f, resting + glm::vec2(0.f, 4.f)}, {2.f, resting}})
                     .Rotate(kLid, {{0.f, kLidRestingTilt}})
                     .Show(kInside, {{0.f, false}})
                     .Show(kRays, {{0.f, false}})
                     .Build());
}

}  // namespace

ClipPlayer& Build(Node& parent, Kind kind, float size, glm::vec2 at) {
  const Shape& shape = kind == Kind::Chest ? kChest : kGift;
  Node& root = parent.AddChild("GiftBox");
  root.SetSize({size, size});
  root.SetAnchoredPosition(at);
  root.Add<CanvasGroup>();
  Node& fit = Part(root, "Fit", nullptr);
  // Converts art units to the requested size. A size of 100 gives about 0.57, so the 14-unit hop
  // becomes about 8.
  fit.localScale = glm::vec3(size / kArt, size / kArt, 1.f);
  Node& rays = Part(fit, "Rays", "icons/star_rays");
  rays.SetActive(false);
  Node& squash = Part(fit, "Squash", nullptr, shape.ground);
  // Inside, base and lid are added from back to front, so the base covers the lower part of the
  // contents.
  Node& inside = Part(squash, "Inside", shape.inside);
  inside.SetActive(false);
  Part(squash, "Base", shape.base);
  Node& lid = Part(squash, "Lid", shape.lid, shape.hinge);
  auto& player = root.Add<ClipPlayer>();
  // Read after Part has set the pivots, because a pivot moved in place changes the local position
  // that the clips will key.
  AddClips(player, XY(squash), XY(lid));
  player.Play(kStatic);
  return player;
}

void SetGrey(ClipPlayer& box, bool grey) {
  // Walks the tree with its own stack and does not ask whether a part is active, so hidden
  // contents are tinted along with the rest.
  std::vector<Node*> open{&box.GetNode()};
  while (!open.empty()) {
    Node* node = open.back();
    open.pop_back();
    if (auto* image = node->Get<Image>()) image->SetGrey(grey);
    for (const auto& child : node->Children()) open.push_back(child.get());
  }
}

}  // namespace gift_box
