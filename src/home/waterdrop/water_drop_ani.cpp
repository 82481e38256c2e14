/*
 * Moves one drop by tween sequences in the collector's anchored space, where zero is the landing
 * point. Show places and resets the drop at a world position; the timed CollectMove and RandomMove
 * call it before they read the anchored offset. CollectMove jumps to zero and hides the drop,
 * while RandomMove scatters it and hands over to WaitMove, which bobs without end. The moves share
 * m_Ani, and InitAni stops the running one before the next is built.
 */
#include "home/waterdrop/water_drop_ani.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/build_scope.h"
#include "engine/ui/canvas.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/kit/kit.h"
#include "home/live_effects.h"

namespace {
constexpr float kSize = 90.f;
// Flight time for every 1000 units of distance.
constexpr float kSecondsPerThousand = 0.4f;
constexpr float kMinSeconds = 0.3f;
constexpr float kMaxJump = 120.f;
constexpr float kLinger = 0.2f;
constexpr float kRandomReach = 500.f;
constexpr float kRandomSeconds = 0.5f;
constexpr float kWaitRise = 200.f;
constexpr float kWaitSeconds = 0.8f;
// Drawing orders of the drop's effects: above the board once the season's
// last tier is reached, just over the tiles otherwise.
constexpr int kParticleOrderComplete = 17, kParticleOrder = 13;
constexpr int kTrailOrderComplete = 16, kTrailOrder = 12;
}  // namespace

WaterDropAni& WaterDropAni::Build(Node& collector) {
  BuildScope scope;
  Image& image = kit::Icon(collector, "icons/drop", {.size = kSize});
  Node& node = image.GetNode();
  node.SetName("WaterDropAni");
  auto& drop = node.Add<WaterDropAni>();
  drop.m_Rect = Ref<Node>(node);
  drop.m_Particles.push_back(Ref<Node>(LiveEffects::DropSparkle(node).GetNode()));
  drop.m_Trails.push_back(Ref<Node>(LiveEffects::DropStreak(node).GetNode()));
  node.SetActive(false);
  return drop;
}

float WaterDropAni::FlightSeconds(glm::vec2 offset) {
  return std::max(glm::length(offset) / 1000.f * kSecondsPerThousand, kMinSeconds);
}

// The height follows the sideways offset: 500 to the right gives 60, 1000 or more gives 120. A
// drop starting left of the collector has a negative x and flies flat.
float WaterDropAni::JumpHeight(glm::vec2 offset) {
  return std::clamp(kMaxJump * offset.x / 1000.f, 0.f, kMaxJump);
}

void WaterDropAni::InitAni() {
  // Without the stop, an endless bob from WaitMove would keep pulling at the node against the new
  // move.
  m_Ani.Stop();
  m_Ani = tween::NewSequence();
}

void WaterDropAni::Show(glm::vec3 worldStart, bool isComplete) {
  Node& rect = Rect();
  rect.SetWorldPosition(worldStart);
  // Rotation and scale are reset along with the position, so nothing is carried over from an
  // earlier move.
  rect.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  rect.localScale = glm::vec3(1.f);
  rect.SetActive(true);
  m_ParticleOrder = isComplete ? kParticleOrderComplete : kParticleOrder;
  m_TrailOrder = isComplete ? kTrailOrderComplete : kTrailOrder;
  for (Ref<Node>& fx : m_Particles)
    if (fx) ui::SetSorting(*fx, SortingLayer::UI, m_ParticleOrder, false);
  for (Ref<Node>& trail : m_Trails)
    if (trail) ui::SetSorting(*trail, SortingLayer::UI, m_TrailOrder, false);
}

void WaterDropAni::CollectMove(glm::vec3 worldStart, std::function<void()> done) {
  Show(worldStart, false);
  InitAni();
  // Read after Show, since the world position set there is what gives the anchored offset. The
  // same offset sets the jump's height and its time.
  glm::vec2 p = Rect().AnchoredPosition();
  m_Ani.Append(
      tween::Jump(Rect(), glm::vec3(0.f), JumpHeight(p), 1, FlightSeconds(p), tween::Space::Anchored));
  m_Ani.AppendCallback(*this, [done = std::move(done)] {
    AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::get_water_drop);
    if (done) done();
  });
  // The caller is told at the landing; the drop itself stays visible for another 0.2 s.
  m_Ani.AppendInterval(kLinger);
  m_Ani.AppendCallback(*this, [this] { Rect().SetActive(false); });
}

// Flies from wherever the drop now stands, without calling Show, so it must already be placed and
// active. It plays no sound and hides the drop right after the callback.
void WaterDropAni::CollectMove(std::function<void()> done) {
  InitAni();
  glm::vec2 p = Rect().AnchoredPosition();
  m_Ani.Append(
      tween::Jump(Rect(), glm::vec3(0.f), JumpHeight(p), 1, FlightSeconds(p), tween::Space::Anchored));
  m_Ani.AppendCallback(*this, [this, done = std::move(done)] {
    if (done) done();
    Rect().SetActive(false);
  });
}

void WaterDropAni::RandomMove(glm::vec3 worldStart) {
  Show(worldStart, true);
  InitAni();
  Random& random = Random::Shared();
  // Up to 500 units either way on each axis, so a group of drops started at one point spreads out.
  glm::vec3 offset{random.Range(-kRandomReach, kRandomReach), random.Range(-kRandomReach, kRandomReach),
                   random.Range(-kRandomReach, kRandomReach)};
  m_Ani.Append(tween::AnchorMove(Rect(), Rect().AnchoredPosition() + glm::vec2(offset), kRandomSeconds));
  // WaitMove replaces m_Ani, so the bob starts from the spot the scatter reached.
  m_Ani.AppendCallback(*this, [this] { WaitMove(); });
}

void WaterDropAni::WaitMove() {
  InitAni();
  m_Ani.Append(tween::AnchorMoveY(Rect(), Rect().AnchoredPosition().y + kWaitRise, kWaitSeconds)
                   .Ease(Ease::InOutSine));
  // -1 repeats without end, up and back down; a later InitAni is what stops it.
  m_Ani.Loops(-1, tween::LoopType::Yoyo);
}
