/*
 * Works out an achievement's target and state from its rule and the player's saved level and
 * progress, and drives the row that shows them. Build makes the row, InitUI hands it data and the
 * two callbacks, and UpdateUI redraws it from that data. Clicks go out through the callbacks, and
 * a claim must first be accepted by QuestManager.
 */
#include "home/dormant/achievement_item.h"

#include <algorithm>

#include "engine/scene/build_scope.h"
#include "framework/core/analytics_hook.h"
#include "framework/media/audio_manager.h"

// Listed targets come first and a straight line takes over after them. The line counts from level
// 0, not from the list's end: with targets {5, 10}, start 20 and step 10, level 1 gives 10 and
// level 2 gives 20 + 2 * 10 = 40.
int AchievementConfig::GetTargetValue(int level) const {
  if (level >= 0 && level < static_cast<int>(m_DefaultTargetList.size())) return m_DefaultTargetList[level];
  return m_StartValue + level * m_DifferValue;
}

// One list shared by all callers, made on the first call; the reference lets them change it.
std::vector<AchievementConfig>& AchievementConfig::GetList() {
  static std::vector<AchievementConfig> list;
  return list;
}

QuestState AchievementData::GetQuestState() const {
  return m_Data.progress >= GetTargetValue() ? QuestState::Completed : QuestState::InProgress;
}

float AchievementData::GetProgress(int& target, int& progress) const {
  target = GetTargetValue();
  progress = m_Data.progress;
  // Both outputs are already set here, so a target of 0 or less still reports its numbers while
  // the division is avoided. Past the target only the fraction is capped: 15 of 10 returns 1 with
  // `progress` at 15.
  if (target <= 0) return 1.f;
  return std::min(static_cast<float>(progress) / static_cast<float>(target), 1.f);
}

AchievementItem& AchievementItem::Build(Node& parent, float y) {
  BuildScope scope;
  QuestRowParts row = QuestRow(parent, "AchievementItem", y);
  auto& item = row.rect->Add<AchievementItem>();
  // OnCreate reaches the buttons through m_Rect, so the parts must be in place before it runs.
  item.m_Rect = row;
  return item;
}

void AchievementItem::OnCreate() {
  m_Rect.inProgressBtn->AddListener([this] { OnClickInProgressBtn(); });
  m_Rect.collectBtn->AddListener([this] { OnClickCollectBtn(); });
  m_Rect.inProgressText->SetText("Go");
  m_Rect.collectText->SetText("Claim");
}

void AchievementItem::InitUI(AchievementData data, std::function<void(QuestType)> go,
                             std::function<void(const std::vector<QuestReward>&)> collect) {
  // The row keeps its own copy, and UpdateUI draws from that copy alone.
  m_AchievementData = std::move(data);
  m_GoAction = std::move(go);
  m_CollectAction = std::move(collect);
  m_Rect.reward->SetText(std::to_string(m_AchievementData.m_Config.m_DiamondNum));
  m_Rect.desc->SetText(m_AchievementData.m_Config.m_DescKey);
  UpdateUI();
}

void AchievementItem::UpdateUI() {
  int target = 0, progress = 0;
  float fraction = m_AchievementData.GetProgress(target, progress);
  ShowQuestRowState(m_Rect, fraction, progress, target, static_cast<int>(m_AchievementData.GetQuestState()));
}

// Moves the row to the place its ID holds in `list`; if the ID isn't there, the row stays where it
// is.
void AchievementItem::UpdateSibling(const std::vector<AchievementData>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].m_Config.m_ID == m_AchievementData.m_Config.m_ID)
      return GetNode().SetSiblingIndex(static_cast<int>(i));
}

void AchievementItem::OnClickInProgressBtn() {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click);
  QuestType type = m_AchievementData.m_Config.m_QuestType;
  if (m_GoAction) m_GoAction(type);
  AnalyticsHook::Send("AchievementGo", {{"param", std::string(QuestTypeName(type))}});
}

void AchievementItem::OnClickCollectBtn() {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click);
  // A refused claim ends here, so the collect callback never announces diamonds that weren't
  // granted.
  if (!QuestManager::Instance().CollectAchievementReward(m_AchievementData.m_Config.m_ID)) return;
  UpdateUI();
  if (m_CollectAction) m_CollectAction({{QuestRewardType::Diamond, m_AchievementData.m_Config.m_DiamondNum}});
}
