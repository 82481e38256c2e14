#pragma once
// The switched-off achievements: the rule of one long-term goal, the
// player's progress on it, and the row that shows both. Nothing fills the
// rule list or places a row; QuestManager refuses every claim.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "home/dormant/quest_manager.h"
#include "home/dormant/quest_row.h"

struct AchievementConfig {
  int m_ID = 0;
  QuestType m_QuestType = QuestType::MainLevelPass;
  int m_DiamondNum = 0;
  int m_StartValue = 0;
  int m_DifferValue = 0;
  std::vector<int> m_DefaultTargetList;
  std::string m_DescKey;

  int GetTargetValue(int level) const;
  static std::vector<AchievementConfig>& GetList();
};

struct AchievementData {
  AchievementConfig m_Config;
  AchievementUserData m_Data;

  int GetTargetValue() const { return m_Config.GetTargetValue(m_Data.level); }
  // Never Collected: the layer keeps no claims.
  QuestState GetQuestState() const;
  float GetProgress(int& target, int& progress) const;
};

class AchievementItem : public Component {
 public:
  QuestRowParts m_Rect;
  AchievementData m_AchievementData;
  std::function<void(QuestType)> m_GoAction;
  std::function<void(const std::vector<QuestReward>&)> m_CollectAction;

  static AchievementItem& Build(Node& parent, float y);

  void InitUI(AchievementData data, std::function<void(QuestType)> go,
              std::function<void(const std::vector<QuestReward>&)> collect);
  void UpdateUI();
  void UpdateSibling(const std::vector<AchievementData>& list);
  void OnClickInProgressBtn();
  void OnClickCollectBtn();

  void OnCreate() override;
};
