#pragma once
// The board's short effects (the bubble burst where a tile vanishes, the
// pair-collision burst) in pools by kind that outlive scenes: handed out,
// returned after their lifetime, or all cleared at once (the pause dialog).
// One instance, created on first use.
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

enum class PlayGameEffectType { PairCardCollision = 0, CardBubble = 1 };

struct PlayGameEffectTemplate {
  PlayGameEffectType m_EffectType;
  const char* m_Path;
  int m_InitCount;
  static const std::vector<PlayGameEffectTemplate>& GetPlayGameEffectTemplateDic();
};

class PlayEffectManager : public Component {
 public:
  static PlayEffectManager& Instance();

  const std::vector<PlayGameEffectTemplate>* PlayGameEffectInfos = nullptr;
  Ref<Node> m_CardGroup;

  Node& SpawnEffect(PlayGameEffectType kind);
  Node& SpawnEffect(PlayGameEffectType kind, float duration);
  void DeSpawnEffect(PlayGameEffectType kind, Node& effect, float delay);
  void RecycleEffect(PlayGameEffectType kind, Node& effect);
  void RemoveAllActiveEffect();
  void SetEffectParentAsCardGroup(Node& effect);
  void SetCardGroupTransform(Node& group) { m_CardGroup = Ref<Node>(group); }
  bool CanBePartOfOtherEffect(PlayGameEffectType kind) const {
    return kind == PlayGameEffectType::CardBubble;
  }
  // A pair-collision burst on the board at a local position, gone after
  // 2.5 s. Nothing in the game starts one yet.
  void PlayMatchParticleSystem(glm::vec3 localPosition);
  // A bubble burst at a world position under the board, gone after 2 s.
  void ShowCardBubble(glm::vec3 world);

  size_t ActiveCount() const { return m_ParticleList.size(); }
  size_t IdleCount(PlayGameEffectType kind) const;
  void OnCreate() override;

 private:
  Node& Build(PlayGameEffectType kind);
  Node& BuildCollision();
  void Play(PlayGameEffectType kind, Node& effect);
  std::map<PlayGameEffectType, std::vector<Ref<Node>>> m_ParticlePool;
  std::vector<Ref<Node>> m_ParticleList;  // newest first
  std::map<const Node*, PlayGameEffectType> m_ParticleTypeDic;
};
