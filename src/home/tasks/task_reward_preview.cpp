/*
 * Fills a bubble with reward icons and scales it in and out. Build leaves the bubble hidden, Init
 * stocks a pool of icons and hands the rewards to UpdateUI, and the two animation methods then
 * switch the bubble by m_IsShow. Icons are hidden and reused, not destroyed.
 */
#include "home/tasks/task_reward_preview.h"

#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/kit/stack.h"

namespace {
constexpr float kShowSeconds = 0.3f;
constexpr glm::vec2 kBubbleSize{360.f, 190.f};
constexpr float kIconScale = 0.6f;
constexpr int kPrewarm = 3;
}  // namespace

TaskRewardPreview& TaskRewardPreview::Build(Node& parent, glm::vec2 at) {
  BuildScope scope;
  Node& holder = kit::Place(parent, "TaskRewardPreview", at.x, at.y, {0, 0});
  auto& preview = holder.Add<TaskRewardPreview>();
  Node& bubble = kit::Inset(holder, "ShowRect", {.size = kBubbleSize});
  bubble.SetActive(false);
  preview.m_ShowRect = Ref<Node>(bubble);
  preview.m_RewardParent = Ref<Node>(kit::Row(bubble, "Rewards", {.spacing = 4}));
  return preview;
}

RewardItem& TaskRewardPreview::Take() {
  // The item's own active flag is tested because the bubble around it may be hidden. Five rewards
  // on a pool of three make two more items.
  for (const Ref<RewardItem>& item : m_Pool)
    if (item && !item->GetNode().ActiveSelf()) return *item;
  return Make();
}

RewardItem& TaskRewardPreview::Make() {
  BuildScope scope;
  RewardItem& item = RewardItem::Build(*m_RewardParent, "Reward");
  item.GetNode().localScale = glm::vec3(kIconScale);
  m_Pool.emplace_back(item);
  return item;
}

void TaskRewardPreview::Init(const std::vector<RewardData>& rewards) {
  while (static_cast<int>(m_Pool.size()) < kPrewarm) Make().GetNode().SetActive(false);
  m_List.clear();
  m_IsShow = false;
  UpdateUI(rewards);
}

void TaskRewardPreview::UpdateUI(const std::vector<RewardData>& rewards) {
  for (const Ref<RewardItem>& item : m_List)
    if (item) item->GetNode().SetActive(false);
  m_List.clear();
  for (const RewardData& reward : rewards) {
    RewardItem& item = Take();
    // Activated at once, or the next Take would return this same item. Moving it last keeps the
    // row in reward order, whichever pooled item came up.
    item.GetNode().SetActive(true);
    item.GetNode().SetAsLastSibling();
    item.Refresh(reward, false);
    m_List.emplace_back(item);
  }
  if (auto* row = m_RewardParent->Get<kit::Stack>()) row->Arrange();
}

void TaskRewardPreview::PlayShowAni() {
  if (m_IsShow) return;
  m_IsShow = true;
  // A hide still running would pull the scale back to 0 and then switch the bubble off under this
  // show.
  tween::Kill(*m_ShowRect);
  m_ShowRect->SetActive(true);
  tween::Scale(*m_ShowRect, 1.f, kShowSeconds).From(0.f).Ease(Ease::OutBack);
}

void TaskRewardPreview::PlayHideAni() {
  if (!m_IsShow) return;
  // Cleared before the tween ends, so a show asked for during the shrink is accepted.
  m_IsShow = false;
  tween::Kill(*m_ShowRect);
  m_ShowRect->SetActive(true);
  tween::Scale(*m_ShowRect, 0.f, kShowSeconds).From(1.f).Ease(Ease::InBack).OnComplete(*this, [this] {
    m_ShowRect->SetActive(false);
  });
}
