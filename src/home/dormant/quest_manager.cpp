/*
 * Holds the quest rules that need no stored state: type names, the milestone table, and the state
 * and progress worked out from a record. The milestone table is built on first use and shared from
 * then on. InstallQuestLayer connects the game's report hook to QuestManager, turning each
 * reported event into one call.
 */
#include "home/dormant/quest_manager.h"

#include <algorithm>
#include <array>

#include "framework/data/quest_report.h"

namespace {
// Indexed by the numeric value of QuestType, so the order here must follow that enumeration.
constexpr std::array<std::string_view, 18> kTypeNames = {
    "MainLevelPass", "HardLevelPass", "DayComplete",     "Complete4",    "CardPair",    "OpenEgg",
    "UseProp",       "Purchase",      "ExchangeGetLife", "EnterAppDays", "GetFish",     "FishLevelUp",
    "UserLevel",     "EggGetPiece",   "ConsumeDiamond",  "Revive",       "UnlockScene", "GetLevel3Fish"};

std::vector<QuestRewardConfig> MakeMilestones() {
  using R = QuestRewardType;
  std::vector<QuestRewardConfig> list;
  const std::array<int, 5> day = {100, 150, 200, 300, 400};
  const std::array<int, 5> week = {150, 200, 300, 500, 750};
  // Adds five milestones at scores 20, 40, 60, 80 and 100, with ids counting up from idBase. The
  // arrays hold diamond amounts. The last weekly row, i = 4, gets id 104, score 100, then 10
  // pieces followed by 750 diamonds.
  auto cycle = [&](QuestCycleType type, int idBase, const std::array<int, 5>& coins, int pieces) {
    for (int i = 0; i < 5; ++i) {
      QuestRewardConfig row{idBase + i, type, 20 * (i + 1), {}};
      if (i == 4) row.m_RewardList.push_back({R::Piece_1_2, pieces});
      row.m_RewardList.push_back({R::Diamond, coins[i]});
      list.push_back(row);
    }
  };
  cycle(QuestCycleType::Day, 0, day, 3);
  // Base 100 keeps weekly ids (100 to 104) apart from daily ones (0 to 4); the reward preview
  // tells milestones apart by id alone.
  cycle(QuestCycleType::Week, 100, week, 10);
  return list;
}
}  // namespace

std::string_view QuestTypeName(QuestType type) {
  auto i = static_cast<size_t>(type);
  // A value beyond the table gives an empty name instead of reading past its end.
  return i < kTypeNames.size() ? kTypeNames[i] : std::string_view{};
}

std::vector<QuestConfig>& QuestConfig::GetList() {
  static std::vector<QuestConfig> list;
  return list;
}

QuestState QuestData::GetQuestState() const {
  // Collected is tested first, because a collected quest normally still meets its target and would
  // otherwise show as claimable again.
  if (m_Data.isCollected) return QuestState::Collected;
  return m_Data.progress >= m_Config.m_TargetNum ? QuestState::Completed : QuestState::InProgress;
}

float QuestData::GetProgress(int& total, int& progress) const {
  total = m_Config.m_TargetNum;
  progress = m_Data.progress;
  // Avoids dividing by zero: a quest without a positive target counts as done.
  if (total <= 0) return 1.f;
  // Only the fraction is capped. With progress 5 of 4 it is 1, while the caller still receives 5
  // and 4 for the text.
  return std::min(static_cast<float>(progress) / static_cast<float>(total), 1.f);
}

PropType QuestReward::GetPropType() const {
  switch (m_Type) {
    case QuestRewardType::Diamond:
      return PropType::Diamond;
    case QuestRewardType::Bomb:
      return PropType::BombCard;
    case QuestRewardType::Lightning:
      return PropType::LightningCard;
    case QuestRewardType::Piece_1_2:
      return PropType::Piece;
    case QuestRewardType::Score:
      return PropType::Score;
  }
  // Reached only by a value outside the enumeration, since each named type returns above.
  return PropType::Coin;
}

const std::vector<QuestRewardConfig>& QuestRewardConfig::GetList() {
  static const std::vector<QuestRewardConfig> list = MakeMilestones();
  return list;
}

// Replaces whatever hook was set before. The lambda captures nothing and looks the manager up at
// each event.
void InstallQuestLayer() {
  QuestReport::hook = [](const QuestEvent& event) {
    QuestManager& quests = QuestManager::Instance();
    switch (event.what) {
      case QuestEvent::What::Record:
        quests.Record(event.kind, event.amount);
        break;
      case QuestEvent::What::GameComplete:
        quests.GameComplete(event.hard);
        break;
      case QuestEvent::What::GameFailure:
        quests.GameFailure();
        break;
    }
  };
}
