#include "aquarium/tank/fish_swim_manager.h"

#include <algorithm>
#include <cmath>

#include "aquarium/core/aquarium_manager.h"
#include "aquarium/tank/fish_model.h"
#include "aquarium/turtle/turtle_entity.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "framework/core/event_manager.h"
#include "framework/ui/ui_manager.h"

namespace {
Ref<FishSwimManager> g_Tank;
constexpr float kRadToDeg = 57.29578f;
// Wandering fish give way to each other: two fish closer than this share of
// their radii are pushed apart, heights counted this many times over since
// a fish is a little less tall than it is long. The push at full overlap
// weighs this much against the unit pull toward the target.
constexpr float kCrowdReach = 1.3f;
constexpr float kCrowdFlatten = 1.3f;
constexpr float kCrowdWeight = 1.6f;
// Fish also drift apart at this speed (world units a second) at full
// overlap, whatever their heading: slow swimmers would part too late.
constexpr float kGiveWaySpeed = 1.5f;

float Uniform(float a, float b) { return Random::Shared().Range(a, b); }

// A random point in band `k` of `n` even bands between a and b: over many
// draws still uniform between a and b, but no two fish share a band.
float InBand(float a, float b, int k, int n) {
  return a + (static_cast<float>(k) + Uniform(0, 1)) / n * (b - a);
}

std::vector<int> ShuffledBands(int n) {
  std::vector<int> bands(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) bands[static_cast<size_t>(i)] = i;
  for (int i = n - 1; i > 0; --i)
    std::swap(bands[static_cast<size_t>(i)], bands[static_cast<size_t>(Random::Shared().Range(0, i + 1))]);
  return bands;
}
}  // namespace

FishSwimManager* FishSwimManager::Instance() { return g_Tank ? g_Tank.Raw() : nullptr; }

void FishSwimManager::OnCreate() { g_Tank = Ref<FishSwimManager>(this); }

void FishSwimManager::OnDestroy() {
  if (g_Tank.Raw() == this) g_Tank = {};
}

void FishSwimManager::OnStart() {
  if (m_TurtleObj) m_TurtleObj->SetActive(false);
  Invoke(kSpawnDelay, [this] { InitFishEntity(); });
}

void FishSwimManager::InitFishEntity() {
  if (m_FishParent) {
    const std::vector<UserFishInfo>& owned = AquariumManager::Instance().GetUserFishInfoListData().m_List;
    std::vector<glm::vec3> born = SpawnPositions(owned);
    for (size_t i = 0; i < owned.size(); ++i) {
      const UserFishInfo& info = owned[i];
      glm::vec3 angles{Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)};
      NewFishEntity* fish = LoadFishModel(*m_FishParent, info, born[i], angles);
      if (!fish) continue;
      AddFishData(*fish, info.m_Id);
      fish->SetNewPos(IsEase(info.m_Id), true);
      fish->SetState(NewFishEntity::FishState::Wandering);
    }
  }
  EventManager::Instance().TriggerEvent(events::FishLoadCompleted);
}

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

bool FishSwimManager::IsEase(int id) const {
  const UserFishInfo* info = AquariumManager::Instance().GetUserFishInfo(id);
  return info && (info->m_CacheReward > 0 || info->m_FeedValue <= 0);
}

bool FishSwimManager::TurtleInTank() const {
  return m_TurtleEntity && m_TurtleEntity->GetState() != TurtleEntity::State::None;
}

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
    if (candidate.x == from.x && candidate.y == from.y) continue;
    float angle = GetAngle(candidate, from);
    if ((angle >= 0 && angle <= m_MaxAngle) || (angle < 0 && angle <= m_MaxAngle - 180)) return candidate;
  }
}

std::vector<glm::vec3> FishSwimManager::SpawnPositions(const std::vector<UserFishInfo>& owned) {
  int n = static_cast<int>(owned.size());
  bool firstLeft = Random::Shared().Range(0, 100) < 50;
  int lefts = firstLeft ? (n + 1) / 2 : n / 2;
  // A fish swimming right climbs and one swimming left sinks, so the left
  // wall's fish start in the upper bands and the right wall's in the lower:
  // the two groups pass each other instead of meeting in the middle.
  std::vector<int> upper = ShuffledBands(lefts), lower = ShuffledBands(n - lefts), layers = ShuffledBands(n);
  std::vector<glm::vec3> born;
  born.reserve(owned.size());
  for (int i = 0, l = 0, r = 0; i < n; ++i) {
    const FishArea& area = IsEase(owned[static_cast<size_t>(i)].m_Id) ? m_EaseFishArea : m_FishArea;
    bool left = (i % 2 == 0) == firstLeft;
    int row = left ? n - lefts + upper[static_cast<size_t>(l++)] : lower[static_cast<size_t>(r++)];
    float y = InBand(area.m_Min.y, area.m_Max.y, row, n);
    float z =
        TurtleInTank() ? m_MaxZRrea : InBand(area.m_Min.z, area.m_Max.z, layers[static_cast<size_t>(i)], n);
    born.emplace_back(left ? area.m_Min.x : area.m_Max.x, y, z);
  }
  return born;
}

glm::vec3 FishSwimManager::Crowding(const NewFishEntity& fish) const {
  glm::vec3 p = fish.Position(), push{0.f};
  for (const Ref<NewFishEntity>& other : m_FishEntityDatas) {
    if (!other || other.Raw() == &fish || !other->GetNode().ActiveInHierarchy()) continue;
    glm::vec3 q = other->Position();
    float reach = (fish.Radius() + other->Radius()) * kCrowdReach;
    glm::vec2 apart{p.x - q.x, (p.y - q.y) * kCrowdFlatten};
    float dist = glm::length(apart);
    if (dist >= reach) continue;
    // Fish on the same spot part up and down, the lower id going up.
    glm::vec2 way = dist > 1e-4f ? apart / dist
                                 : glm::vec2(0.f, fish.GetFishInfoId() < other->GetFishInfoId() ? 1.f : -1.f);
    push += glm::vec3(way, 0.f) * (1.f - dist / reach);
  }
  return push * kCrowdWeight;
}

void FishSwimManager::GiveWay(NewFishEntity& fish, glm::vec3 crowd, float dt) const {
  const FishArea& area = IsEase(fish.GetFishInfoId()) ? m_EaseFishArea : m_FishArea;
  glm::vec3 p = fish.Position();
  glm::vec3 step = crowd / kCrowdWeight * kGiveWaySpeed * dt;
  // Never out of the swim box: a fish at its edge is passed by the other.
  if ((step.x > 0 && p.x >= area.m_Max.x) || (step.x < 0 && p.x <= area.m_Min.x)) step.x = 0;
  if ((step.y > 0 && p.y >= area.m_Max.y) || (step.y < 0 && p.y <= area.m_Min.y)) step.y = 0;
  fish.GetNode().localPosition += glm::vec3(step.x, step.y, 0.f);
}

float FishSwimManager::GetAngle(glm::vec3 to, glm::vec3 from) {
  float dx = from.x - to.x, dy = from.y - to.y;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0) return 0;
  float c = std::acos(std::clamp(dx / len, -1.f, 1.f)) * kRadToDeg;
  if (dy < 0) return -c;
  if (dy == 0 && dx < 0) return 180;
  return c;
}

float FishSwimManager::GetFishMaxSpeed(int) const {
  return Random::Shared().Range(0, 100) < 20 ? m_FishMaxSpeed * (1 + m_MaxFishSpeedRatio) : m_FishMaxSpeed;
}

void FishSwimManager::EnterTurtle() {
  if (!m_TurtleEntity || m_TurtleEntity->GetState() != TurtleEntity::State::None) return;
  if (m_TurtleObj) m_TurtleObj->SetActive(true);
  m_TurtleEntity->DoEnter();
}

void FishSwimManager::QuitTurtle() {
  if (!m_TurtleEntity || m_TurtleEntity->GetState() != TurtleEntity::State::Ready) return;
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

void FishSwimManager::AddFish(int itemID, int fishInfoId) {
  const FishConfig* row = FishConfig::GetConfigByItemID(itemID);
  if (!row || !m_FishParent) return;
  UserFishInfo info;
  info.m_Id = fishInfoId, info.m_FishId = row->ItemID;
  NewFishEntity* fish = LoadFishModel(*m_FishParent, info, m_FishAddStartPos, {60, 90, 0});
  if (!fish) return;
  fish->GetNode().localScale = glm::vec3(1.5f);
  fish->DoAddStart();
  AddFishData(*fish, fishInfoId);
}

void FishSwimManager::OnClearFishTank() {
  m_FishEntityDatas.clear();
  m_FishEntityDict.clear();
  if (!m_FishParent) return;
  for (const auto& child : m_FishParent->Children()) child->Destroy();
}

void FishSwimManager::OnFrame(float) {
  bool down = input::IsDown();
  if (!down) {
    m_TurtlePressed = false;
    return;
  }
  glm::vec2 canvas = ui::CanvasSize();
  PressAt(input::CanvasPosition() / canvas + 0.5f, canvas.y / canvas.x);
}

void FishSwimManager::PressAt(glm::vec2 viewport, float aspect) {
  glm::vec3 origin = m_Camera.RayOrigin(viewport, aspect);
  glm::vec3 dir = TankCamera::RayDirection();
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
    return;
  }
  glm::vec3 hit{origin.x, origin.y, *best};
  if (hitFish) hitFish->SetFleeState(hit - kFleeAhead * dir);
}
