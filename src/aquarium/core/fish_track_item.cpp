/*
 * Switches one bubble between its reward, hungry, tip and feed displays. An Init call for a new
 * display records the type, hides every part through HideAll and then turns on its own. Asking
 * again for the reward, hungry mark or tip already up returns early, so repeated calls don't
 * restart it. A running feed fill holds m_FeedingAni, which keeps the other displays out until the
 * bar lands.
 */
#include "aquarium/core/fish_track_item.h"

#include <fmt/format.h>

#include "aquarium/core/aquarium_manager.h"
#include "aquarium/core/fish_props_icon.h"
#include "engine/scene/node.h"

void FishTrackItem::OnCreate() {
  if (m_RewardBtn) m_RewardBtn->AddListener([this] { OnClickBtn(); });
}

void FishTrackItem::OnDestroy() {
  // The tweens move this bubble's nodes, and the feed's completion writes its fields, so none may
  // outlive it.
  m_ShowSeq.Stop();
  m_RewardSeq.Stop();
  m_FeedingSeq.Stop();
}

void FishTrackItem::HideAll() {
  m_Content->localScale = glm::vec3(0.f);
  // PlayRewardAni shrinks this node to nothing; without the reset the next reward would stay
  // invisible.
  m_RewardUI->localScale = glm::vec3(1.f);
  m_RewardUI->SetActive(false);
  m_TipUI->SetActive(false);
  m_FeedUI->SetActive(false);
  m_HungryUI->SetActive(false);
  m_RewardCount = 0;
}

void FishTrackItem::PlayShowAni(std::function<void()> done) {
  m_ShowSeq.Stop();
  m_Content->localScale = glm::vec3(0.f);
  m_ShowSeq = tween::Scale(m_Content, 1.f, kShowSeconds).OnComplete(*this, [done] {
    if (done) done();
  });
}

void FishTrackItem::InitReward(const UserFishInfo& info) {
  if (m_FeedingAni || m_Type == Type::Reward) return;
  m_Type = Type::Reward;
  m_FishConfig = AquariumManager::Instance().GetFishConfig(info.m_FishId);
  m_UserFishInfo = info;
  GetNode().SetActive(true);
  // HideAll zeroes m_RewardCount, so it comes before UpdateRewardTextUI.
  HideAll();
  m_RewardUI->SetActive(true);
  if (m_FishConfig) m_FishPropsIcon->InitUI(m_FishConfig->m_RewardType, false);
  UpdateRewardTextUI();
  SetBtnEnable(true);
  PlayShowAni();
}

void FishTrackItem::UpdateRewardTextUI() {
  m_RewardCount = m_UserFishInfo.m_RewardRandomCount;
  m_RewardCountText->SetText(fmt::format("{0}", m_RewardCount));
}

void FishTrackItem::UpdateRewardUI(const UserFishInfo& info) {
  if (m_FeedingAni || m_Type != Type::Reward) return;
  // With 3 shown, an update to 5 rewrites the text, while 3 or 0 leaves the bubble as it is.
  if (info.m_RewardRandomCount == m_RewardCount || info.m_RewardRandomCount == 0) return;
  m_UserFishInfo = info;
  UpdateRewardTextUI();
}

void FishTrackItem::InitHungry(const UserFishInfo& info) {
  if (m_FeedingAni || m_Type == Type::Hungry) return;
  m_UserFishInfo = info;
  m_Type = Type::Hungry;
  m_FishConfig = AquariumManager::Instance().GetFishConfig(info.m_FishId);
  GetNode().SetActive(true);
  HideAll();
  m_HungryUI->SetActive(true);
  SetBtnEnable(false);
  PlayShowAni();
}

void FishTrackItem::InitFeedProgress(const FeedValeInfo& change) {
  // A further feed carries on from where the bar stands, not from m_OldValue.
  if (m_Type == Type::Feed) {
    m_FeedingSeq.Stop();
    m_FeedingAni = true;
    PlayFeedingAni(change, false);
    return;
  }
  m_Type = Type::Feed;
  m_FeedingAni = true;
  HideAll();
  PlayFeedingAni(change, true);
}

void FishTrackItem::PlayFeedingAni(const FeedValeInfo& change, bool initValue) {
  GetNode().SetActive(true);
  m_Content->localScale = glm::vec3(1.f);
  m_FeedUI->SetActive(true);
  // Feed values count to 100: a change from 40 to 70 moves the fill from 0.4 to 0.7.
  if (initValue) m_FeedProgress->SetFillAmount(static_cast<float>(change.m_OldValue / 100.0));
  SetBtnEnable(false);
  m_FeedingSeq = tween::Fill(*m_FeedProgress, static_cast<float>(change.m_NewValue / 100.0), kFeedSeconds)
                     .OnComplete(*this, [this] {
                       // m_Type stays Feed, so a later InitReward or InitHungry isn't taken for a
                       // repeat.
                       HideAll();
                       m_FeedingAni = false;
                     });
}

void FishTrackItem::InitTip(const std::string& tip) {
  if (m_FeedingAni || m_Type == Type::Tip) return;
  m_Type = Type::Tip;
  HideAll();
  m_TipUI->SetActive(true);
  m_TipText->SetText(tip);
  SetBtnEnable(false);
}

void FishTrackItem::OnClickBtn() {
  if (m_Type != Type::Reward) return;
  // Off before the action runs, so a second tap can't throw the same reward; InitReward turns it
  // on again.
  SetBtnEnable(false);
  if (m_ThrowRewardAction) m_ThrowRewardAction(*this);
}

void FishTrackItem::PlayRewardAni() {
  m_RewardCount = 0;
  if (FishPropsIcon* icon = GetFishPropsIcon()) icon->HideAll();
  m_RewardSeq = tween::Scale(m_RewardUI, 0.f, kRewardHideSeconds);
}

void FishTrackItem::SetBtnEnable(bool enable) {
  if (m_RewardBtn) m_RewardBtn->GetButton().SetInteractable(enable);
}
