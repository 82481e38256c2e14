/*
 * Moves a fish by an endless chain: Swim picks a point, SwimmTo tweens a turn and then a move, and
 * the sequence's last callback calls Swim again. A tap or an obstacle ahead kills the running
 * tweens, plays its own short sequence and rejoins the chain through Swim. Init has to run first,
 * since frames and taps are ignored until it has finished. Fish1 fills in the hook that Init calls
 * and fades its shadow by depth.
 */
#include "aquarium/prototypes/fish.h"

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace {
constexpr float kFishScale = 100.f;
constexpr float kMaxSwimDelay = 5.f;
constexpr float kCheckShare = 0.4f;
constexpr float kMinAngle = 60.f, kMaxAngle = 120.f;
// An unbounded redraw could hang a box with no acceptable point.
constexpr int kMaxDraws = 64;
constexpr float kTurnSeconds = 0.5f, kSecondsPerUnit = 0.05f;
constexpr float kNearShare = 0.6f, kShadeSpan = 0.4f, kMaxShade = 0.8f;
constexpr float kDartUnits = 20.f, kDartSeconds = 0.2f;
constexpr float kDodgeCone = 60.f, kDodgeTurnSeconds = 0.2f, kDodgeUnits = 10.f, kDodgeSeconds = 0.5f;
constexpr float kShadowDelay = 0.1f;

float Deg(glm::vec3 a, glm::vec3 b) {
  float la = glm::length(a), lb = glm::length(b);
  // A vector without length has no direction and counts as 0 degrees. The clamp below stops
  // rounding from pushing the cosine past 1, where acos gives NaN.
  if (la <= 0.f || lb <= 0.f) return 0.f;
  return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / (la * lb), -1.f, 1.f)));
}
}  // namespace

glm::vec3 Fish::Forward() const { return glm::normalize(GetNode().localRotation * glm::vec3(0, 0, 1)); }

void Fish::Init() {
  glm::vec3 p = RandomPos();
  Node& node = GetNode();
  node.localPosition = p;
  node.localScale = glm::vec3(kFishScale);
  node.localRotation = LookRotation(p);
  // The random wait of up to five seconds spreads out the first swims of fish made together.
  Invoke(Random::Shared().Range(0.f, kMaxSwimDelay), [this] { Swim(); });
  meshRenderer = node.GetInChildren<ProtoAnimator>();
  // A mesh 50 wide gives a look-ahead radius of 20. Without a mesh the radius keeps its earlier
  // value.
  if (meshRenderer) ChenckDistance = kCheckShare * meshRenderer->boundsSize.x;
  logging::Info("ChenckDistance:{}", ChenckDistance);
  OnInit();
  isInit = true;
}

glm::vec3 Fish::RandomPos() {
  glm::vec3 p{0.f};
  auto& rng = Random::Shared();
  for (int i = 0; i < kMaxDraws; ++i) {
    p = {rng.Range(xs.x, xs.y), rng.Range(ys.x, ys.y), rng.Range(zs.x, zs.y)};
    if (CheckVector(p)) return p;
  }
  logging::Warn("no swim point accepted in {} draws; keeping the last", kMaxDraws);
  return p;
}

// Accepts points whose direction from the fish lies within 30 degrees of level, so it never climbs
// or dives steeply. A point 10 across and 5 up is about 63 degrees from vertical and passes; 10
// across and 6 up is about 59 and fails. The fish's own position measures 0 and fails too. The
// direction tested stays in dir.
bool Fish::CheckVector(glm::vec3 local) {
  const Node* parent = GetNode().Parent();
  glm::vec3 world = parent ? parent->LocalToWorld(local) : local;
  dir = world - GetNode().WorldPosition();
  float angle = Deg(dir, {0.f, 1.f, 0.f});
  return angle > kMinAngle && angle < kMaxAngle;
}

void Fish::Swim() {
  SwimmTo(RandomPos(), [this] { Swim(); });
}

void Fish::TurnTo(glm::quat to, float seconds, tween::Sequence& seq) {
  Node& node = GetNode();
  auto from = std::make_shared<glm::quat>(node.localRotation);
  // The start rotation is read when the turn begins, not when the sequence is built. The shared
  // pointer lets this callback and the counter below use the same value.
  seq.AppendCallback(*this, [from, &node] { *from = node.localRotation; });
  seq.Append(tween::Counter(*this, 0.f, 1.f, seconds, [from, to, &node](float t) {
               node.localRotation = glm::slerp(*from, to, t);
             }).Ease(Ease::Linear));
}

void Fish::SwimmTo(glm::vec3 target, std::function<void()> done) {
  if (animator) animator->SetBool("walk", true);
  // This must come before the new sequence is built, so that no older tween goes on writing the
  // same position and rotation.
  tween::Kill(GetNode());
  auto seq = tween::NewSequence();
  TurnTo(LookRotation(target - GetNode().localPosition), kTurnSeconds, seq);
  float seconds = glm::distance(GetNode().WorldPosition(), target) * kSecondsPerUnit;
  // The draw is 0 to 7, so one value in eight makes the swim slow down towards its end.
  Ease ease = Random::Shared().Range(0, 8) == 0 ? Ease::OutCirc : Ease::Linear;
  seq.Append(tween::LocalMove(*this, target, seconds).Ease(ease));
  seq.AppendCallback(*this, std::move(done));
}

void Fish::StopSwim() {
  if (animator) animator->SetBool("walk", true);
  tween::Kill(GetNode());
}

float Fish::GetValue() const {
  float lo = zs.x, d = zs.y - zs.x;
  if (d <= 0.f) return 0.f;
  // With zs at 110 to 150 the shade starts at 134 and grows over 16 units: 142 gives 0.5, and from
  // 146.8 on it stays at 0.8. Anything nearer gives 0.
  return glm::clamp((GetNode().localPosition.z - (lo + kNearShare * d)) / (kShadeSpan * d), 0.f, kMaxShade);
}

void Fish::OnPointerPressed() {
  if (isInit) ClickFish();
}

void Fish::ClickFish() {
  // Only a fish in the unshaded near part reacts, which is z up to 134 with the default box.
  if (GetValue() != 0.f) return;
  logging::Info("点到鱼：{}", GetNode().Name());
  tween::Kill(GetNode());
  auto seq = tween::NewSequence();
  seq.Append(tween::LocalMove(*this, GetNode().localPosition + Forward() * kDartUnits, kDartSeconds)
                 .Ease(Ease::OutCirc));
  seq.AppendCallback(*this, [this] { Swim(); });
}

void Fish::OnFrame(float) {
  if (!isInit) return;
  OnUpdata();
  const Touches& touch = Touches::Now();
  if (touch.count == 1 && isclickme && touch.began && !IsTouchedUI()) ClickFish();
  // Game time moves in fixed steps, so the frame is the physics step.
  Dodge();
}

// Runs every frame, so while something stays ahead the dodge starts over with a new random turn.
void Fish::Dodge() {
  Scene* scene = GetNode().GetScene();
  if (!scene) return;
  glm::vec3 at = GetNode().WorldPosition();
  glm::vec3 forward = Forward();
  bool ahead = false;
  for (SphereCollider* c : OverlapSphere(scene->Root(), at, ChenckDistance)) {
    // The fish's own collider can be among the hits and must not count as an obstacle.
    if (&c->GetNode() == &GetNode()) continue;
    if (Deg(c->GetNode().WorldPosition() - at, forward) < kDodgeCone) ahead = true;
  }
  if (!ahead) return;
  tween::Kill(GetNode());
  float turn = static_cast<float>(Random::Shared().Range(60, 90));
  // Multiplying on the right turns the fish about its own y axis, by 60 to 89 whole degrees.
  glm::quat to = GetNode().localRotation * glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0));
  auto seq = tween::NewSequence();
  TurnTo(to, kDodgeTurnSeconds, seq);
  auto ends = std::make_shared<std::pair<glm::vec3, glm::vec3>>();
  // Both ends are worked out only once the turn is done, so the move follows the new facing.
  seq.AppendCallback(*this, [this, ends] {
    ends->first = GetNode().localPosition;
    ends->second = ends->first + Forward() * kDodgeUnits;
  });
  seq.Append(tween::Counter(*this, 0.f, 1.f, kDodgeSeconds, [this, ends](float t) {
               GetNode().localPosition = glm::mix(ends->first, ends->second, t);
             }).Ease(Ease::Linear));
  seq.AppendCallback(*this, [this] { Swim(); });
}

void Fish::CheckEnter() {
  if (Random::Shared().Range(0, 5) != 1 || !animator) return;
  tween::Kill(GetNode());
  animator->Play("enter");
  if (enterTime == 0.f) enterTime = animator->ClipLength("enter");
  if (enterTime == 0.f) return Swim();
  Invoke(enterTime, [this] { Swim(); });
}

void Fish1::OnInit() {
  Invoke(kShadowDelay, [this] { UpdataShadow(); });
}

// Uses the depth shade as the alpha of the materials whose name contains "test": 0 in the near
// part, 0.5 at z 142 in the default box, 0.8 at most.
void Fish1::UpdataShadow() {
  float alpha = GetValue();
  for (ProtoAnimator* mesh : GetNode().GetAllInChildren<ProtoAnimator>(true))
    for (auto& m : mesh->materials)
      if (m.name.find("test") != std::string::npos) m.color.a = alpha;
}
