#pragma once
// The quest layer, switched off: its enumerations, rule records and the
// built-in score milestones, and QuestManager, which the game reports quest
// events to and which answers every call with nothing. Nothing builds a
// quest dialog; the records wait for one.
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/data/prop_type.h"
#include "framework/data/quest_type.h"
#include "home/all_quest_data.h"

std::string_view QuestTypeName(QuestType type);

enum class QuestCycleType { Day = 0, Week = 1, Achievement = 2 };
enum class QuestState { InProgress = 0, Completed = 1, Collected = 2 };
enum class QuestRewardType { Diamond = 0, Bomb = 1, Lightning = 2, Piece_1_2 = 3, Score = 4 };

struct QuestConfig {
  int m_ID = 0;
  QuestType m_QuestType = QuestType::MainLevelPass;
  QuestCycleType m_QuestCycleType = QuestCycleType::Day;
  int m_TargetNum = 0;
  int m_Score = 0;
  std::string m_DescKey;

  // No quest is defined: the shared list stays empty.
  static std::vector<QuestConfig>& GetList();
};

struct QuestData {
  QuestConfig m_Config;
  QuestUserData m_Data;

  QuestState GetQuestState() const;
  // The fraction done, at most 1; hands out the total and the progress.
  float GetProgress(int& total, int& progress) const;
};

struct QuestReward {
  QuestRewardType m_Type = QuestRewardType::Diamond;
  int m_Num = 0;

  PropType GetPropType() const;
};

struct QuestRewardConfig {
  int m_ID = 0;
  QuestCycleType m_QuestCycleType = QuestCycleType::Day;
  int m_TargetScore = 0;
  std::vector<QuestReward> m_RewardList;

  // The built-in milestone table, built once.
  static const std::vector<QuestRewardConfig>& GetList();
};

class QuestManager : public Singleton<QuestManager> {
 public:
  void Record(QuestType, int) {}
  void GameComplete(bool) {}
  void GameFailure() {}
  bool CollectQuestScore(int) { return false; }
  bool CollectAchievementReward(int) { return false; }
};

// Puts the quest layer behind the live code's one report hook (QuestReport).
void InstallQuestLayer();
