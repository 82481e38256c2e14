#pragma once
// The game's lookup of object templates and sprites by key. Icons follow
// the art's naming (icons/prop_100, icons/shop_coin_200, ...); backgrounds
// and map areas come from the packed sprite rows; templates are code, so
// each feature registers its builders under its keys at start-up. A key
// with no row gives nothing. One persistent instance.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/model/special_type.h"
#include "engine/anim/clip_player.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/node.h"
#include "framework/core/object_pool.h"
#include "framework/core/singleton.h"
#include "framework/data/prop_type.h"
#include "framework/media/sprite_assets.h"

enum class PlayGameEffectType { PairCardCollision = 0, CardBubble = 1 };
enum class WinStreakPlace { Show, Result };
enum class EggLevel { Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4 };

class AssetsManager : public MonoSingleton<AssetsManager> {
 public:
  static constexpr int kDownEffectsInAdvance = 3;
  // Builds an object under `parent` and gives its root.
  using Builder = std::function<Node&(Node& parent)>;

  // --- templates, registered by the features that own them ---
  void SetCardSeat(Builder b) { m_PrefabAssets.m_CardSeatPrefab = std::move(b); }
  void SetElevator(Builder b) { m_PrefabAssets.m_ElevatorPrefab = std::move(b); }
  void SetObjSpine(Builder b) { m_PrefabAssets.m_ObjSpinePrefab = std::move(b); }
  void SetDownEffect(Builder b) { m_DownEffect = std::move(b); }
  void AddCard(SpecialType type, Builder b) { m_PrefabAssets.m_CardPrefabDic[type] = std::move(b); }
  void AddParticle(PlayGameEffectType type, Builder b) {
    m_PrefabAssets.m_ParticlePrefabDic[type] = std::move(b);
  }
  void AddFish(std::string name, Builder b) {
    m_PrefabAssets.m_FishPrefabDic[std::move(name)] = std::move(b);
  }
  void AddDecoration(std::string name, Builder b) {
    m_PrefabAssets.m_DecorationPrefabDic[std::move(name)] = std::move(b);
  }
  void AddMapArea(int id, std::string spriteKey) { m_SpriteAssets._mapAreaDic[id] = std::move(spriteKey); }

  Node* CreateCardSeat(Node& parent) const { return Make(m_PrefabAssets.m_CardSeatPrefab, parent); }
  Node* CreateElevator(Node& parent) const { return Make(m_PrefabAssets.m_ElevatorPrefab, parent); }
  Node* CreateObjSpine(Node& parent, float scale) const;
  Node* CreateCard(SpecialType type, Node& parent) const {
    return Find(m_PrefabAssets.m_CardPrefabDic, type, parent);
  }
  Node* CreateParticle(PlayGameEffectType type, Node& parent) const {
    return Find(m_PrefabAssets.m_ParticlePrefabDic, type, parent);
  }
  Node* CreateFish(const std::string& name, Node& parent) const {
    return Find(m_PrefabAssets.m_FishPrefabDic, name, parent);
  }
  Node* CreateDecoration(const std::string& name, Node& parent) const {
    return Find(m_PrefabAssets.m_DecorationPrefabDic, name, parent);
  }

  // --- sprites ---
  const gfx::Sprite* GetPropSprite(PropType type, bool big = false) const;
  const gfx::Sprite* GetPropCardSprite(PropType type) const;
  const gfx::Sprite* GetWinStreakSprite(int level, WinStreakPlace place) const;
  // The catalogue entry's name, e.g. "Coin200" or "GiftPack4".
  const gfx::Sprite* GetShopItemSprite(const std::string& shopItemName) const;
  const gfx::Sprite* GetEggSprite(EggLevel level) const;
  const gfx::Sprite* GetMapAreaSprite(int id) const;
  const gfx::Sprite* GetBgSprite(int id) const;
  // A decoration's animation clips by its name id; no feature fills the
  // table yet, so every lookup finds nothing.
  const std::vector<Clip>* GetSpineAsset(std::pair<int, int> key) const {
    auto it = m_SpineAssets.m_SpineDic.find(key);
    return it == m_SpineAssets.m_SpineDic.end() ? nullptr : &it->second;
  }
  void AddSpineAsset(std::pair<int, int> key, std::vector<Clip> clips) {
    m_SpineAssets.m_SpineDic[key] = std::move(clips);
  }

  // The touch-press effect, pooled so that taps make no new objects; the
  // pool is made, with a few effects in advance, once its template is set.
  Node* UseDownEffect(Node& parent);
  void RecycleDownEffect(Node& effect);

 protected:
  void OnCreate() override;
  void OnInit() override;

 private:
  static Node* Make(const Builder& b, Node& parent);
  template <class K, class M>
  static Node* Find(const M& map, const K& key, Node& parent) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : Make(it->second, parent);
  }
  static const gfx::Sprite* Lookup(const std::string& key);
  void InitDownEffectPool();

  // The templates that the features registered, by key.
  struct PrefabAssets {
    Builder m_CardSeatPrefab, m_ElevatorPrefab, m_ObjSpinePrefab;
    std::map<SpecialType, Builder> m_CardPrefabDic;
    std::map<PlayGameEffectType, Builder> m_ParticlePrefabDic;
    std::map<std::string, Builder, std::less<>> m_FishPrefabDic;
    std::map<std::string, Builder, std::less<>> m_DecorationPrefabDic;
  };
  struct SpineAssets {
    std::map<std::pair<int, int>, std::vector<Clip>> m_SpineDic;
  };

  PrefabAssets m_PrefabAssets;
  SpriteAssets m_SpriteAssets;
  SpineAssets m_SpineAssets;
  Builder m_DownEffect;
  Ref<MonoObjPool> DownEffectPool;
};
