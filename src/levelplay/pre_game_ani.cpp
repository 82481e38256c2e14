/*
 * Presents the goals on the streamer and paces the start of play from one tween sequence: the mask
 * widens, the card callback runs at 0.7 s, the items hand their positions over at 0.9 s, the group
 * fades and the UI callback runs at 1.5 s. Items are pooled, so a repeated ShowTarget takes back
 * what it showed before and reuses it.
 */
#include "levelplay/pre_game_ani.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/event_manager.h"
#include "levelplay/level_theme.h"
#include "levelplay/target_manager.h"

namespace {
constexpr float kStartDelay = 0.1f;
constexpr float kRevealSeconds = 0.4f;
constexpr float kCardAt = 0.7f;
constexpr float kFlyAt = 0.9f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kUiAt = 1.5f;
}  // namespace

void PreGameAni::Init() {
  m_TargetItemPool.clear();
  m_ShowList.clear();
  GetNode().SetActive(false);
}

void PreGameAni::ShowTarget(bool hard, const std::vector<std::shared_ptr<TargetData>>& goals,
                            std::function<void()> onCompleteCard, std::function<void()> onCompleteUI) {
  m_IsDifficultyLevel = hard;
  GetNode().SetActive(true);
  // An earlier run ended with the group faded to 0.
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.f);
  // The streamer has its full size from the start; only the mask is animated, from width 0 to
  // 1080.
  if (m_Streamer) m_Streamer->SetSize(m_StreamerEndSize);
  if (m_StreamerMask) m_StreamerMask->SetSize(m_StartSize);
  for (Ref<TargetItem>& item : m_ShowList) {
    if (!item) continue;
    item->GetNode().SetActive(false);
    m_TargetItemPool.push_back(item);
  }
  m_ShowList.clear();
  auto take = [this]() -> TargetItem* {
    while (!m_TargetItemPool.empty()) {
      Ref<TargetItem> item = m_TargetItemPool.front();
      m_TargetItemPool.erase(m_TargetItemPool.begin());
      if (item) return item.TryGet();
    }
    // With the pool used up a new item is built; without a builder or a parent the result is null
    // and no item is shown.
    return m_TargetItem && m_TargetParent ? &m_TargetItem(*m_TargetParent) : nullptr;
  };
  for (const auto& goal : goals) {
    int items = goal->m_SpecialType == SpecialType::NormalValue ? static_cast<int>(goal->normal.size()) : 1;
    for (int i = 0; i < items; ++i) {
      TargetItem* item = take();
      if (!item) break;
      item->GetNode().SetActive(true);
      item->Show(goal, i);
      m_ShowList.emplace_back(*item);
    }
  }
  EventManager::Instance().TriggerEvent(events::UpdateThemeItem, hard);
  ShowLevelTheme(GetNode(), hard);
  // The streamer's timeline is a tween, not a delayed call of this component: the pause dialog
  // hides the streamer, and hiding it must not cancel the start of play that it hands on.
  auto seq = tween::NewSequence();
  seq.Delay(kStartDelay);
  if (m_StreamerMask)
    seq.Append(tween::Size(*m_StreamerMask, m_StreamerMaskEndSize, kRevealSeconds).Ease(Ease::Linear));
  // The reveal takes 0.4 s and this gap 0.5 s, so the fade starts at 0.9 s, along with the flight,
  // and is over at 1.2 s.
  seq.AppendInterval(kFlyAt - kRevealSeconds);
  seq.InsertCallback(kCardAt, *this, [onCompleteCard] {
    if (onCompleteCard) onCompleteCard();
  });
  seq.InsertCallback(kFlyAt, *this, [this] { FlyItems(); });
  if (m_CanvasGroup) seq.Append(tween::Fade(*m_CanvasGroup, 0.f, kFadeSeconds));
  seq.InsertCallback(kUiAt, *this, [this, onCompleteUI] {
    GetNode().SetActive(false);
    if (onCompleteUI) onCompleteUI();
  });
}

// The goal bar pairs these points with its own items by index, so both sides must walk the goals
// in the same order.
void PreGameAni::FlyItems() {
  std::vector<glm::vec3> points;
  for (Ref<TargetItem>& item : m_ShowList) {
    if (!item) continue;
    points.push_back(item->GetNode().WorldPosition());
    item->GetNode().SetActive(false);
  }
  EventManager::Instance().TriggerEvent(events::TargetFlyAni, points);
}
