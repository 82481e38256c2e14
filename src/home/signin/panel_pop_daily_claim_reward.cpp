/*
 * Runs one claim as a chain of timelines. OnInit copies the day's row and builds one icon per
 * reward, shrunk to nothing at the box; OnShowComplete opens the box and spreads the icons to
 * their places, and only then do the two buttons appear. The plain button goes straight to
 * PlayClaimAni; the video button pays the second grant, counts the numbers up through
 * ChangeItemCount and ends in the same PlayClaimAni, which closes the dialog. The home pop-up
 * queue is asked for its next entry when the dialog is destroyed.
 */
#include "home/signin/panel_pop_daily_claim_reward.h"

#include <fmt/format.h>

#include "engine/ui/canvas_group.h"
#include "framework/core/event_manager.h"
#include "framework/core/util_numbers.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/ui_manager.h"
#include "home/prop_icon.h"
#include "home/reward_video.h"
#include "home/signin/daily_reward_manager.h"
#include "home/signin/gift_box.h"

namespace {
constexpr glm::vec2 kHolderSize{200.f, 240.f};
// Seconds from the start of the opening: icon i leaves at 0.6 + 0.05 * i and lands 0.3 later, so
// three rewards land at 0.9, 0.95 and 1.0.
constexpr float kSpreadStart = 0.6f;
constexpr float kSpreadGap = 0.05f;
constexpr float kSpreadSeconds = 0.3f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kCoinShrinkSeconds = 0.3f;
constexpr float kPropFlySeconds = 0.5f;
constexpr float kPropFlyScale = 0.2f;
constexpr float kPropGap = 0.08f;
constexpr float kCountAt = 0.5f;
constexpr float kCountSeconds = 0.4f;
constexpr float kCountActionAt = 1.2f;
constexpr const char* kVideoPlacement = "Daily";
constexpr float kOpenSpeed = 2.f;
constexpr float kLoopAfter = 1.f;
}  // namespace

void DailyRewardItem::InitUI(PropType kind, int count) {
  m_PropType = kind;
  m_Count = count;
  m_Icon->SetSprite(PropIconKey(static_cast<int>(kind), true));
  ShowText(false);
}

void DailyRewardItem::ShowText(bool doubled) {
  m_NoneText->GetNode().SetActive(!doubled);
  m_DoubleText->GetNode().SetActive(doubled);
  std::string text = fmt::format("x{0}", Dorvane::Util::GroupDigits(m_Count));
  m_NoneText->SetText(text);
  m_DoubleText->SetText(text);
}

void DailyRewardItem::HideText() {
  m_NoneText->GetNode().SetActive(false);
  m_DoubleText->GetNode().SetActive(false);
}

// Switches to the doubled label and returns a counter for the caller's timeline: a count of 5 runs
// from x5 to x10. m_Count itself keeps the plain amount.
tween::Tween DailyRewardItem::DoTextChangeAni(float seconds) {
  ShowText(true);
  Ref<Text> text = m_DoubleText;
  return tween::Counter(
      *this, static_cast<float>(m_Count), static_cast<float>(2 * m_Count), seconds, [text](float v) {
        if (text) text->SetText(fmt::format("x{0}", Dorvane::Util::GroupDigits(static_cast<int>(v))));
      });
}

void PanelPopDailyClaimReward::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  // The listeners are added once, so a further OnInit cannot make one tap fire twice.
  if (!m_Wired) {
    m_Wired = true;
    m_ClaimBtn->AddListener([this] { OnClickClaimBtn(); });
    m_VideoClaimBtn->AddListener([this] { OnClickVideoClaimBtn(); });
  }
  ShowBtn(false);
  // The cast gives null for null or foreign data, and the dialog then runs on default data with no
  // play button.
  const auto* open = dynamic_cast<const PanelPopDailyClaimRewardData*>(data);
  m_UIData = open ? *open : PanelPopDailyClaimRewardData{};
  InitUI();
}

void PanelPopDailyClaimReward::ShowBtn(bool show) {
  m_ClaimBtn->GetNode().SetActive(show);
  m_VideoClaimBtn->GetNode().SetActive(show);
}

void PanelPopDailyClaimReward::InitUI() {
  for (const DailyConfig::DailyRewardInfo& info : m_UIData.m_DailyConfig.m_RewardList) {
    // Holder and icon are appended together, so index i means the same reward in both lists when
    // the icons spread.
    m_PosList.emplace_back(kit::Place(*m_PosParent, "Pos", 0, 0, kHolderSize));
    DailyRewardItem& item = DailyRewardItem::Build(*m_FlyItemParent);
    item.GetNode().SetWorldPosition(m_ShowPropsPosRect->WorldPosition());
    item.InitUI(info.m_PropType, info.m_Count);
    item.GetNode().localScale = glm::vec3(0.f);
    m_DailyRewardItemList.emplace_back(item);
  }
}

void PanelPopDailyClaimReward::OnShowComplete() { PlayShowRewardAni(); }

void PanelPopDailyClaimReward::PlayShowRewardAni() {
  m_OpenBoxSeq = tween::NewSequence();
  m_BoxSkeletonAni->SetSpeed(kOpenSpeed);
  m_BoxSkeletonAni->Play(gift_box::kOpen, 0, false);
  Component::Invoke(
      kLoopAfter,
      [this] {
        m_BoxSkeletonAni->SetSpeed(1.f);
        m_BoxSkeletonAni->Play(gift_box::kOpenLoop);
      },
      &m_DelayLoopRoutine);
  for (size_t i = 0; i < m_DailyRewardItemList.size(); ++i) {
    float at = kSpreadStart + kSpreadGap * static_cast<float>(i);
    Node& icon = m_DailyRewardItemList[i]->GetNode();
    m_OpenBoxSeq.Insert(at, tween::Move(icon, m_PosList[i]->WorldPosition(), kSpreadSeconds));
    m_OpenBoxSeq.Insert(at, tween::Scale(icon, 1.f, kSpreadSeconds));
  }
  m_OpenBoxSeq.OnComplete(*this, [this] { ShowBtn(true); });
}

void PanelPopDailyClaimReward::OnClickClaimBtn() {
  ShowBtn(false);
  PlayClaimAni();
}

void PanelPopDailyClaimReward::OnClickVideoClaimBtn() {
  // One video doubles once: a second tap while it plays asks for nothing.
  if (m_VideoAsked) return;
  m_VideoAsked = true;
  // The ad may outlive the dialog, so the callback holds a Ref it can test and its own copy of the
  // row to pay.
  Ref<PanelPopDailyClaimReward> self(this);
  DailyConfig row = m_UIData.m_DailyConfig;
  ShowRewardedAd(kVideoPlacement, [self, row](bool earned) {
    if (!earned) {
      // Lets the player try again after an ad that was not earned.
      if (self) self->m_VideoAsked = false;
      return UIManager::Instance().ShowToast(kVideoUnavailable);
    }
    // An earned video always pays, even when its dialog has gone.
    DailyRewardManager::Instance().DoReward(row, true);
    if (!self) return;
    self->ShowBtn(false);
    self->ChangeItemCount([self] {
      if (self) self->PlayClaimAni();
    });
  });
}

// The counts run from 0.5 to 0.9 s and the action follows at 1.2, which leaves the doubled numbers
// in view for 0.3 s.
void PanelPopDailyClaimReward::ChangeItemCount(std::function<void()> action) {
  tween::Sequence seq = tween::NewSequence();
  for (const Ref<DailyRewardItem>& item : m_DailyRewardItemList)
    seq.Insert(kCountAt, item->DoTextChangeAni(kCountSeconds));
  seq.InsertCallback(kCountActionAt, *this, std::move(action));
}

void PanelPopDailyClaimReward::PlayClaimAni() {
  ShowBtn(false);
  m_ClaimSeq.Stop();
  m_ClaimSeq = tween::NewSequence();
  // The mask is the template's choice; fade what there is.
  for (Graphic* part :
       {static_cast<Graphic*>(m_MaskBg.TryGet()), static_cast<Graphic*>(m_TitleText.TryGet())})
    if (part) m_ClaimSeq.Insert(0.f, tween::Fade(*part, 0.f, kFadeSeconds));
  if (auto* box = m_BoxSkeletonAni->GetNode().Get<CanvasGroup>())
    m_ClaimSeq.Insert(0.f, tween::Fade(*box, 0.f, kFadeSeconds));
  bool hasProp = false;
  float t = 0.f;
  // With no play button known, props fly to the world origin.
  glm::vec3 target = m_UIData.m_PlayBtn ? m_UIData.m_PlayBtn->WorldPosition() : glm::vec3(0.f);
  for (const Ref<DailyRewardItem>& item : m_DailyRewardItemList) {
    Node& icon = item->GetNode();
    if (item->m_PropType == PropType::Diamond) {
      // Diamonds only shrink here; the event hands on their count and start point, and they take
      // no slot in the props' stagger.
      EventManager::Instance().TriggerEvent(
          events::CollectDiamondAni, std::vector<std::any>{item->m_Count, icon.WorldPosition(), std::any{}});
      m_ClaimSeq.Insert(0.f, tween::Scale(icon, 0.f, kCoinShrinkSeconds));
      continue;
    }
    hasProp = true;
    item->HideText();
    // Props leave 0.08 s apart: the second starts at 0.08 and is hidden at 0.58.
    m_ClaimSeq.Insert(t, tween::Move(icon, target, kPropFlySeconds));
    m_ClaimSeq.Insert(t, tween::Scale(icon, kPropFlyScale, kPropFlySeconds));
    Ref<Node> flown(&icon);
    // Hidden, not destroyed: the timeline holds the icon's tweens and would
    // end with it before closing the dialog.
    m_ClaimSeq.InsertCallback(t + kPropFlySeconds, *this, [flown] {
      if (flown) flown->SetActive(false);
    });
    t += kPropGap;
  }
  m_ClaimSeq.OnComplete(*this, [this, hasProp] {
    if (hasProp) EventManager::Instance().TriggerEvent(events::PlayGameBtnAni);
    CloseSelf();
  });
}

void PanelPopDailyClaimReward::OnDestroy() {
  // Both timelines and the delayed loop call refer to this dialog's parts, so they are ended
  // before it goes.
  m_ClaimSeq.Stop();
  m_OpenBoxSeq.Stop();
  CancelInvoke(&m_DelayLoopRoutine);
  AutoPopUIManager::Instance().CheckAutoPop();
}
