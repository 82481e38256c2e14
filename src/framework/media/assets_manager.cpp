#include "framework/media/assets_manager.h"

#include <cctype>

#include "engine/scene/build_scope.h"

namespace {

// "GiftPack4" -> "gift_pack_4", "AdToCoin100" -> "ad_to_coin_100".
std::string SnakeCase(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    bool boundary = i > 0 && (std::isupper(c) ||
                              (std::isdigit(c) && !std::isdigit(static_cast<unsigned char>(name[i - 1]))));
    if (boundary) out += '_';
    out += static_cast<char>(std::tolower(c));
  }
  return out;
}

// Props that stand on the board as tiles, and their tile faces.
const std::map<PropType, const char*> kPropCards = {
    {PropType::HintCard, "tiles/prop_hint"},          {PropType::BombCard, "tiles/prop_bomb"},
    {PropType::GoldFishCard, "tiles/prop_gold_fish"}, {PropType::LightningCard, "tiles/prop_lightning"},
    {PropType::SwapCard, "tiles/prop_swap"},          {PropType::AddTime, "tiles/prop_add_time"},
};

}  // namespace

void AssetsManager::OnCreate() {
  MonoSingleton::OnCreate();
  m_SpriteAssets = SpriteAssets::Load();
}

void AssetsManager::OnInit() { InitDownEffectPool(); }

void AssetsManager::InitDownEffectPool() {
  // The touch-press effects wait, switched off, for the first taps.
  if (!m_DownEffect || DownEffectPool) return;
  Node& holder = GetNode().AddChild("DownEffectPool");
  MonoObjPool& pool = holder.Add<MonoObjPool>();
  pool.m_Parent = Ref<Node>(holder);
  pool.m_Template = m_DownEffect;
  pool.Init(kDownEffectsInAdvance);
  DownEffectPool = Ref<MonoObjPool>(pool);
}

Node* AssetsManager::Make(const Builder& b, Node& parent) {
  if (!b) return nullptr;
  BuildScope scope;
  return &b(parent);
}

Node* AssetsManager::CreateObjSpine(Node& parent, float scale) const {
  Node* n = Make(m_PrefabAssets.m_ObjSpinePrefab, parent);
  if (!n) return nullptr;
  n->localPosition = glm::vec3(0.f);
  n->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  n->localScale = glm::vec3(scale);
  return n;
}

const gfx::Sprite* AssetsManager::Lookup(const std::string& key) {
  return gfx::HasSprite(key) ? gfx::FindSprite(key) : nullptr;
}

const gfx::Sprite* AssetsManager::GetPropSprite(PropType type, bool big) const {
  std::string key = fmt::format("icons/prop_{}{}", static_cast<int>(type), big ? "_big" : "");
  return Lookup(key);
}

const gfx::Sprite* AssetsManager::GetPropCardSprite(PropType type) const {
  auto it = kPropCards.find(type);
  return it == kPropCards.end() ? nullptr : Lookup(it->second);
}

const gfx::Sprite* AssetsManager::GetWinStreakSprite(int level, WinStreakPlace place) const {
  level = std::clamp(level, 1, 3);
  if (place == WinStreakPlace::Result)
    if (const gfx::Sprite* result = Lookup(fmt::format("icons/win_streak_{}_result", level))) return result;
  return Lookup(fmt::format("icons/win_streak_{}", level));
}

const gfx::Sprite* AssetsManager::GetShopItemSprite(const std::string& shopItemName) const {
  if (shopItemName.empty()) return nullptr;
  return Lookup("icons/shop_" + SnakeCase(shopItemName));
}

const gfx::Sprite* AssetsManager::GetEggSprite(EggLevel level) const {
  return Lookup(fmt::format("icons/egg_{}", static_cast<int>(level)));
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

void AssetsManager::RecycleDownEffect(Node& effect) {
  PoolItem* item = effect.Get<PoolItem>();
  if (DownEffectPool && item)
    DownEffectPool->RecycleObject(*item);
  else
    effect.Destroy();
}
