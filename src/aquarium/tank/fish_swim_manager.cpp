/*
 * Fills the tank with the player's fish, draws targets that keep them apart, and turns presses
 * into a fleeing fish or a turtle click. After a delay InitFishEntity builds each owned fish
 * through LoadFishModel and lists it with AddFishData; AddFish does the same for one that joins
 * later. Feeding, room tests and presses all walk that list and pass over empty entries.
 * GetRandomPos draws the points, and HasRoom judges a target by running two fish's ways forward
 * side by side.
 */
#include "aquarium/tank/fish_swim_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "aquarium/core/aquarium_manager.h"
#include "aquarium/tank/fish_model.h"
#include "aquarium/turtle/turtle_entity.h"
#include "engine/core/probe.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "framework/core/event_manager.h"
#include "framework/ui/ui_manager.h"

namespace {
// Set in OnCreate and emptied in OnDestroy; a tank created later replaces an earlier one here.
Ref<FishSwimManager> g_Tank;
constexpr float kRadToDeg = 57.29578f;
// Fish keep apart: a born point closer to another fish than their two
// bodies' half sizes (in the screen's plane, times this), or a target
// whose way brings the fish that close to another fish swimming its own
// way at the same time, is drawn again by the same rule, so fish neither
// start, cross nor meet on each other's faces.
constexpr float kRoom = 1.05f;
constexpr int kWaySamples = 24;            // points along two ways compared
constexpr float kDefaultBaseSpeed = 2.7f;  // of a fish without its row
constexpr float kLeastLookAhead = 2.f;     // seconds, for a fish about to turn
// A fish added with the entry path starts turned and large.
constexpr glm::vec3 kAddAngles{60.f, 90.f, 0.f};
constexpr float kAddScale = 1.5f;

float Uniform(float a, float b) { return Random::Shared().Range(a, b); }

}  // namespace

FishSwimManager* FishSwimManager::Instance() { return g_Tank ? g_Tank.Raw() : nullptr; }

void FishSwimManager::OnCreate() {
  g_Tank = Ref<FishSwimManager>(this);
  // The driver's way to drop a fish in: "add ITEM_ID FISH_INFO_ID".
  probe::Handle("tank.add", [ref = Ref<FishSwimManager>(this)](std::string_view args) -> std::string {
    if (!ref) return "the tank is not up";
    int item = 0, id = 0;
    char verb[8] = {};
    // sscanf needs a terminated string, which a string_view doesn't promise. The %7s leaves room
    // for the closing zero in verb's eight bytes.
    std::string line(args);
    if (std::sscanf(line.c_str(), "%7s %d %d", verb, &item, &id) != 3 || std::string_view(verb) != "add")
      return "usage: tank add ITEM_ID FISH_INFO_ID";
    if (!FishConfig::GetConfigByItemID(item)) return "no fish of that item id";
    ref->AddFish(item, id);
    return {};
  });
}

void FishSwimManager::OnDestroy() {
  // A tank that has been replaced must leave its successor's pointer and probe handler alone.
  if (g_Tank.Raw() != this) return;
  g_Tank = {};
  probe::Remove("tank.add");
}

void FishSwimManager::OnStart() {
  if (m_TurtleObj) m_TurtleObj->SetActive(false);
  Invoke(kSpawnDelay, [this] { InitFishEntity(); });
}

// Each fish is placed against those already listed, so earlier ones keep their points and later
// ones work round them. The completion event fires even when there is no parent or no fish to
// load.
void FishSwimManager::InitFishEntity() {
  if (m_FishParent) {
    const std::vector<UserFishInfo>& owned = AquariumManager::Instance().GetUserFishInfoListData().m_List;
    for (const UserFishInfo& info : owned) {
      glm::vec3 born = GetRandomPos(nullptr, info.m_Id, 1.f);
      glm::vec3 angles{Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)};
      NewFishEntity* fish = LoadFishModel(*m_FishParent, info, born, angles);
      if (!fish) continue;
      // A born point on another fish is drawn again by the same rule; the
      // fish is measured at the size its depth gives it.
      fish->KeepDepthScale();
      // The tries are capped, so a crowded tank ends with an overlapping fish rather than an
      // endless loop.
      for (int tries = 0; tries < static_cast<int>(m_MaxAngleLoopCount) && !BornClear(*fish); ++tries) {
        fish->GetNode().SetWorldPosition(GetRandomPos(nullptr, info.m_Id, 1.f));
        fish->KeepDepthScale();
      }
      AddFishData(*fish, info.m_Id);
      fish->SetNewPos(IsEase(info.m_Id), true);
      fish->SetState(NewFishEntity::FishState::Wandering);
    }
  }
  EventManager::Instance().TriggerEvent(events::FishLoadCompleted);
}

// Returns null and leaves no node behind when the item has no row, no known drawing or no parts.
// The caller must still list the fish with AddFishData.
NewFishEntity* FishSwimManager::LoadFishModel(Node& parent, const UserFishInfo& info, glm::vec3 bornPos,
                                              glm::vec3 angles) {
  const FishConfig* row = FishConfig::GetConfigByItemID(info.m_FishId);
  if (!row || FishModel::DrawingOf(row->AssetName).empty()) return nullptr;
  Node& node = parent.AddChild(row->AssetName);
  FishModel& model = node.Add<FishModel>();
  if (!model.Build(FishModel::DrawingOf(row->AssetName))) {
    node.Destroy();
    return nullptr;
  }
  node.SetWorldPosition(bornPos);
  node.SetEulerAngles(angles);
  node.localScale = glm::vec3(1.f);
  NewFishEntity& fish = node.Add<NewFishEntity>();
  fish.InitFish(AquariumManager::Instance().GetFishConfig(info.m_FishId), row, info.m_Id);
  return &fish;
}

// The list and the dictionary are filled together; an id already present leaves both as they were.
void FishSwimManager::AddFishData(NewFishEntity& fish, int fishInfoId) {
  if (m_FishEntityDict.contains(fishInfoId)) return;
  m_FishEntityDatas.emplace_back(&fish);
  m_FishEntityDict.emplace(fishInfoId, Ref<NewFishEntity>(&fish));
}

NewFishEntity* FishSwimManager::FindFishEntity(int id) const {
  auto it = m_FishEntityDict.find(id);
  return it != m_FishEntityDict.end() && it->second ? it->second.Raw() : nullptr;
}

void FishSwimManager::FeedFish(const std::vector<int>& ids) {
  for (const Ref<NewFishEntity>& fish : m_FishEntityDatas)
    if (fish && std::find(ids.begin(), ids.end(), fish->GetFishInfoId()) != ids.end()) fish->SetFeedState();
}

// True when the fish has a reward waiting or no feed value left; such a fish draws its points from
// m_EaseFishArea. An unknown id gives false.
bool FishSwimManager::IsEase(int id) const {
  const UserFishInfo* info = AquariumManager::Instance().GetUserFishInfo(id);
  return info && (info->m_CacheReward > 0 || info->m_FeedValue <= 0);
}

bool FishSwimManager::TurtleInTank() const {
  return m_TurtleEntity && m_TurtleEntity->GetState() != TurtleEntity::State::None;
}

// Without a fish this gives a starting point on the area's left or right edge, with no test for
// room. With one it draws targets until the direction and the room both suit, and after
// m_MaxAngleLoopCount rejections takes the next draw as it is. sizeRate scales the whole position,
// depth included.
glm::vec3 FishSwimManager::GetRandomPos(const NewFishEntity* fish, int id, float sizeRate) {
  const FishArea& area = IsEase(id) ? m_EaseFishArea : m_FishArea;
  auto depth = [&] { return TurtleInTank() ? m_MaxZRrea : Uniform(area.m_Min.z, area.m_Max.z); };
  if (!fish) {
    float x = Random::Shared().Range(0, 100) < 50 ? area.m_Min.x : area.m_Max.x;
    float y = Uniform(area.m_Min.y, area.m_Max.y);
    return glm::vec3(x, y, depth()) * sizeRate;
  }
  glm::vec3 from = fish->Position();
  for (int rejected = 0;; ++rejected) {
    float x = Uniform(area.m_Min.x, area.m_Max.x);
    float y = Uniform(area.m_Min.y, area.m_Max.y);
    glm::vec3 candidate = glm::vec3(x, y, depth()) * sizeRate;
    if (rejected >= static_cast<int>(m_MaxAngleLoopCount)) return candidate;
    // Equal points have no direction: GetAngle would return 0, which passes the cone test.
    if (candidate.x == from.x && candidate.y == from.y) continue;
    float angle = GetAngle(candidate, from);
    // With m_MaxAngle at 30, angles from 0 to 30 and from -180 to -150 pass: targets to the left,
    // level or a little lower, and targets to the right and a little higher.
    bool inCone = (angle >= 0 && angle <= m_MaxAngle) || (angle < 0 && angle <= m_MaxAngle - 180);
    if (inCone && HasRoom(*fish, candidate)) return candidate;
  }
}

// Half sizes (1.5, 0.5) and (0.5, 0.5) give a reach of (2.1, 1.05). The floor keeps both parts
// above zero, since callers divide by them.
glm::vec2 FishSwimManager::Reach(const NewFishEntity& a, const NewFishEntity& b) {
  return glm::max((a.HalfSize() + b.HalfSize()) * kRoom, glm::vec2(1e-3f));
}

bool FishSwimManager::BornClear(const NewFishEntity& fish) const {
  for (const Ref<NewFishEntity>& other : m_FishEntityDatas) {
    if (!other || other.Raw() == &fish) continue;
    // Depth is ignored, as fish at different depths still cover each other on screen. With a reach
    // of (2.1, 1.05), a gap of (1.05, 0.84) becomes (0.5, 0.8), whose square sum 0.89 is under 1:
    // too close.
    glm::vec2 apart = glm::vec2(fish.Position() - other->Position()) / Reach(fish, *other);
    if (glm::dot(apart, apart) < 1.f) return false;
  }
  return true;
}

// A fish's way to its target, as the wander step swims it: straight on, at
// the speed cap while far, then slowing as the distance left over the time
// budget asks, then at the lowest speed to the target; `seconds` is how far
// ahead the way is known (the fish then draws a new target).
struct Way {
  glm::vec2 from{0.f}, to{0.f};
  // The speed modelled is base * clamp(distance left / budget, low, high).
  float base = 1.f, budget = 1.f, low = 0.f, high = 1.f, seconds = 0.f;
  glm::vec2 At(float t) const {
    float length = glm::distance(from, to);
    // A fish that stays put has no length to divide by. Beyond `seconds` the position holds still.
    if (length <= 0) return to;
    float left = Left(length, std::min(t, seconds));
    return to + (from - to) * (left / length);
  }
  // The distance left after t seconds.
  float Left(float d, float t) const {
    // The three stretches are solved in closed form. With base 2, budget 4, low 0.25, high 1 and
    // 10 units to go, far is 4 and near is 1: 3 s at full speed cover 6 units, about 2.8 s of
    // slowing cover 3, and the last unit takes 2 s.
    float far = high * budget, near = low * budget;
    if (d > far) {
      float cruise = (d - far) / (base * high);
      if (t <= cruise) return d - base * high * t;
      t -= cruise, d = far;
    }
    if (d > near) {
      // The time for the exponential decay to bring d down to near; the floor keeps the logarithm
      // finite when the lowest speed is 0.
      float slowing = budget / base * std::log(d / std::max(near, 1e-4f));
      if (t <= slowing) return d * std::exp(-base * t / budget);
      t -= slowing, d = near;
    }
    return std::max(0.f, d - base * low * t);
  }
};

Way FishSwimManager::WayOf(const NewFishEntity& fish, glm::vec3 target, float budget, float seconds) const {
  Way way{glm::vec2(fish.Position()), glm::vec2(target)};
  way.base = fish.m_OldFishConfig ? fish.m_OldFishConfig->BaseSpeed : kDefaultBaseSpeed;
  // Left divides by the budget, so it must stay above zero even when a fish's remaining time has
  // run out.
  way.budget = std::max(budget, 1e-3f), way.low = m_FishMinSpeed, way.high = m_FishMaxSpeed;
  way.seconds = std::max(seconds, 0.f);
  return way;
}

bool FishSwimManager::HasRoom(const NewFishEntity& fish, glm::vec3 candidate) const {
  // The new target's time isn't known here, so the middle of the range stands for it: 4 to 6
  // seconds gives 5.
  float budget = (m_ChangeTargetTime.x + m_ChangeTargetTime.y) / 2;
  return HasRoom(fish, candidate, budget, budget);
}

// Both ways are compared at the same moments, so paths that cross at different times are accepted.
// A fish that isn't wandering counts as standing where it is.
bool FishSwimManager::HasRoom(const NewFishEntity& fish, glm::vec3 candidate, float budget,
                              float seconds) const {
  Way mine = WayOf(fish, candidate, budget, seconds);
  for (const Ref<NewFishEntity>& other : m_FishEntityDatas) {
    if (!other || other.Raw() == &fish) continue;
    bool wandering = other->m_FishState == NewFishEntity::FishState::Wandering;
    Way theirs = WayOf(*other, wandering ? other->m_TargetPosition : other->Position(),
                       other->m_WanderRemainTime, wandering ? other->m_RemainTime : seconds);
    // Distances in units of the reach: the two bodies' oval becomes a circle.
    glm::vec2 reach = Reach(fish, *other);
    // The other fish's way is known only until it turns, but at least kLeastLookAhead is checked.
    // If mine lasts 5 s and theirs 0.5 s, 2 s are compared; if theirs lasts 3 s, 3 s are.
    float end = std::min(mine.seconds, std::max(theirs.seconds, kLeastLookAhead)), closest = 1e9f;
    for (int i = 0; i <= kWaySamples; ++i) {
      float t = end * static_cast<float>(i) / kWaySamples;
      closest = std::min(closest, glm::length((mine.At(t) - theirs.At(t)) / reach));
    }
    if (closest >= 1.f) continue;
    // Two fish that already overlap may part: the way must end clear.
    bool overlapping = glm::length((mine.from - theirs.from) / reach) < 1.f;
    if (overlapping && glm::length((mine.At(end) - theirs.At(end)) / reach) >= 1.f) continue;
    return false;
  }
  return true;
}

// Signed degrees of the direction from `to` back to `from`, against +x: with from at (0, 0), a
// target at (-1, 0) gives 0 and one at (1, 1) gives -135.
float FishSwimManager::GetAngle(glm::vec3 to, glm::vec3 from) {
  float dx = from.x - to.x, dy = from.y - to.y;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0) return 0;
  // Rounding can push the ratio just past 1, where acos gives NaN.
  float c = std::acos(std::clamp(dx / len, -1.f, 1.f)) * kRadToDeg;
  if (dy < 0) return -c;
  if (dy == 0 && dx < 0) return 180;
  return c;
}

// Drawn afresh on each call: about one in five gets the raised cap, so a cap of 1 with a ratio of
// 0.5 becomes 1.5.
float FishSwimManager::GetFishMaxSpeed(int) const {
  return Random::Shared().Range(0, 100) < 20 ? m_FishMaxSpeed * (1 + m_MaxFishSpeedRatio) : m_FishMaxSpeed;
}

// Acts only while the turtle's state is None, so a repeated call during its stay changes nothing.
void FishSwimManager::EnterTurtle() {
  if (!m_TurtleEntity || m_TurtleEntity->GetState() != TurtleEntity::State::None) return;
  if (m_TurtleObj) m_TurtleObj->SetActive(true);
  m_TurtleEntity->DoEnter();
}

void FishSwimManager::QuitTurtle() {
  if (!m_TurtleEntity || m_TurtleEntity->GetState() != TurtleEntity::State::Ready) return;
  // The callback holds the node's Ref rather than `this`, so it doesn't depend on the manager
  // still being there when the turtle has left.
  Ref<Node> obj = m_TurtleObj;
  m_TurtleEntity->DoQuit([obj] {
    if (obj) obj->SetActive(false);
  });
}

glm::vec3 FishSwimManager::GetTurtlePos() const {
  return m_TurtleObj ? m_TurtleObj->WorldPosition() : glm::vec3(0);
}
TurtleEntity* FishSwimManager::GetTurtleEntity() const {
  return m_TurtleEntity ? m_TurtleEntity.Raw() : nullptr;
}

// The record made here carries only the two ids. The starting x is relative to the tank's node,
// while y and z are taken as they are, and no room is looked for.
void FishSwimManager::AddFish(int itemID, int fishInfoId) {
  const FishConfig* row = FishConfig::GetConfigByItemID(itemID);
  if (!row || !m_FishParent) return;
  UserFishInfo info;
  info.m_Id = fishInfoId, info.m_FishId = row->ItemID;
  glm::vec3 start{GetNode().WorldPosition().x + m_FishAddStartPos.x, m_FishAddStartPos.y,
                  m_FishAddStartPos.z};
  NewFishEntity* fish = LoadFishModel(*m_FishParent, info, start, kAddAngles);
  if (!fish) return;
  fish->GetNode().localScale = glm::vec3(kAddScale);
  fish->DoAddStart();
  AddFishData(*fish, fishInfoId);
}

// The containers are emptied even without a parent. Every child of the parent goes, listed or not.
void FishSwimManager::OnClearFishTank() {
  m_FishEntityDatas.clear();
  m_FishEntityDict.clear();
  if (!m_FishParent) return;
  for (const auto& child : m_FishParent->Children()) child->Destroy();
}

// A held press is tested again every frame, so it can scare fish that swim under it; letting go
// re-arms the turtle's click.
void FishSwimManager::OnFrame(float) {
  bool down = input::IsDown();
  if (!down) {
    m_TurtlePressed = false;
    return;
  }
  glm::vec2 canvas = ui::CanvasSize();
  // The canvas position counts from the centre, so 0.5 moves it to 0..1: x = 250 on a canvas 1000
  // wide gives 0.75.
  PressAt(input::CanvasPosition() / canvas + 0.5f, canvas.y / canvas.x);
}

void FishSwimManager::PressAt(glm::vec2 viewport, float aspect) {
  glm::vec3 origin = m_Camera.RayOrigin(viewport, aspect);
  glm::vec3 dir = TankCamera::RayDirection();
  // The ray runs along z, so a flat distance test is enough, and the result is the sphere's front
  // face: centre z 10, radius 5 and an offset of 3 give 10 - 4 = 6.
  auto hitZ = [&](glm::vec3 centre, float r) -> std::optional<float> {
    glm::vec2 d = glm::vec2(centre) - glm::vec2(origin);
    float d2 = glm::dot(d, d);
    if (d2 > r * r) return std::nullopt;
    return centre.z - std::sqrt(r * r - d2);
  };
  std::optional<float> best;
  NewFishEntity* hitFish = nullptr;
  bool hitTurtle = false;
  if (m_TurtleEntity && m_TurtleObj && m_TurtleObj->ActiveInHierarchy())
    if (auto z = hitZ(GetTurtlePos(), m_TurtleEntity->Radius())) best = z, hitTurtle = true;
  for (const Ref<NewFishEntity>& fish : m_FishEntityDatas) {
    if (!fish || !fish->GetNode().ActiveInHierarchy()) continue;
    auto z = hitZ(fish->Position(), fish->Radius());
    // The smallest z is nearest to the camera. A fish takes the press from the turtle only when
    // strictly nearer.
    if (z && (!best || *z < *best)) best = z, hitFish = fish.Raw(), hitTurtle = false;
  }
  if (!best) return;
  if (hitTurtle) {
    // One ask for each press: a held finger must not ask again every frame.
    bool open = UIManager::CheckInstance() && UIManager::Instance().HasOpenedDialog();
    if (m_TurtleEntity->CanClick() && !open && !m_TurtlePressed) {
      m_TurtlePressed = true;
      EventManager::Instance().TriggerEvent(events::ClickTurtle);
    }
    // A turtle in front uses up the press even when it can't be clicked, so fish behind it aren't
    // scared.
    return;
  }
  glm::vec3 hit{origin.x, origin.y, *best};
  // The point to flee from lies kFleeAhead in front of the body, on the camera's side.
  if (hitFish) hitFish->SetFleeState(hit - kFleeAhead * dir);
}
