/*
 * Plays the reward show for a bought product and then closes by itself. OnInit looks the product
 * up, and once the screen is shown ShowAnimator adds up the coins and builds cells for the other
 * rewards. What it finds picks the course: coins alone, the full Ani routine, or a short wait. All
 * three end in CloseAc, which also moves the pop-up queue on.
 */
#include "home/panel_purchase_get_reward.h"

#include <any>

#include "engine/anim/tween.h"
#include "framework/core/event_manager.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_get_reward.h"

namespace {
constexpr float kEmptyClose = 0.1f;
constexpr float kCoinClose = 1.f;
constexpr float kAfterCoins = 1.2f;
constexpr float kPopSeconds = 0.24f;
constexpr float kGap = 0.2f;
constexpr float kFlySeconds = 0.5f;
}  // namespace

glm::vec2 PanelPurchaseGetReward::GetCoordinates(int index) { return reward_grid::Cell(index); }

void PanelPurchaseGetReward::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  const auto* given = dynamic_cast<const PanelPurchaseGetRewardData*>(data);
  if (given) iapData = DataManager::FindByProductId(given->IapID);
}

void PanelPurchaseGetReward::OnShowComplete() {
  UIBase::OnShowComplete();
  ShowAnimator();
}

void PanelPurchaseGetReward::ShowAnimator() {
  hasCoinNum = 0;
  reward_grid::Clear(rewardItems);
  if (iapData) {
    // The two lists are read in parallel and the shorter one ends the loop, so a surplus entry in
    // either is ignored.
    for (size_t i = 0; i < iapData->itemID.size() && i < iapData->itemNum.size(); ++i) {
      RewardData row{iapData->itemID[i], iapData->itemNum[i]};
      if (row.TypeId == static_cast<int>(PropType::Diamond)) {
        // Coins get no cell: 500 coins and one prop give a hasCoinNum of 500 and a single cell.
        hasCoinNum += row.Num;
        continue;
      }
      if (!row.IsPropReward() && row.TypeId != static_cast<int>(PropType::LifePowerUnConsumeTime)) continue;
      RewardItem& item = RewardItem::Build(*Grid, "RewardItem" + std::to_string(rewardItems.size()));
      item.Refresh(row, true);
      // The steps are the screen's units, whatever size the grid draws at.
      glm::vec2 at = GetCoordinates(static_cast<int>(rewardItems.size())) / Grid->localScale.x;
      // With Grid scaled to 0.7, a step of 100 is stored as about 143 and drawn as 100 again.
      item.GetNode().SetAnchoredPosition(at);
      // Keeps the cell unseen until Ani grows it to full size.
      item.GetNode().localScale = glm::vec3(0.f);
      rewardItems.emplace_back(item);
    }
  }
  if (hasCoinNum > 0 && rewardItems.empty()) return PlayCoinAni(true);
  if (hasCoinNum > 0) {
    StartRoutine(Ani());
    return;
  }
  Component::Invoke(kEmptyClose, [this] { CloseAc(); });
}

Routine PanelPurchaseGetReward::Ani() {
  PlayCoinAni(false);
  co_await Seconds(kAfterCoins);
  for (Ref<RewardItem>& item : rewardItems) {
    // Each pop takes 0.24 s but the next starts after 0.2 s, so neighbours overlap slightly.
    if (item) tween::Scale(*item, 1.f, kPopSeconds).Ease(Ease::OutBack);
    co_await Seconds(kGap);
  }
  co_await Seconds(kGap);
  // The last cell leaves first. Three cells take off at 0, 0.2 and 0.4 s; no gap follows the
  // third, just its full flight of 0.5 s.
  for (auto it = rewardItems.rbegin(); it != rewardItems.rend(); ++it) {
    if (!*it) continue;
    RewardItem& item = **it;
    // Copied so that the landing callback does not need the item any more.
    bool prop = item.isProp;
    Node& target = prop ? *GameBtnPos : *HeartPos;
    reward_grid::Fly(*this, item, target.WorldPosition(), kFlySeconds, [prop] {
      EventManager::Instance().TriggerEvent(prop ? events::PlayGameBtnAni : events::PlayLifeAni);
    });
    if (std::next(it) != rewardItems.rend()) co_await Seconds(kGap);
  }
  co_await Seconds(kFlySeconds);
  CloseAc();
}

void PanelPurchaseGetReward::PlayCoinAni(bool needClose) {
  SendCoins(hasCoinNum, glm::vec3(0.f));
  // Ani passes false and closes the screen itself; a close after 1 s would come before its first
  // cell pops in at 1.2 s.
  if (needClose) Component::Invoke(kCoinClose, [this] { CloseAc(); });
}

void PanelPurchaseGetReward::CloseAc() {
  reward_grid::ContinueQueue();
  CloseSelf();
}
