/*
 * Shows the offer held by TurtleDataManager and passes taps back to it. InitUI has to come before
 * PlayShowAni, since it picks the row and opens the offer that the countdown needs.
 */
#include "aquarium/turtle/turtle_track_item.h"

#include "aquarium/turtle/turtle_data_manager.h"
#include "engine/core/log.h"
#include "home/reward_item.h"

void TurtleTrackItem::OnCreate() {
  m_RewardBtn->AddListener([this] { OnClickBtn(); });
  EventManager::Instance().RegisterEvent(events::ClickTurtle, this, this,
                                         [this](const EventInfo& e) { OnClickTurtle(e); });
}

void TurtleTrackItem::OnDestroy() {
  // The handler captures this item, so it has to go with it; the check covers an event manager
  // that is already gone.
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
  m_ScaleSeq.Stop();
  m_ProgressSeq.Stop();
}

void TurtleTrackItem::InitUI() {
  GetNode().SetActive(true);
  m_Rect->SetActive(true);
  m_Rect->localScale = glm::vec3(0.f);
  m_ProgressImage->SetFillAmount(1.f);
  TurtleDataManager& turtle = TurtleDataManager::Instance();
  turtle.CacheTurtleConfig();
  for (const Ref<RewardItem>& slot : m_RewardItemList) slot->GetNode().SetActive(false);
  const TurtleConfig* row = turtle.GetCacheTurtleConfig();
  if (!row) return;
  for (size_t i = 0; i < row->m_RewardList.size(); ++i) {
    // The template has two slots: of three rewards two are shown and one error is logged, yet
    // DoReward still grants all three.
    if (i >= m_RewardItemList.size()) {
      logging::Error("Item count error!");
      break;
    }
    m_RewardItemList[i]->GetNode().SetActive(true);
    m_RewardItemList[i]->Refresh(row->m_RewardList[i], false);
  }
  m_PlusObj->SetActive(row->m_RewardList.size() > 1);
}

void TurtleTrackItem::PlayShowAni() {
  m_ScaleSeq.Stop();
  m_ScaleSeq = tween::Scale(m_Rect, 1.f, kScaleSeconds).OnComplete(*this, [this] {
    // The 30 seconds start only once the bubble is fully grown.
    TurtleDataManager::Instance().StartCountdown();
    DoProgressAni();
  });
}

void TurtleTrackItem::DoProgressAni() {
  m_ProgressSeq.Stop();
  // Linear and as long as the countdown, so half a bar means 15 seconds left.
  m_ProgressSeq = tween::Fill(*m_ProgressImage, 0.f, TurtleDataManager::TURTLE_LEAVE_TIME).Ease(Ease::Linear);
}

void TurtleTrackItem::PlayHideAni(std::function<void()> done) {
  m_ScaleSeq.Stop();
  m_ScaleSeq = tween::Scale(m_Rect, 0.f, kScaleSeconds).OnComplete(*this, [done] {
    if (done) done();
  });
}

// The button and the ClickTurtle event both end here; the rewards' position becomes the start
// point handed to showGetReward.
void TurtleTrackItem::OnClickBtn() { TurtleDataManager::Instance().DoClickTurtle(GetCenterPos()); }
