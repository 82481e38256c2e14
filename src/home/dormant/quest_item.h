#pragma once
// One quest row of the switched-off quest layer: its score, description,
// progress and the control of its state. Built by Build; no dialog places
// one yet.
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "home/dormant/quest_manager.h"
#include "home/dormant/quest_row.h"

class QuestItem : public Component {
 public:
  QuestRowParts m_Rect;
  QuestData m_QuestData;
  std::function<void(QuestType)> m_GoAction;
  std::function<void(const std::vector<QuestReward>&)> m_CollectAction;

  static QuestItem& Build(Node& parent, float y);

  void InitUI(QuestData data, std::function<void(QuestType)> go,
              std::function<void(const std::vector<QuestReward>&)> collect);
  void UpdateUI();
  void UpdateSibling(const std::vector<QuestData>& list);
  void OnClickInProgressBtn();
  void OnClickCollectBtn();

  void OnEnable() override;

 private:
  bool m_Hooked = false;
};
