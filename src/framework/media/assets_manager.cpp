/*
 * Builds scene objects from registered templates and finds sprites by key. Template rows live on a
 * component below the manager's node, which Prefabs() makes on first use. The Add calls for
 * templates append a row and rebuild the tables, and the Create calls run the stored builder
 * through Make. Sprite getters turn a key into a sprite name from the packed rows, then ask Lookup
 * for the picture. A missing row gives null on both paths, so callers must check.
 */
#include "framework/media/assets_manager.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/build_scope.h"

namespace {
// The node at `path` below `root`, made along the way when missing.
Node& At(Node& root, std::string_view path) {
  // Walks one path segment per pass: "Asset/PrefabAssets" finds or makes "Asset", then
  // "PrefabAssets" below it. An empty path gives the root itself.
  Node* node = &root;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    Node* child = node->Find(name);
    node = child ? child : &node->AddChild(std::string(name));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return *node;
}
}  // namespace

void PrefabAssets::SetUp() {
  Node& node = GetNode();
  node.localPosition = glm::vec3(0.f);
  node.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  node.localScale = glm::vec3(1.f);
  // The lists are the source and the tables are copies rebuilt from nothing, so an entry written
  // straight into a table is lost at the next registration.
  m_CardPrefabDic.clear();
  m_ParticlePrefabDic.clear();
  m_FishPrefabDic.clear();
  m_DecorationPrefabDic.clear();
  for (const CardConfig& row : m_CardPrefabList) m_CardPrefabDic[row.m_SpecialType] = row.m_CardPrefab;
  for (const ParticleConfig& row : m_ParticlePrefabList)
    m_ParticlePrefabDic[row.m_ParticleType] = row.m_ParticlePrefab;
  for (const NamedPrefab& row : m_FishPrefabList) m_FishPrefabDic[row.name] = row.build;
  for (const NamedPrefab& row : m_DecorationPrefabList) m_DecorationPrefabDic[row.name] = row.build;
}

void AssetsManager::OnCreate() {
  MonoSingleton::OnCreate();
  // Replaces the whole holder, so map area rows added before this point would be lost.
  m_SpriteAssets = SpriteAssets::Load();
}

PrefabAssets& AssetsManager::Prefabs() {
  if (!m_PrefabAssets) {
    Node& holder = At(GetNode(), PrefabAssets::kResource);
    // A component already on the node is taken over instead of adding a second one, and SetUp then
    // indexes the rows it holds.
    PrefabAssets* prefabs = holder.Get<PrefabAssets>();
    m_PrefabAssets = Ref<PrefabAssets>(prefabs ? *prefabs : holder.Add<PrefabAssets>());
    m_PrefabAssets->SetUp();
  }
  return *m_PrefabAssets;
}

void AssetsManager::AddCard(SpecialType type, Builder b) {
  Prefabs().m_CardPrefabList.push_back({type, std::move(b)});
  // CreateCard reads the table and not the list, so a new row can't be found until this rebuild.
  Prefabs().SetUp();
}

void AssetsManager::AddParticle(PlayGameEffectType type, Builder b) {
  Prefabs().m_ParticlePrefabList.push_back({type, std::move(b)});
  Prefabs().SetUp();
}

void AssetsManager::AddFish(std::string name, Builder b) {
  Prefabs().m_FishPrefabList.push_back({std::move(name), std::move(b)});
  Prefabs().SetUp();
}

void AssetsManager::AddDecoration(std::string name, Builder b) {
  Prefabs().m_DecorationPrefabList.push_back({std::move(name), std::move(b)});
  Prefabs().SetUp();
}

void AssetsManager::AddMapArea(int id, std::string spriteKey) {
  m_SpriteAssets._mapAreaList.push_back({id, std::move(spriteKey)});
  m_SpriteAssets.SetUp();
}

// Makes the pool here only if its template is already set; otherwise UseDownEffect tries again
// later.
void AssetsManager::OnInit() {
  Prefabs();
  InitDownEffectPool();
}

void AssetsManager::InitDownEffectPool() {
  // The touch-press effects wait, switched off, for the first taps.
  if (!m_DownEffect || DownEffectPool) return;
  Node& holder = At(GetNode(), kDownEffectResource);
  MonoObjPool& pool = holder.Add<MonoObjPool>();
  pool.m_Parent = Ref<Node>(holder);
  // The pool takes the template once. A later SetDownEffect doesn't reach a pool that exists,
  // because of the early return above.
  pool.m_Template = m_DownEffect;
  pool.Init(kDownEffectsInAdvance);
  DownEffectPool = Ref<MonoObjPool>(pool);
}

Node* AssetsManager::Make(const Builder& b, Node& parent) {
  // Calling an empty std::function throws, so a template that was never set gives null instead.
  if (!b) return nullptr;
  BuildScope scope;
  return &b(parent);
}

// Overwrites whatever placement the builder chose: parent's origin, no rotation, the same scale on
// all three axes.
Node* AssetsManager::CreateObjSpine(Node& parent, float scale) {
  Node* n = Make(Prefabs().m_ObjSpinePrefab, parent);
  if (!n) return nullptr;
  n->localPosition = glm::vec3(0.f);
  n->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  n->localScale = glm::vec3(scale);
  return n;
}

const gfx::Sprite* AssetsManager::Lookup(const std::string& key) {
  // Tests the key first, so a row that names an unknown picture gives null just like a missing
  // row.
  return gfx::HasSprite(key) ? gfx::FindSprite(key) : nullptr;
}

const gfx::Sprite* AssetsManager::GetPropSprite(PropType type, bool big) const {
  auto it = m_SpriteAssets.m_PropDic.find(type);
  if (it == m_SpriteAssets.m_PropDic.end()) return nullptr;
  return Lookup(big ? it->second.m_BigSprite : it->second.m_Sprite);
}

const gfx::Sprite* AssetsManager::GetPropCardSprite(PropType type) const {
  auto it = m_SpriteAssets.m_PropCardDic.find(type);
  return it == m_SpriteAssets.m_PropCardDic.end() ? nullptr : Lookup(it->second);
}

const gfx::Sprite* AssetsManager::GetWinStreakSprite(int level, WinStreakPlace place) const {
  // Levels outside 1 to 3 use the nearest end: 0 shows the picture of 1, and 7 that of 3.
  auto it = m_SpriteAssets.m_WinStreakDic.find(std::clamp(level, 1, 3));
  if (it == m_SpriteAssets.m_WinStreakDic.end()) return nullptr;
  return Lookup(place == WinStreakPlace::Result ? it->second.m_ResultSprite : it->second.m_Sprite);
}

const gfx::Sprite* AssetsManager::GetShopItemSprite(const std::string& shopItemName) const {
  auto it = m_SpriteAssets.m_ShopItemDic.find(shopItemName);
  return it == m_SpriteAssets.m_ShopItemDic.end() ? nullptr : Lookup(it->second);
}

const gfx::Sprite* AssetsManager::GetEggSprite(EggLevel level) const {
  auto it = m_SpriteAssets.m_EggDic.find(level);
  return it == m_SpriteAssets.m_EggDic.end() ? nullptr : Lookup(it->second);
}

const gfx::Sprite* AssetsManager::GetMapAreaSprite(int id) const {
  auto it = m_SpriteAssets._mapAreaDic.find(id);
  return it == m_SpriteAssets._mapAreaDic.end() ? nullptr : Lookup(it->second);
}

const gfx::Sprite* AssetsManager::GetBgSprite(int id) const {
  auto it = m_SpriteAssets.m_BgDic.find(id);
  return it == m_SpriteAssets.m_BgDic.end() ? nullptr : Lookup(it->second);
}

Node* AssetsManager::UseDownEffect(Node& parent) {
  InitDownEffectPool();
  PoolItem* effect = DownEffectPool ? DownEffectPool->UseObject(&parent) : nullptr;
  return effect ? &effect->GetNode() : nullptr;
}

// An object without a PoolItem, or one returned while there is no pool, is destroyed instead, so
// the caller must not use it afterwards.
void AssetsManager::RecycleDownEffect(Node& effect) {
  PoolItem* item = effect.Get<PoolItem>();
  if (DownEffectPool && item)
    DownEffectPool->RecycleObject(*item);
  else
    effect.Destroy();
}
