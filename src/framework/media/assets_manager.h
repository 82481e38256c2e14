#pragma once
// The game's lookup of object templates and sprites by key, through two
// holders of rows: the sprite rows packed with the app (which picture of the
// baked atlases stands behind each key) and the template rows that the
// features register at start-up (templates are code). A key with no row
// gives nothing. One persistent instance.
#include <functional>
#include <map>
#include <string>
#include <utility>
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

// Builds an object under `parent` and gives its root.
using AssetBuilder = std::function<Node&(Node& parent)>;

// The object templates, as rows that the features register at start-up
// (templates are code), each list turned into a table keyed by its rows'
// keys. A component on the manager's object, at "Asset/PrefabAssets".
class PrefabAssets : public Component {
 public:
  static constexpr const char* kResource = "Asset/PrefabAssets";
  struct CardConfig {
    SpecialType m_SpecialType = SpecialType::None;
    AssetBuilder m_CardPrefab;
  };
  struct ParticleConfig {
    PlayGameEffectType m_ParticleType = PlayGameEffectType::PairCardCollision;
    AssetBuilder m_ParticlePrefab;
  };
  // A template known by the name of the object it builds.
  struct NamedPrefab {
    std::string name;
    AssetBuilder build;
  };

  AssetBuilder m_CardSeatPrefab, m_ElevatorPrefab, m_ObjSpinePrefab;
  std::vector<CardConfig> m_CardPrefabList;
  std::vector<ParticleConfig> m_ParticlePrefabList;
  std::vector<NamedPrefab> m_FishPrefabList;
  std::vector<NamedPrefab> m_DecorationPrefabList;
  // Egg templates: no table is built from them and nothing reads them.
  std::vector<NamedPrefab> m_EggPrefabList;

  // Puts the holder at its parent's origin, then builds the tile, particle,
  // fish and decoration tables in list order (a later row of a key wins).
  void SetUp();

  std::map<SpecialType, AssetBuilder> m_CardPrefabDic;
  std::map<PlayGameEffectType, AssetBuilder> m_ParticlePrefabDic;
  std::map<std::string, AssetBuilder, std::less<>> m_FishPrefabDic;
  std::map<std::string, AssetBuilder, std::less<>> m_DecorationPrefabDic;
};

// Skeletal-animation data by a decoration's name id; the game packs none.
struct SpineAssets {
  struct SpineAsset {
    std::pair<int, int> m_Key;
    std::vector<Clip> m_SpineData;
  };
  std::vector<SpineAsset> m_SpineList;
  std::map<std::pair<int, int>, std::vector<Clip>> m_SpineDic;
  void SetUp() {
    m_SpineDic.clear();
    for (const SpineAsset& row : m_SpineList) m_SpineDic[row.m_Key] = row.m_SpineData;
  }
  const std::vector<Clip>* Get(std::pair<int, int> key) const {
    auto it = m_SpineDic.find(key);
    return it == m_SpineDic.end() ? nullptr : &it->second;
  }
};

class AssetsManager : public MonoSingleton<AssetsManager> {
 public:
  static constexpr int kDownEffectsInAdvance = 3;
  static constexpr const char* kDownEffectResource = "Asset/DownEffectPool";
  using Builder = AssetBuilder;

  // --- templates, registered by the features that own them ---
  void SetCardSeat(Builder b) { Prefabs().m_CardSeatPrefab = std::move(b); }
  void SetElevator(Builder b) { Prefabs().m_ElevatorPrefab = std::move(b); }
  void SetObjSpine(Builder b) { Prefabs().m_ObjSpinePrefab = std::move(b); }
  void SetDownEffect(Builder b) { m_DownEffect = std::move(b); }
  void AddCard(SpecialType type, Builder b);
  void AddParticle(PlayGameEffectType type, Builder b);
  void AddFish(std::string name, Builder b);
  void AddDecoration(std::string name, Builder b);
  void AddMapArea(int id, std::string spriteKey);

  Node* CreateCardSeat(Node& parent) { return Make(Prefabs().m_CardSeatPrefab, parent); }
  Node* CreateElevator(Node& parent) { return Make(Prefabs().m_ElevatorPrefab, parent); }
  Node* CreateObjSpine(Node& parent, float scale);
  Node* CreateCard(SpecialType type, Node& parent) { return Find(Prefabs().m_CardPrefabDic, type, parent); }
  Node* CreateParticle(PlayGameEffectType type, Node& parent) {
    return Find(Prefabs().m_ParticlePrefabDic, type, parent);
  }
  Node* CreateFish(const std::string& name, Node& parent) {
    return Find(Prefabs().m_FishPrefabDic, name, parent);
  }
  Node* CreateDecoration(const std::string& name, Node& parent) {
    return Find(Prefabs().m_DecorationPrefabDic, name, parent);
  }

  // --- sprites, through the packed rows' tables ---
  const gfx::Sprite* GetPropSprite(PropType type, bool big = false) const;
  const gfx::Sprite* GetPropCardSprite(PropType type) const;
  const gfx::Sprite* GetWinStreakSprite(int level, WinStreakPlace place) const;
  // The catalogue entry's name, e.g. "Coin200" or "GiftPack4".
  const gfx::Sprite* GetShopItemSprite(const std::string& shopItemName) const;
  const gfx::Sprite* GetEggSprite(EggLevel level) const;
  const gfx::Sprite* GetMapAreaSprite(int id) const;
  const gfx::Sprite* GetBgSprite(int id) const;
  // A decoration's animation clips by its name id; no feature fills the
  // table, so every lookup finds nothing.
  const std::vector<Clip>* GetSpineAsset(std::pair<int, int> key) const { return m_SpineAssets.Get(key); }
  void AddSpineAsset(std::pair<int, int> key, std::vector<Clip> clips) {
    m_SpineAssets.m_SpineList.push_back({key, std::move(clips)});
    m_SpineAssets.SetUp();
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
  // The holder of the templates, made at its place under this object when
  // first asked for.
  PrefabAssets& Prefabs();
  void InitDownEffectPool();

  Ref<PrefabAssets> m_PrefabAssets;
  SpriteAssets m_SpriteAssets;
  SpineAssets m_SpineAssets;
  Builder m_DownEffect;
  Ref<MonoObjPool> DownEffectPool;
};
