/*
 * Shows a milestone's rewards in a bubble that pops open at a given world position. ShowUI decides
 * between opening, moving and closing by comparing the milestone id with m_Config; UpdateUI then
 * refills the row from a pool of reward icons. Init creates that pool, so it must run before the
 * first ShowUI. The icons can also announce their own collection through the event bus.
 */
#include "home/dormant/quest_reward_preview.h"

#include <string>

#include "engine/scene/build_scope.h"
#include "framework/core/event_manager.h"
#include "framework/media/assets_manager.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr int kPoolSize = 3;
constexpr float kPopSeconds = 0.3f;
constexpr glm::vec2 kBubbleSize{420.f, 200.f};
}  // namespace

QuestRewardItem& QuestRewardItem::Build(Node& parent) {
  BuildScope scope;
  Node& node = kit::Place(parent, "QuestRewardItem", 0, 0, {120, 160});
  auto& item = node.Add<QuestRewardItem>();
  item.m_RewardImage = kit::Icon(node, "icons/coin", {.size = 100, .y = 20});
  item.m_RewardText = kit::Label(node, "", {.size = 36, .y = -55, .box = {160, 0}});
  return item;
}

void QuestRewardItem::ShowUI(QuestReward reward, bool big) {
  m_QuestReward = reward;
  m_RewardImage->SetSprite(AssetsManager::Instance().GetPropSprite(reward.GetPropType(), big));
  // Has to follow SetSprite, as the native size comes from the sprite now shown.
  m_RewardImage->SetNativeSize();
  // Three pieces read "x3" on a small icon and "x 3" on a big one.
  m_RewardText->SetText(std::string("x") + (big ? " " : "") + std::to_string(reward.m_Num));
}

// The payload is positional: amount then world position, with the prop type in front for prop
// events. Listeners must read it in that order. Pieces fall to the default and announce nothing.
void QuestRewardItem::PlayCollectAni() {
  glm::vec3 at = GetNode().WorldPosition();
  auto& bus = EventManager::Instance();
  switch (m_QuestReward.m_Type) {
    case QuestRewardType::Diamond:
      return bus.TriggerEvent(events::CollectDiamondAni, std::vector<std::any>{m_QuestReward.m_Num, at});
    case QuestRewardType::Bomb:
      return bus.TriggerEvent(events::CollectPropAni,
                              std::vector<std::any>{PropType::BombCard, m_QuestReward.m_Num, at});
    case QuestRewardType::Lightning:
      return bus.TriggerEvent(events::CollectPropAni,
                              std::vector<std::any>{PropType::LightningCard, m_QuestReward.m_Num, at});
    case QuestRewardType::Score:
      return bus.TriggerEvent(events::CollectScoreAni, std::vector<std::any>{m_QuestReward.m_Num, at});
    default:
      return;
  }
}

QuestRewardPreview& QuestRewardPreview::Build(Node& parent) {
  BuildScope scope;
  Node& node = kit::Place(parent, "QuestRewardPreview", 0, 0, kBubbleSize);
  auto& preview = node.Add<QuestRewardPreview>();
  Node& bubble = kit::Place(node, "ShowRect", 0, 0, kBubbleSize);
  kit::Inset(bubble, "Face", {.size = kBubbleSize});
  preview.m_ShowRect = bubble;
  preview.m_RewardParent = kit::Row(bubble, "Rewards", {.spacing = 20});
  // Only the inner bubble is hidden; the component's own node stays active.
  bubble.SetActive(false);
  return preview;
}

void QuestRewardPreview::Init() {
  m_RewardPool = std::make_unique<ObjectPool<QuestRewardItem>>(
      *m_RewardParent, [](Node& parent) -> QuestRewardItem& { return QuestRewardItem::Build(parent); },
      kPoolSize);
  m_List.clear();
  m_Config.reset();
  m_IsShow = false;
}

// Asking for the milestone already on show closes the bubble. With id 3 open, ShowUI for 3 hides
// it, while ShowUI for 4 moves it, swaps the icons and pops it again.
void QuestRewardPreview::ShowUI(const QuestRewardConfig& config, glm::vec3 world) {
  if (m_IsShow && m_Config == config.m_ID) return PlayHideAni();
  m_ShowRect->SetWorldPosition(world);
  if (m_Config != config.m_ID) {
    m_Config = config.m_ID;
    UpdateUI(config);
  }
  PlayShowAni();
}

void QuestRewardPreview::UpdateUI(const QuestRewardConfig& config) {
  // Old icons go back before new ones are taken, so the pool can hand the same ones out again.
  for (auto& item : m_List) m_RewardPool->RecycleObject(item.TryGet());
  m_List.clear();
  for (const QuestReward& reward : config.m_RewardList) {
    QuestRewardItem& item = m_RewardPool->UseObject(m_RewardParent.TryGet());
    item.ShowUI(reward, false);
    // A reused icon keeps its old place among its siblings; moving each one last restores the
    // order of m_RewardList.
    item.GetNode().SetAsLastSibling();
    m_List.emplace_back(item);
  }
}

void QuestRewardPreview::PlayShowAni() {
  m_IsShow = true;
  // Stops a hide that is still shrinking, whose completion would switch the reopened bubble off.
  tween::Kill(*m_ShowRect);
  m_ShowRect->SetActive(true);
  tween::Scale(m_ShowRect, 1.f, kPopSeconds).From(0.f).Ease(Ease::OutBack);
}

void QuestRewardPreview::PlayHideAni() {
  if (!m_IsShow) return;
  // The state is cleared when the shrink starts, not when it ends, so a ShowUI during those 0.3
  // seconds counts as a new opening and refills the row.
  m_Config.reset();
  m_IsShow = false;
  tween::Kill(*m_ShowRect);
  m_ShowRect->SetActive(true);
  tween::Scale(m_ShowRect, 0.f, kPopSeconds).From(1.f).Ease(Ease::InBack).OnComplete(*this, [this] {
    m_ShowRect->SetActive(false);
  });
}
