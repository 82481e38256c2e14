#pragma once
// The small bubble over a task that lists what the task gives. Its task item
// builds it, shows it on the reward button and hides it at a press anywhere
// else.
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "home/reward_data.h"
#include "home/reward_item.h"

class TaskRewardPreview : public Component {
 public:
  static TaskRewardPreview& Build(Node& parent, glm::vec2 at);

  Ref<Node> m_ShowRect;
  Ref<Node> m_RewardParent;

  void Init(const std::vector<RewardData>& rewards);
  void UpdateUI(const std::vector<RewardData>& rewards);
  void PlayShowAni();
  void PlayHideAni();
  bool IsShow() const { return m_IsShow; }
  size_t Shown() const { return m_List.size(); }

 private:
  RewardItem& Take();
  RewardItem& Make();

  std::vector<Ref<RewardItem>> m_Pool;
  std::vector<Ref<RewardItem>> m_List;
  bool m_IsShow = false;
};
