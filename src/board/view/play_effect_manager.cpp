/*
 * Lends out short effect nodes from one pool per kind and takes them back after a delay or all at
 * once. Instance puts the manager on a persistent node and fills the pools. SpawnEffect moves a
 * node from its pool, or a newly built one, to the active list, and RecycleEffect brings it back.
 * The active list is the authority: a return for a node that is not on it does nothing.
 */
#include "board/view/play_effect_manager.h"

#include <algorithm>
#include <string>

#include "board/view/pair_card_collision.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_system.h"

namespace {
constexpr int kBubbleDots = 6;
constexpr float kBubbleSeconds = 0.55f;
constexpr float kBubbleSpread = 150.f;
constexpr float kBubbleLife = 2.f;
// Longer than the 2 s of the bubbles hung on the collision's anchors, so they are back in their
// pool before the collision is hidden.
constexpr float kCollisionLife = 2.5f;
// The collision's puff and where its two bubble bursts stand.
constexpr int kPuffCount = 14;
constexpr float kBubbleAnchorX = 100.f;
Ref<PlayEffectManager> g_Instance;
}  // namespace

// The number in each row is how many nodes are built ahead. It is no limit, since SpawnEffect
// builds another when a pool runs dry.
const std::vector<PlayGameEffectTemplate>& PlayGameEffectTemplate::GetPlayGameEffectTemplateDic() {
  static const std::vector<PlayGameEffectTemplate> table = {
      {PlayGameEffectType::PairCardCollision, "PairCardCollision", 5},
      {PlayGameEffectType::CardBubble, "CardBubble", 10},
  };
  return table;
}

PlayEffectManager& PlayEffectManager::Instance() {
  if (g_Instance) return *g_Instance;
  Node& node = Scene::Get().PersistentRoot().AddChild("PlayEffectManager");
  node.SetPersistent(true);
  PlayEffectManager& manager = node.Add<PlayEffectManager>();
  g_Instance = Ref<PlayEffectManager>(manager);
  manager.OnCreate();
  return manager;
}

void PlayEffectManager::OnCreate() {
  // Guards against a second set of nodes if this runs again. The test is on the map, whose keys
  // stay even when all nodes of a kind are lent out.
  if (!m_ParticlePool.empty()) return;
  PlayGameEffectInfos = &PlayGameEffectTemplate::GetPlayGameEffectTemplateDic();
  for (const auto& row : *PlayGameEffectInfos)
    for (int i = 0; i < row.m_InitCount; ++i)
      m_ParticlePool[row.m_EffectType].push_back(Ref<Node>(Build(row.m_EffectType)));
}

// The bubble burst: a ring of bubbles that fly out from the centre.
Node& PlayEffectManager::Build(PlayGameEffectType kind) {
  if (kind == PlayGameEffectType::PairCardCollision) return BuildCollision();
  Node& root = GetNode().AddChild("CardBubble");
  for (int i = 0; i < kBubbleDots; ++i) {
    Node& dot = root.AddChild("Dot");
    Image& image = dot.Add<Image>("board/particle_bubble");
    image.raycastTarget = false;
    image.SetNativeSize();
  }
  root.SetActive(false);
  return root;
}

// The collision: a puff of smoke rings on its first child and the two
// anchors of its bubble bursts, either side of the seam.
Node& PlayEffectManager::BuildCollision() {
  Node& root = GetNode().AddChild("PairCardCollision");
  // Must be the first child and exist before the PairCardCollision is added, because that
  // component looks for its puff on child 0 when created.
  ParticleSystem& puff = root.AddChild("Particle").Add<ParticleSystem>();
  puff.spriteKey = "board/particle_smoke_ring";
  puff.raycastTarget = false;
  // SpawnEffect activates the node before it is placed; the puff has to wait for PlayCardPairAnim.
  puff.playOnEnable = false;
  puff.duration = 0.6f;
  puff.bursts = {{0.f, kPuffCount}};
  puff.lifetime = {0.4f, 0.7f};
  puff.speed = {120.f, 260.f};
  puff.gravity = {0.f, 0.f};
  puff.size = {40.f, 70.f};
  puff.endSize = 1.6f;
  PairCardCollision& collision = root.Add<PairCardCollision>();
  collision.bubblePosLeft = Ref<Node>(root.AddChild("BubblePosLeft"));
  collision.bubblePosRight = Ref<Node>(root.AddChild("BubblePosRight"));
  collision.bubblePosLeft->localPosition = {-kBubbleAnchorX, 0.f, 0.f};
  collision.bubblePosRight->localPosition = {kBubbleAnchorX, 0.f, 0.f};
  root.SetActive(false);
  return root;
}

void PlayEffectManager::Play(PlayGameEffectType kind, Node& effect) {
  // The collision's puff plays when it is asked to (PlayCardPairAnim).
  if (kind != PlayGameEffectType::CardBubble) return;
  auto& random = Random::Effects();
  for (size_t i = 0; i < effect.ChildCount(); ++i) {
    Node& dot = *effect.Child(i);
    // An effect cleared early can be lent again within 0.55 s, while the tweens of its last burst
    // would still be moving the dots.
    tween::Kill(dot);
    // Six dots stand 60 degrees apart and each is shifted by up to 0.15 of a turn, 54 degrees, so
    // they look scattered but never overtake one another. Dot 1 lands between 60 and 114 degrees.
    float angle = (float(i) / effect.ChildCount() + random.Range(0.f, 0.15f)) * 6.2831853f;
    glm::vec3 to{std::cos(angle) * kBubbleSpread, std::sin(angle) * kBubbleSpread, 0.f};
    dot.localPosition = glm::vec3(0.f);
    dot.localScale = glm::vec3(0.3f);
    // The random factor puts the end of the flight 90 to 150 units from the centre.
    tween::LocalMove(dot, to * random.Range(0.6f, 1.f), kBubbleSeconds).Ease(Ease::OutCubic);
    tween::Scale(dot, random.Range(0.6f, 1.1f), kBubbleSeconds);
    if (auto* image = dot.Get<Image>())
      image->SetAlpha(1.f), tween::Fade(*image, 0.f, kBubbleSeconds).Ease(Ease::InQuad);
  }
}

size_t PlayEffectManager::IdleCount(PlayGameEffectType kind) const {
  auto it = m_ParticlePool.find(kind);
  return it == m_ParticlePool.end() ? 0 : it->second.size();
}

Node& PlayEffectManager::SpawnEffect(PlayGameEffectType kind) {
  auto& pool = m_ParticlePool[kind];
  Node* effect = nullptr;
  // References whose node is gone are thrown away until a live one turns up.
  while (!pool.empty() && !effect) {
    effect = pool.back().TryGet();
    pool.pop_back();
  }
  // The new node joins the pool only when it is recycled, so a pool can grow beyond its initial
  // count.
  if (!effect) effect = &Build(kind);
  effect->SetActive(true);
  m_ParticleList.insert(m_ParticleList.begin(), Ref<Node>(*effect));
  m_ParticleTypeDic[effect] = kind;
  Play(kind, *effect);
  return *effect;
}

Node& PlayEffectManager::SpawnEffect(PlayGameEffectType kind, float duration) {
  Node& effect = SpawnEffect(kind);
  DeSpawnEffect(kind, effect, duration);
  return effect;
}

void PlayEffectManager::DeSpawnEffect(PlayGameEffectType kind, Node& effect, float delay) {
  // The timer holds a reference and tests it, since the node may be destroyed before the delay
  // ends.
  Invoke(delay, [this, kind, ref = Ref<Node>(effect)] {
    if (ref) RecycleEffect(kind, *ref);
  });
}

void PlayEffectManager::RecycleEffect(PlayGameEffectType kind, Node& effect) {
  auto it = std::find_if(m_ParticleList.begin(), m_ParticleList.end(),
                         [&](auto& r) { return r.TryGet() == &effect; });
  // Already returned. Pushing it again would put the node in the pool twice and lend it to two
  // users at once.
  if (it == m_ParticleList.end()) return;
  m_ParticleList.erase(it);
  m_ParticleTypeDic.erase(&effect);
  // Back under the persistent manager, so that an idle node does not go down with the board or
  // anchor it was attached to.
  effect.SetParent(&GetNode(), false);
  effect.SetActive(false);
  m_ParticlePool[kind].push_back(Ref<Node>(effect));
}

void PlayEffectManager::RemoveAllActiveEffect() {
  // A copy, because RecycleEffect erases from m_ParticleList while the loop runs.
  auto active = m_ParticleList;
  for (auto& ref : active)
    if (Node* effect = ref.TryGet()) RecycleEffect(m_ParticleTypeDic[effect], *effect);
  // Drops the entries whose node no longer exists, which the loop passed over.
  m_ParticleList.clear();
  m_ParticleTypeDic.clear();
}

void PlayEffectManager::SetEffectParentAsCardGroup(Node& effect) {
  if (m_CardGroup) effect.SetParent(m_CardGroup.Get(), true);
}

void PlayEffectManager::PlayMatchParticleSystem(glm::vec3 localPosition) {
  Node& effect = SpawnEffect(PlayGameEffectType::PairCardCollision, kCollisionLife);
  // The parent comes first, since the local position and scale set below are relative to it.
  SetEffectParentAsCardGroup(effect);
  effect.localPosition = localPosition;
  effect.localScale = glm::vec3(1.f);
  if (auto* collision = effect.Get<PairCardCollision>()) collision->PlayCardPairAnim();
}

void PlayEffectManager::ShowCardBubble(glm::vec3 world) {
  Node& effect = SpawnEffect(PlayGameEffectType::CardBubble, kBubbleLife);
  SetEffectParentAsCardGroup(effect);
  effect.SetWorldPosition(world);
  effect.localScale = glm::vec3(1.f);
}
