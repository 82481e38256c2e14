#pragma once
// The quest layer's reward icon and the bubble that previews a score
// milestone's rewards. Built by their Build functions; no dialog places
// them yet.
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/object_pool.h"
#include "home/dormant/quest_manager.h"

class QuestRewardItem : public Component {
 public:
  Ref<Image> m_RewardImage;
  Ref<Text> m_RewardText;
  QuestReward m_QuestReward;

  static QuestRewardItem& Build(Node& parent);

  void ShowUI(QuestReward reward, bool big);
  void PlayCollectAni();
};

class QuestRewardPreview : public Component {
 public:
  Ref<Node> m_ShowRect;
  Ref<Node> m_RewardParent;
  std::vector<Ref<QuestRewardItem>> m_List;
  std::optional<int> m_Config;  // the shown milestone's id
  bool m_IsShow = false;

  static QuestRewardPreview& Build(Node& parent);

  void Init();
  void ShowUI(const QuestRewardConfig& config, glm::vec3 world);
  void UpdateUI(const QuestRewardConfig& config);
  void PlayShowAni();
  void PlayHideAni();

 private:
  std::unique_ptr<ObjectPool<QuestRewardItem>> m_RewardPool;
};
