/*
 * Shows granted rewards and flies them to their places on screen. PanelGetReward and the chest
 * version share one path: items appear, AfterShow waits for a tap or makes one itself, then
 * HideAnimator sends the items off and closes. The ordered panel takes no tap: it sums the coins,
 * shows the other rows one after another, flies them off and lets the pop-up queue go on. The
 * coins' flight is left to SendCoins.
 */
#include "home/panel_get_reward.h"

#include <any>

#include "engine/anim/tween.h"
#include "framework/core/event_manager.h"
#include "framework/data/status_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/coin_fly_data.h"
#include "home/panel_reward_fly.h"

namespace {
constexpr float kStartScale = 0.7f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kBgWithStart = 0.92f;
constexpr float kBgWithout = 0.7f;
constexpr float kBgSeconds = 0.3f;
constexpr float kPromptSeconds = 0.5f;
constexpr float kAutoTap = 0.5f;
constexpr float kTextFade = 0.3f;
constexpr float kCoinShrink = 0.3f;
constexpr float kPairOffset = 0.8f;  // world units either side
constexpr float kStackOffset = 1.f;
// Compared with a squared length, so a start within 0.00001 units of the origin counts as none.
constexpr float kNoStart = 1e-10f;
constexpr float kBoxPause = 0.15f;
constexpr float kBoxDrop = 0.35f;
constexpr float kBoxRise = 0.5f;
constexpr glm::vec2 kBoxRest{0.f, -275.f};
constexpr glm::vec2 kBoxOut{0.f, 230.f};
constexpr float kOrderPop = 0.24f;
constexpr float kOrderGap = 0.2f;
constexpr float kOrderTail = 0.7f;
constexpr float kOrderAfterCoins = 1.2f;
constexpr float kOrderCoinClose = 1.f;
constexpr float kOrderEmptyClose = 0.1f;
constexpr float kCellStep = 100.f;
constexpr int kLevelStarCode = 2002;

// Coins are the rows typed PropType::Diamond; the two words mean one currency here.
bool IsCoins(const RewardData& r) { return r.TypeId == static_cast<int>(PropType::Diamond); }
}  // namespace

// On the home screen an event starts the flight; elsewhere a panel of its own does. The event's
// listeners must unpack an int and then a glm::vec3, in that order.
void SendCoins(int count, glm::vec3 worldStart) {
  if (StatusManager::GameStatus == GameStatus::Home)
    EventManager::Instance().TriggerEvent(events::CollectDiamondAni,
                                          std::vector<std::any>{count, worldStart});
  else
    UIManager::Instance().ShowUI<PanelRewardFly>(CoinFlyData(count, worldStart));
}

namespace reward_grid {

// Repeats a pattern of three, one in the middle and then a pair 100 higher: k = 0, 1, 2 give (0,
// 0), (-100, 100), (100, 100), and k = 3 starts again at (0, 200).
glm::vec2 Cell(int k) {
  int q = k / 3, r = k % 3;
  float y = 2.f * kCellStep * static_cast<float>(q);
  if (r == 0) return {0.f, y};
  return {r == 1 ? -kCellStep : kCellStep, y + kCellStep};
}

void Clear(std::vector<Ref<RewardItem>>& items) {
  for (Ref<RewardItem>& item : items)
    if (item) item->GetNode().Destroy();
  items.clear();
}

// The hop and the shrinking take equally long, so the item has vanished when `landed` runs.
void Fly(Component& owner, RewardItem& item, glm::vec3 to, float seconds, std::function<void()> landed) {
  tween::Jump(item, to, 1.f, 1, seconds, tween::Space::World)
      .Ease(Ease::OutQuad)
      .OnComplete(owner, std::move(landed));
  tween::Scale(item, 0.f, seconds);
}

void ContinueQueue() {
  AutoPopUIManager& queue = AutoPopUIManager::Instance();
  if (!queue.IsNeedCheckPurchaseFinish) return;
  // Cleared before the check, so that a flag raised during the check is not wiped.
  queue.IsNeedCheckPurchaseFinish = false;
  queue.CheckAutoPop();
}

}  // namespace reward_grid

// --- PanelGetReward ---

void PanelGetReward::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  reward_grid::Clear(rewardItems);
  const auto* given = dynamic_cast<const PanelGetRewardData*>(data);
  isHaveInitData = given != nullptr;
  if (given) {
    // The panel keeps its own copy, because the rows and callbacks are needed long after this
    // call.
    rewardData = std::make_unique<PanelGetRewardData>(*given);
    // One item per row in the same order: HideAnimator pairs rewardItems[i] with Rewards[i].
    for (const RewardData& row : given->Rewards) {
      RewardItem& item = RewardItem::Build(*RewardParent, "RewardItem" + std::to_string(rewardItems.size()));
      item.Refresh(row, true);
      rewardItems.emplace_back(item);
    }
  }
  ShowAnimator();
  // OnInit can run again on the same panel; a second listener would make one tap count twice.
  if (!m_Wired) {
    m_Wired = true;
    BgBtn->AddListener([this] { BgBtnClick(); });
  }
}

// With a start point the items hop from it to their places; without one they grow where they
// stand. A pair sits side by side in the first case and one above the other in the second.
void PanelGetReward::ShowAnimator() {
  glm::vec2 start = rewardData ? rewardData->StartPosition : glm::vec2(0.f);
  bool hasStart = glm::dot(start, start) >= kNoStart;
  auto seq = tween::NewSequence();
  auto place = [&](RewardItem& item, glm::vec3 to) {
    Node& node = item.GetNode();
    if (hasStart) {
      node.SetWorldPosition({start.x, start.y, 0.f});
      node.localScale = glm::vec3(kStartScale);
      seq.Join(tween::Jump(node, to, -1.f, 1, kJumpSeconds, tween::Space::World).Ease(Ease::OutQuad));
    } else {
      node.SetWorldPosition(to);
      node.localScale = glm::vec3(0.f);
    }
    seq.Join(tween::Scale(node, RewardDefaultScale, kGrowSeconds).Ease(Ease::OutBack));
  };
  size_t n = rewardItems.size();
  if (n == 1 && rewardItems[0]) place(*rewardItems[0], glm::vec3(0.f));
  if (n == 2 && rewardItems[0] && rewardItems[1]) {
    place(*rewardItems[0], hasStart ? glm::vec3(-kPairOffset, 0.f, 0.f) : glm::vec3(0.f, kStackOffset, 0.f));
    place(*rewardItems[1], hasStart ? glm::vec3(kPairOffset, 0.f, 0.f) : glm::vec3(0.f, -kStackOffset, 0.f));
  }
  seq.Join(tween::Fade(*BgImg, hasStart ? kBgWithStart : kBgWithout, kBgSeconds));
  // Runs when the longest joined tween ends: after 0.5 seconds with a start's hop, 0.3 without.
  seq.AppendCallback(*this, [this] { AfterShow(); });
}

void PanelGetReward::AfterShow() {
  if (rewardData && !rewardData->NeedClick) {
    Component::Invoke(kAutoTap, [this] { BgBtnClick(); });
    return;
  }
  // The button comes on once the prompt has faded in, so the player sees the prompt before a tap
  // can count.
  tween::Fade(*UIGroup, 1.f, kPromptSeconds).OnComplete(*this, [this] { BgBtn->GetNode().SetActive(true); });
}

void PanelGetReward::BgBtnClick() {
  // Switched off first, so a second tap cannot send the items off again.
  BgBtn->GetNode().SetActive(false);
  tween::Fade(*UIGroup, 0.f, 0.01f);
  tween::Fade(*BgImg, 0.f, 0.2f);
  OnTapped();
  // This callback runs before the items fly; CloseCallBack waits until they have gone.
  if (isHaveInitData && rewardData->ClickCallBack) rewardData->ClickCallBack();
  HideAnimator();
}

void PanelGetReward::HideAnimator() {
  bool onlyCoins = true;
  glm::vec2 end = rewardData ? rewardData->EndPosition : glm::vec2(0.f);
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    if (!rewardItems[i]) continue;
    RewardItem& item = *rewardItems[i];
    item.DOFadeTxt(kTextFade);
    // Items are made only from given data, so rewardData is set whenever this loop has an item.
    const RewardData& row = rewardData->Rewards[i];
    if (IsCoins(row)) {
      SendCoins(row.Num, item.GetNode().WorldPosition());
      tween::Scale(item, 0.f, kCoinShrink).Ease(Ease::OutQuad);
      continue;
    }
    onlyCoins = false;
    bool prop = row.IsPropReward();
    // Props go to the play button and make it react on landing; other rows go to the given end
    // point with no event.
    glm::vec3 to = prop ? btnPos->WorldPosition() : glm::vec3(end.x, end.y, 0.f);
    reward_grid::Fly(*this, item, to, kJumpSeconds, [prop] {
      if (prop) EventManager::Instance().TriggerEvent(events::PlayGameBtnAni);
    });
  }
  // Waits for the slowest tween: 0.3 seconds if all were coins or there was nothing to show, 0.5
  // once any item flies.
  Component::Invoke(onlyCoins ? kCoinShrink : kJumpSeconds, [this] {
    if (isHaveInitData && rewardData->CloseCallBack) rewardData->CloseCallBack();
    CloseSelf();
  });
}

// --- PanelGetRewardBox ---

void PanelGetRewardBox::ShowAnimator() {
  glm::vec2 start = rewardData ? rewardData->StartPosition : glm::vec2(0.f);
  // The chest starts at the start point, (0, 0) included.
  glm::vec3 world = BoxRect->WorldPosition();
  BoxRect->SetWorldPosition({start.x, start.y, world.z});
  BoxRect->SetActive(true);
  BoxImg->SetSprite("icons/chest");
  // The first reward waits, scaled to nothing, at the chest's resting place.
  if (!rewardItems.empty() && rewardItems[0]) {
    rewardItems[0]->GetNode().SetAnchoredPosition(kBoxRest);
    rewardItems[0]->GetNode().localScale = glm::vec3(0.f);
  }
  // The chest lands and opens at 0.5 seconds, the reward rises at 1.0 and AfterShow follows at
  // 1.5.
  auto seq = tween::NewSequence();
  seq.AppendInterval(kBoxPause);
  seq.Append(tween::Jump(*BoxRect, {kBoxRest.x, kBoxRest.y, BoxRect->localPosition.z}, 1.f, 1, kBoxDrop));
  seq.Join(tween::Fade(*BgImg, kBgWithout, kBoxDrop));
  seq.AppendCallback(*this, [this] {
    // The chest's "Play": it opens as the reward rises.
    BoxImg->SetSprite("icons/chest_open");
    Component::Invoke(kBoxRise, [this] {
      // With no item to raise, the panel still moves on to its prompt, so it can be closed.
      if (rewardItems.empty() || !rewardItems[0]) return AfterShow();
      Node& first = rewardItems[0]->GetNode();
      tween::Jump(first, {kBoxOut.x, kBoxOut.y, first.localPosition.z}, 1.f, 1, kJumpSeconds)
          .Ease(Ease::OutQuad);
      tween::Scale(first, RewardDefaultScale, kGrowSeconds).Ease(Ease::OutBack);
      Component::Invoke(kJumpSeconds, [this] { AfterShow(); });
    });
  });
}

void PanelGetRewardBox::OnTapped() { BoxRect->SetActive(false); }

// --- PanelGetRewardOrder ---

void PanelGetRewardOrder::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  const auto* given = dynamic_cast<const PanelGetRewardOrderData*>(data);
  // Missing data or data of another type gives an empty list, which ShowAnimator answers by
  // closing.
  RewardDatas = given ? given->RewardDatas : std::vector<RewardData>{};
  EndPos = given ? given->EndPos : glm::vec3(0.f);
}

void PanelGetRewardOrder::OnShowComplete() {
  UIBase::OnShowComplete();
  ShowAnimator();
}

void PanelGetRewardOrder::ShowAnimator() {
  hasCoinNum = 0;
  reward_grid::Clear(rewardItems);
  for (const RewardData& row : RewardDatas) {
    if (IsCoins(row)) {
      // Coin rows join in one flight: rows of 50 and 30 send 80.
      hasCoinNum += row.Num;
      continue;
    }
    bool star = row.TypeId == kLevelStarCode;
    if (!row.IsPropReward() && row.TypeId != static_cast<int>(PropType::LifePowerUnConsumeTime) && !star)
      continue;
    // Counted from the items made, not the rows, so coins and skipped rows leave no hole in the
    // pattern.
    int k = static_cast<int>(rewardItems.size());
    RewardItem& item = RewardItem::Build(*RewardParent, "RewardItem" + std::to_string(k));
    item.Refresh(row, true);
    if (star) item.DOFadeTxt(0.01f);
    item.GetNode().SetAnchoredPosition(reward_grid::Cell(k));
    item.GetNode().localScale = glm::vec3(0.f);
    rewardItems.emplace_back(item);
  }
  // Coins alone need no routine: PlayCoinAni closes the panel itself.
  if (hasCoinNum > 0 && rewardItems.empty()) return PlayCoinAni(true);
  if (hasCoinNum > 0) {
    StartRoutine(Ani());
    return;
  }
  if (!rewardItems.empty()) {
    StartRoutine(PropAni());
    return;
  }
  Component::Invoke(kOrderEmptyClose, [this] { CloseAc(); });
}

Routine PanelGetRewardOrder::Ani() {
  // Told not to close: its close would come after 1 second, before the items appear at 1.2.
  PlayCoinAni(false);
  co_await Seconds(kOrderAfterCoins);
  co_await PropAni();
}

// Items pop up first to last and leave last to first. Three items pop at 0, 0.2 and 0.4 seconds,
// leave at 0.6, 0.8 and 1.0, and the panel closes at 1.7.
Routine PanelGetRewardOrder::PropAni() {
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    if (rewardItems[i]) tween::Scale(*rewardItems[i], 1.f, kOrderPop).Ease(Ease::OutBack);
    if (i + 1 < rewardItems.size()) co_await Seconds(kOrderGap);
  }
  co_await Seconds(kOrderGap);
  for (auto it = rewardItems.rbegin(); it != rewardItems.rend(); ++it) {
    if (!*it) continue;
    RewardItem& item = **it;
    std::string_view arrival = item.isProp    ? events::PlayGameBtnAni
                               : item.isheart ? events::PlayLifeAni
                                              : events::PlayHomeLevelStarAni;
    glm::vec3 to = item.isProp    ? GameBtnPos->WorldPosition()
                   : item.isheart ? HeartPos->WorldPosition()
                                  : EndPos;
    reward_grid::Fly(*this, item, to, kJumpSeconds,
                     [arrival] { EventManager::Instance().TriggerEvent(arrival); });
    if (std::next(it) != rewardItems.rend()) co_await Seconds(kOrderGap);
  }
  // Longer than the 0.5-second flight, so the last landing sends its event before the panel
  // closes.
  co_await Seconds(kOrderTail);
  CloseAc();
}

void PanelGetRewardOrder::PlayCoinAni(bool close) {
  SendCoins(hasCoinNum, glm::vec3(0.f));
  if (close) Component::Invoke(kOrderCoinClose, [this] { CloseAc(); });
}

// Coins alone, shown items and an empty list all end here, so the waiting queue is resumed in each
// case.
void PanelGetRewardOrder::CloseAc() {
  reward_grid::ContinueQueue();
  CloseSelf();
}
