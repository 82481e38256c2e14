#include "levelplay/guide_hand_anim.h"

#include "engine/anim/clip_builder.h"
#include "engine/scene/node.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kHandSize = 160.f;
// The drawing's fingertip, from the icon's centre: the hand is placed so
// that the tip lands on its node's origin.
constexpr glm::vec2 kTipOffset{40.f, -60.f};
constexpr glm::vec2 kRest{24.f, -24.f};  // drawn back from the spot between taps
constexpr float kRingSize = 150.f;
constexpr float kClickSeconds = 1.1f;
}  // namespace

GuideHandAnim& GuideHandAnim::Build(Node& parent) {
  Node& node = kit::Place(parent, "Hand", 0, 0, {kHandSize, kHandSize});
  auto& hand = node.Add<GuideHandAnim>();
  Node& spine = node.AddChild("HandSpine");
  kit::Icon(spine.AddChild("Ring"), "kit/guide_ring", {.size = kRingSize});
  Node& finger = spine.AddChild("Finger");
  kit::Icon(finger, "icons/hand", {.size = kHandSize, .x = kTipOffset.x, .y = kTipOffset.y});
  finger.localPosition = glm::vec3(kRest, 0.f);
  ClipPlayer& player = spine.Add<ClipPlayer>();
  // Reach in, press, let go, draw back; the ring spreads from the press.
  player.AddClip(
      ClipBuilder("click", kClickSeconds, true)
          .Move("Finger", {{0.f, kRest}, {0.35f, {0.f, 0.f}}, {0.6f, {0.f, 0.f}}, {kClickSeconds, kRest}},
                Ease::InOutQuad)
          .Scale("Finger",
                 {{0.f, {1.f, 1.f}}, {0.35f, {1.f, 1.f}}, {0.45f, {0.88f, 0.88f}}, {0.6f, {1.f, 1.f}}})
          .Show("Ring", {{0.f, false}, {0.42f, true}, {0.95f, false}})
          .Scale("Ring", {{0.42f, {0.4f, 0.4f}}, {0.95f, {1.3f, 1.3f}}}, Ease::OutQuad)
          .Fade("Ring", {{0.42f, 0.9f}, {0.95f, 0.f}})
          .Build());
  hand.HandSpine = Ref<ClipPlayer>(player);
  node.SetActive(false);
  return hand;
}

void GuideHandAnim::PlayGuideAnim(glm::vec3 world) {
  Node& node = GetNode();
  node.SetActive(true);
  node.SetWorldPosition(world);
  if (!HandSpine) return;
  HandSpine->ClearTracks();
  HandSpine->SetToSetupPose();
  HandSpine->Play("click", 0, true);
}

void GuideHandAnim::StopAnim() {
  if (HandSpine) HandSpine->ClearTracks();
  ReduceLayer();
  GetNode().SetActive(false);
}

void GuideHandAnim::ReduceLayer() { GetNode().localPosition.z = 0.f; }
