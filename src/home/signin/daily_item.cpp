/*
 * Fills one calendar card from its table row and matches its look to the stored sign-in count.
 * InitUI stores the row and the callbacks, then rebuilds the rewards and refreshes card and box. A
 * tap claims the day through DailyRewardManager, grants the row and then tells the callback; the
 * tap handler leaves the refresh to whoever calls UpdateItemUI and UpdateBoxUI.
 */
#include "home/signin/daily_item.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/util_numbers.h"
#include "framework/ui/kit/kit.h"
#include "home/prop_icon.h"
#include "home/signin/daily_reward_manager.h"
#include "home/signin/gift_box.h"

namespace {
constexpr float kRewardIconSize = 64.f;
constexpr float kRewardIconSizeWide = 110.f;
constexpr float kWaitingSpeed = 0.7f;
}  // namespace

void DailyItem::InitUI(const DailyConfig& config, std::function<void(const DailyConfig&)> showReward,
                       std::function<void(bool)> showCloseBtn) {
  // The listener is added once, so that calling InitUI again with another row does not stack a
  // second click handler.
  if (!m_Wired) {
    m_Wired = true;
    m_Btn->AddListener([this] { OnClickBtn(); });
  }
  m_DailyConfig = config;
  m_ShowRewardAction = std::move(showReward);
  m_ShowCloseBtnAction = std::move(showCloseBtn);
  m_Title->SetText(fmt::format("Day {0}", config.m_Id + 1));
  ShowRewards();
  UpdateItemUI();
  UpdateBoxUI();
}

void DailyItem::ShowRewards() {
  for (const auto& child : m_Rewards->Children()) {
    child->SetActive(false);
    child->Destroy();
  }
  float size = m_Wide ? kRewardIconSizeWide : kRewardIconSize;
  for (const DailyConfig::DailyRewardInfo& info : m_DailyConfig.m_RewardList) {
    Node& cell = kit::Place(*m_Rewards, "Reward", 0, 0, {size, size + 40.f});
    kit::Icon(cell, PropIconKey(static_cast<int>(info.m_PropType), false), {.size = size, .y = 20.f});
    kit::Label(cell, fmt::format("x{0}", Dorvane::Util::GroupDigits(info.m_Count)),
               {.size = m_Wide ? 40.f : 32.f, .y = -size / 2 - 4.f, .box = {size + 60, 44}});
  }
}

void DailyItem::UpdateItemUI() {
  DailyRewardManager& daily = DailyRewardManager::Instance();
  int count = DailyRewardManager::DailySignInDays();
  // Ids and the claimed count both start at zero. With 3 days claimed, ids 0 to 2 are claimed, id
  // 3 is today's while unsigned, and later ids stay idle.
  bool today = m_DailyConfig.m_Id == count && !daily.IsTodaySigned();
  bool claimed = m_DailyConfig.m_Id < count;
  m_Title->SetColor(today ? m_CurTextColor : m_NoneTextColor);
  // Today's white title has a dark edge, so that it reads on the gold card.
  if (today)
    m_Title->SetOutline(kit::look::kGoldEdge, kit::look::kTextOutline);
  else
    m_Title->SetOutline(glm::vec4(0.f), 0.f);
  m_Btn->GetButton().SetInteractable(today);
  m_Btn->SetEnable(today);
  m_ClaimedObj->SetActive(claimed);
  kit::CardStyle idle = m_Wide ? kit::CardStyle::Violet : kit::CardStyle::Blue;
  kit::SetCardStyle(GetNode(), today ? kit::CardStyle::Gold : claimed ? kit::CardStyle::Done : idle);
}

void DailyItem::UpdateBoxUI() {
  int count = DailyRewardManager::DailySignInDays();
  int id = m_DailyConfig.m_Id;
  bool claimed = id < count;
  gift_box::SetGrey(*m_BoxSkeletonAni, claimed);
  // Undoes the slower speed that an earlier waiting state may have left on the player.
  m_BoxSkeletonAni->SetSpeed(1.f);
  if (claimed) {
    m_BoxSkeletonAni->Play(gift_box::kClaimedLoop);
  } else if (id != count || DailyRewardManager::Instance().IsTodaySigned()) {
    m_BoxSkeletonAni->Play(gift_box::kStatic);
  } else {
    m_BoxSkeletonAni->SetSpeed(kWaitingSpeed);
    m_BoxSkeletonAni->Play(gift_box::kWaiting);
  }
}

void DailyItem::DoBoxFade(float alpha, float seconds) {
  // The group sits on the box's root and so fades all its parts together.
  if (auto* group = m_BoxSkeletonAni->GetNode().Get<CanvasGroup>()) tween::Fade(*group, alpha, seconds);
}

void DailyItem::OnClickBtn() {
  DailyRewardManager& daily = DailyRewardManager::Instance();
  // SignIn advances the stored count before DoReward reports it. An empty result means the day was
  // not open, so nothing is granted and no callback runs.
  std::optional<DailyConfig> row = daily.SignIn();
  if (!row) return;
  daily.DoReward(*row, false);
  if (m_ShowRewardAction) m_ShowRewardAction(*row);
}
