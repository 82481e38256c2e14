/*
 * Keeps the bubbles in step with the fish records and with the fish on screen. After a load, a
 * routine passes over the records once a second and makes, switches or removes bubbles, while feed
 * events put up filling bars between passes. Each frame the bubbles are laid out again over their
 * moving fish. m_Track is off while a pass or a removal changes the bubble list, which holds back
 * the frame's layout. The turtle's bubble lives apart from that list and follows its own show and
 * hide event.
 */
#include "aquarium/core/fish_track_ui.h"

#include <algorithm>

#include "aquarium/core/aquarium_manager.h"
#include "aquarium/core/fish_reward_manager.h"
#include "aquarium/core/tank_probe.h"
#include "aquarium/tank/fish_swim_manager.h"
#include "aquarium/turtle/turtle_data_manager.h"
#include "aquarium/turtle/turtle_track_item.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace {
Ref<FishTrackUI> g_Overlay;
constexpr float kFarScale = 0.4f;
constexpr float kScaleRamp = 6.f;
}  // namespace

FishTrackUI* FishTrackUI::Instance() { return g_Overlay.TryGet(); }

void FishTrackUI::OnCreate() {
  g_Overlay = Ref<FishTrackUI>(this);
  EventManager& bus = EventManager::Instance();
  bus.RegisterEvent(events::FishLoadCompleted, this, this,
                    [this](const EventInfo& e) { OnFishLoadCompleted(e); });
  bus.RegisterEvent(events::PlayFishFeeding, this, this,
                    [this](const EventInfo& e) { OnPlayFishFeeding(e); });
  bus.RegisterEvent(events::ShowTurtleTrack, this, this,
                    [this](const EventInfo& e) { OnShowTurtleTrack(e); });
  CreateThrowPos();
  CreateCacheReward();
  // The probe holds a Ref, so a question asked after the overlay is gone gets the message instead
  // of a dead pointer.
  probe::Provide("tank", [ref = Ref<FishTrackUI>(this)] {
    if (!ref) return probe::Answer{{}, "the home screen is not up"};
    return tank_probe::Describe(*ref);
  });
}

void FishTrackUI::OnDestroy() {
  // If a newer overlay has already taken g_Overlay, the probe belongs to that one and must stay.
  if (g_Overlay.Raw() == this) probe::Remove("tank");
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
  StopLoop();
  if (g_Overlay.Raw() == this) g_Overlay = {};
  // Cleanup that doesn't concern the turtle belongs above this return.
  if (!TurtleDataManager::CheckInstance()) return;
  TurtleDataManager& turtle = TurtleDataManager::Instance();
  turtle.StopCountdown();
  turtle.ClearCacheTurtleConfig();
  turtle.LogInfo(false);
}

void FishTrackUI::OnFishLoadCompleted(const EventInfo&) {
  m_Track = false;
  // The old bubbles point at fish from before the load; the next pass makes new ones.
  DestroyTrackItemUI();
  m_ThrowPosList.clear();
  StartLoop();
  m_Track = true;
}

void FishTrackUI::StartLoop() {
  if (m_Loop) return;
  FishSwimManager* tank = FishSwimManager::Instance();
  // With no tank or no fish m_Loop stays false, so a later load can still start the routine.
  m_Loop = tank && !tank->GetFishData().empty();
  if (m_Loop) StartRoutine(Loop());
}

Routine FishTrackUI::Loop() {
  while (m_Loop) {
    LoopPass();
    co_await Seconds(LOOP_TIME);
  }
}

void FishTrackUI::LoopPass() {
  m_Track = false;
  // Rewards are brought up to date before the records are copied, so the bubbles show this pass's
  // counts.
  FishRewardManager::Instance().UpdateRewardInfo();
  // A copy: a pass may not change the list, but a bubble keeps its record.
  std::vector<UserFishInfo> list = AquariumManager::Instance().GetUserFishInfoListData().m_List;
  for (const UserFishInfo& info : list) UpdateFishTarckUI(info);
  UpdateFishArea();
  m_Track = true;
  // Laying out at once keeps a new bubble from standing over a button until the next frame.
  LayOutBubbles();
}

void FishTrackUI::UpdateFishTarckUI(const UserFishInfo& info) {
  FishTrackData* data = FindFishTrackData(info.m_Id);
  FishTrackItem* bubble = data ? data->m_TrackItem.TryGet() : nullptr;
  // A filling bar is left to finish, even if the fish now needs nothing.
  if (bubble && bubble->IsFeedingAni()) return;
  // Hunger wins over a reward: a fish at feed value 0 with 2 packages shows the hungry mark until
  // it is fed.
  bool hungry = info.m_FeedValue <= 0;
  if (!hungry && info.m_CacheReward <= 0) {
    if (data) RemoveTrackData(info.m_Id);
    return;
  }
  if (bubble) {
    if (hungry) {
      bubble->InitHungry(info);
      return;
    }
    if (bubble->GetUIType() == FishTrackItem::Type::Reward)
      bubble->UpdateRewardUI(info);
    else
      bubble->InitReward(info);
    // Set here as well as at creation, because a bubble made for a feed or for hunger has no throw
    // action yet.
    bubble->SetThrowRewardAction([this](FishTrackItem& b) { OnReward(b); });
    return;
  }
  FishSwimManager* tank = FishSwimManager::Instance();
  NewFishEntity* fish = tank ? tank->FindFishEntity(info.m_Id) : nullptr;
  // A record whose fish isn't in the tank gets no bubble now; the next pass tries again.
  if (fish)
    CreateFishTrackItem(hungry ? FishTrackItem::Type::Hungry : FishTrackItem::Type::Reward, &info, *fish,
                        nullptr);
}

// The pointer is good only until the list next grows or shrinks. An entry whose fish is gone
// reports id 0, so it isn't found under its old id.
FishTrackUI::FishTrackData* FishTrackUI::FindFishTrackData(int id) {
  for (FishTrackData& d : m_FishTrackDataDict)
    if (d.GetId() == id) return &d;
  return nullptr;
}

// A Feed bubble needs `change`, the Reward and Hungry ones need `info`; without its data the
// bubble is still added to the list but shows nothing.
FishTrackUI::FishTrackData* FishTrackUI::CreateFishTrackItem(FishTrackItem::Type type,
                                                             const UserFishInfo* info, NewFishEntity& fish,
                                                             const FeedValeInfo* change) {
  FishTrackItem& bubble = FishTrackItem::Build(*m_FishTrackItemParent);
  if (type == FishTrackItem::Type::Reward && info) {
    bubble.InitReward(*info);
    bubble.SetThrowRewardAction([this](FishTrackItem& b) { OnReward(b); });
  } else if (type == FishTrackItem::Type::Feed && change) {
    bubble.InitFeedProgress(*change);
  } else if (type == FishTrackItem::Type::Hungry && info) {
    bubble.InitHungry(*info);
  }
  SetFishPos(fish, bubble.GetNode());
  m_FishTrackDataDict.push_back({Ref<FishTrackItem>(&bubble), Ref<NewFishEntity>(&fish)});
  return &m_FishTrackDataDict.back();
}

void FishTrackUI::RemoveTrackData(int id) {
  auto it = std::find_if(m_FishTrackDataDict.begin(), m_FishTrackDataDict.end(),
                         [id](const FishTrackData& d) { return d.GetId() == id; });
  if (it == m_FishTrackDataDict.end()) return;
  m_Track = false;
  // The node goes first, since erasing the entry drops the reference that leads to it.
  if (it->m_TrackItem) it->m_TrackItem->GetNode().Destroy();
  m_FishTrackDataDict.erase(it);
  m_Track = true;
}

void FishTrackUI::DestroyTrackItemUI() {
  for (FishTrackData& d : m_FishTrackDataDict)
    if (d.m_TrackItem) d.m_TrackItem->GetNode().Destroy();
  m_FishTrackDataDict.clear();
}

void FishTrackUI::OnPlayFishFeeding(const EventInfo& info) {
  // The feed sends its changes as the event's list of values, one a fish.
  for (size_t i = 0; i < info.ValueList.size(); ++i) {
    const FeedValeInfo* each = info.At<FeedValeInfo>(i);
    // A fish whose value didn't move, say 100 to 100, gets no bar.
    if (!each || each->m_OldValue == each->m_NewValue) continue;
    const FeedValeInfo& change = *each;
    if (FishTrackData* data = FindFishTrackData(change.m_Id); data && data->m_TrackItem) {
      data->m_TrackItem->InitFeedProgress(change);
      continue;
    }
    FishSwimManager* tank = FishSwimManager::Instance();
    if (NewFishEntity* fish = tank ? tank->FindFishEntity(change.m_Id) : nullptr)
      CreateFishTrackItem(FishTrackItem::Type::Feed, nullptr, *fish, &change);
  }
  if (m_Track) LayOutBubbles();
}

void FishTrackUI::OnShowTurtleTrack(const EventInfo& info) {
  const bool* show = info.Get<bool>();
  if (!show) return;
  if (*show) {
    if (!m_TurtleTrackItem) {
      TurtleTrackItem& bubble = TurtleTrackItem::Build(*m_TurtleTrackItemParent);
      m_TurtleTrackItem = Ref<TurtleTrackItem>(&bubble);
      bubble.InitUI();
    }
    m_TurtleTrackItem->PlayShowAni();
    m_UpdateTurtleTrack = true;
    return;
  }
  if (!m_TurtleTrackItem) return;
  // m_UpdateTurtleTrack stays on during the hide animation, so the bubble follows the turtle until
  // it is destroyed.
  m_TurtleTrackItem->PlayHideAni([this] {
    m_UpdateTurtleTrack = false;
    if (m_TurtleTrackItem) m_TurtleTrackItem->GetNode().Destroy();
    m_TurtleTrackItem = {};
  });
}

void FishTrackUI::OnFrame(float) {
  FishSwimManager* tank = FishSwimManager::Instance();
  // The turtle's bubble is placed before the layout, which keeps the fish's bubbles off the spot
  // it takes.
  if (m_UpdateTurtleTrack && m_TurtleTrackItem && tank)
    SetTurtlePos(tank->GetTurtlePos(), m_TurtleTrackItem->GetNode());
  if (m_Track) LayOutBubbles();
}

glm::vec2 FishTrackUI::TankToOverlay(glm::vec3 tank) const {
  glm::vec2 canvas = ui::CanvasSize();
  TankCamera camera;
  if (FishSwimManager* t = FishSwimManager::Instance()) camera = t->m_Camera;
  // Taking off 0.5 moves the origin to the screen's centre: viewport (0.75, 0.5) on a canvas 1080
  // wide gives (270, 0).
  return (camera.ToViewport(tank, canvas.y / canvas.x) - 0.5f) * canvas;
}

void FishTrackUI::SetFishPos(const NewFishEntity& fish, Node& trackItem) const {
  glm::vec3 at = fish.Position();
  float d = NewFishEntity::GetScale(at.z, 1.f);
  // The bubble shrinks six times as fast as d falls below 1, and stops at 0.4: d = 0.95 gives a
  // ramp of 0.3 and s = 0.82, and from about 0.83 down s is 0.4.
  float s = glm::mix(1.f, kFarScale, std::clamp((1.f - d) * kScaleRamp, 0.f, 1.f));
  glm::vec2 p = TankToOverlay(at);
  // The lift shrinks with s too, so a small bubble stays close to its distant fish.
  trackItem.localPosition = {p.x, p.y + s * TRACK_TOP * ui::kCanvasUnitsPerWorldUnit, 0.f};
  trackItem.localScale = glm::vec3(s);
}

void FishTrackUI::SetTurtlePos(glm::vec3 targetPos, Node& trackItem) const {
  glm::vec2 p = TankToOverlay(targetPos);
  // The offsets are world units turned into canvas units; unlike a fish's bubble, this one isn't
  // scaled by depth.
  trackItem.localPosition = {p.x + TURTLE_TRACK_LEFT * ui::kCanvasUnitsPerWorldUnit,
                             p.y + TURTLE_TRACK_TOP * ui::kCanvasUnitsPerWorldUnit, 0.f};
}
