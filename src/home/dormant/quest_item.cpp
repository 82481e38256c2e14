/*
 * Binds one quest record to a row of ready-made parts. Build creates the row, OnEnable wires its
 * two buttons, and InitUI fills in the record and callbacks, after which UpdateUI derives bar,
 * text and control from that record.
 */
#include "home/dormant/quest_item.h"

#include <string>

#include "engine/scene/build_scope.h"
#include "framework/core/analytics_hook.h"
#include "framework/media/audio_manager.h"

QuestItem& QuestItem::Build(Node& parent, float y) {
  BuildScope scope;
  QuestRowParts row = QuestRow(parent, "QuestItem", y);
  auto& item = row.rect->Add<QuestItem>();
  // OnEnable dereferences these handles, so they have to be in place before it runs.
  item.m_Rect = row;
  return item;
}

void QuestItem::OnEnable() {
  // Listeners stay on the buttons across disabling, so adding them on each enable would make one
  // tap act several times.
  if (m_Hooked) return;
  m_Hooked = true;
  m_Rect.inProgressBtn->AddListener([this] { OnClickInProgressBtn(); });
  m_Rect.collectBtn->AddListener([this] { OnClickCollectBtn(); });
  m_Rect.inProgressText->SetText("Go");
  m_Rect.collectText->SetText("Claim");
}

void QuestItem::InitUI(QuestData data, std::function<void(QuestType)> go,
                       std::function<void(const std::vector<QuestReward>&)> collect) {
  // The row keeps its own record; progress made elsewhere shows only after InitUI is called with
  // fresh data.
  m_QuestData = std::move(data);
  m_GoAction = std::move(go);
  m_CollectAction = std::move(collect);
  m_Rect.reward->SetText(std::to_string(m_QuestData.m_Config.m_Score));
  m_Rect.desc->SetText(m_QuestData.m_Config.m_DescKey);
  UpdateUI();
}

void QuestItem::UpdateUI() {
  int total = 0, progress = 0;
  float fraction = m_QuestData.GetProgress(total, progress);
  // The cast relies on QuestState's values matching the row's state numbers 0, 1 and 2.
  ShowQuestRowState(m_Rect, fraction, progress, total, static_cast<int>(m_QuestData.GetQuestState()));
}

// Moves the row to its quest's index in the list, matched by id; a quest missing from the list
// leaves the row where it is.
void QuestItem::UpdateSibling(const std::vector<QuestData>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].m_Config.m_ID == m_QuestData.m_Config.m_ID)
      return GetNode().SetSiblingIndex(static_cast<int>(i));
}

void QuestItem::OnClickInProgressBtn() {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click);
  if (m_GoAction) m_GoAction(m_QuestData.m_Config.m_QuestType);
  // The record is read again after the callback, so m_GoAction must not destroy this row.
  AnalyticsHook::Send("QuestGo", {{"param", std::string(QuestTypeName(m_QuestData.m_Config.m_QuestType))}});
}

void QuestItem::OnClickCollectBtn() {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click);
  // The switched-off layer refuses every claim, so nothing follows.
  QuestManager::Instance().CollectQuestScore(m_QuestData.m_Config.m_ID);
}
