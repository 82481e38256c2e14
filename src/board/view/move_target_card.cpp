/*
 * Brings in a tile shown as a fish, which either surfaces in place or jumps over from another
 * spot. Init subscribes to the event, PlayEnterAni picks the kind of arrival, and both kinds build
 * one sequence in m_ShowAni that AppendLanding finishes by opening the face and starting the idle
 * loop. m_IsMoveAni is true until the fish has reached its tile; Settle reads it to complete an
 * arrival that a tap or a removal cuts short. Either arrival unsubscribes first, so a tile arrives
 * once per Init.
 */
#include "board/view/goal_cards.h"

#include "board/view/special_manager.h"
#include "engine/anim/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/event_manager.h"

namespace {
constexpr std::string_view kEvent = events::GameCollectMoveTargetCard;
constexpr float kLandPause = 0.1f;
constexpr float kHop = 60.f;
// The splash as the fish dives in or out of a free tile: it swells and fades,
// and leaves the face clear.
constexpr float kSplashTime = 0.5f;
constexpr float kSplashGrowth = 1.3f;
}  // namespace

void MoveTargetCard::Splash() {
  if (!m_Particle || !m_CardData || !m_CardData->GetIsTop()) return;
  Node& splash = *m_Particle;
  tween::Kill(splash);
  splash.SetActive(true);
  splash.localScale = glm::vec3(1.f);
  tween::Scale(splash, kSplashGrowth, kSplashTime);
  if (Image* image = splash.Get<Image>()) {
    image->SetAlpha(1.f);
    tween::Fade(*image, 0.f, kSplashTime).OnComplete(*this, [this] {
      if (m_Particle) m_Particle->SetActive(false);
    });
  }
}

void MoveTargetCard::PlayFish(const char* clip, bool loop) {
  if (m_FishAni) m_FishAni->Play(clip, 0, loop);
}

void MoveTargetCard::ClearSpine() {
  if (!m_FishAni) return;
  m_FishAni->SetToSetupPose();
  m_FishAni->ClearTracks();
}

void MoveTargetCard::Listen(bool on) {
  // The flag makes repeated calls harmless: Init cannot register twice, and the arrivals, ShowCard
  // and Recycle can switch off without asking whether the tile still listens.
  if (on == m_Listening) return;
  m_Listening = on;
  auto& bus = EventManager::Instance();
  if (on)
    bus.RegisterEvent(kEvent, this, kEvent.data(), [this](const EventInfo& e) { PlayEnterAni(e); });
  else
    bus.RemoveEvent(kEvent, this, kEvent.data());
}

void MoveTargetCard::Init(CardData& cardData) {
  CommonCard::Init(cardData);
  Listen(true);
  m_IsMoveAni = false;
  if (m_MoveTargetRect) m_MoveTargetRect->localPosition = StartPos, m_MoveTargetRect->SetActive(false);
  ClearSpine();
  if (m_Particle) tween::Kill(*m_Particle), m_Particle->SetActive(false);
  m_CardState = CardState::Inactive;
}

void MoveTargetCard::PlayEnterAni(const EventInfo& info) {
  // An event without a value starts every listening tile in place. One with MoveTargetData
  // concerns only the tile at m_Pos; the others keep listening.
  if (!info.Value.has_value()) {
    ShowBeginAni();
    return;
  }
  const MoveTargetData* data = info.Get<MoveTargetData>();
  if (data && m_CardData && data->m_Pos == m_CardData->Pos()) ShowMoveAni(*data);
}

void MoveTargetCard::InitAni(bool isInit) {
  m_ShowAni.Stop(true);
  m_ShowAni = {};
  if (!isInit) return;
  m_ShowAni = tween::NewSequence();
  // Dropping the finished sequence lets FindCard tell a running animation from one that is over.
  m_ShowAni.OnComplete(*this, [this] { m_ShowAni = {}; });
}

void MoveTargetCard::RepeatCard() {
  if (m_MoveTargetRect) m_MoveTargetRect->SetActive(true);
  SpecialManager::Instance().RepeatCard(*this);
  ShowLayer(false);
}

void MoveTargetCard::ShowLayer(bool isShow) {
  if (!m_IceParent) return;
  if (isShow)
    ui::SetSorting(*m_IceParent, SortingLayer::UI, 10);
  else
    ui::ClearSorting(*m_IceParent);
}

void MoveTargetCard::AppendLanding(bool withSound) {
  m_ShowAni.AppendCallback(*this, [this] { PlayFish("out"); });
  m_ShowAni.AppendInterval(kLandPause).AppendCallback(*this, [this, withSound] {
    // The tile turns active only here, 0.1 s after the fish dives. The idle loop follows once
    // InTime has passed.
    m_CardState = CardState::Active;
    if (withSound) PlaySound("fish_disappear");
    Splash();
    ShowCardSuccess();
    PlayFish("in");
  });
  m_ShowAni.AppendInterval(InTime).AppendCallback(*this, [this] { ShowCard(); });
}

void MoveTargetCard::ShowBeginAni() {
  Listen(false);
  InitAni(true);
  m_IsMoveAni = true;
  ClearSpine();
  m_ShowAni.AppendInterval(DefaultAniTime).AppendCallback(*this, [this] {
    m_IsMoveAni = false;
    RepeatCard();
  });
  AppendLanding(false);
}

void MoveTargetCard::ShowMoveAni(const MoveTargetData& data) {
  Listen(false);
  InitAni(true);
  m_IsMoveAni = true;
  if (!m_MoveTargetRect) return;
  Node& fish = *m_MoveTargetRect;
  fish.SetActive(true);
  fish.SetWorldPosition({data.m_StartPos[0], data.m_StartPos[1], data.m_StartPos[2]});
  ShowLayer(true);
  ClearSpine();
  bool first = data.m_IsFirst;
  // Read after the world position is set, so it holds the start point in the fish's parent space,
  // the space StartPos is in.
  glm::vec3 from = fish.localPosition;
  // A start at positive x lies to the right, so the fish leaves to the left; zero counts as the
  // left side.
  const char* leave = from.x > 0.f ? "outtoleft" : "outtoright";
  m_ShowAni.AppendCallback(*this, [this] {
    Splash();
    PlayFish("out");
  });
  m_ShowAni.AppendInterval(OutTime);
  m_ShowAni.AppendCallback(*this, [this, leave] { PlayFish(leave); });
  // Longer jumps arc higher: a distance of 300 gives 60 + 30 = 90.
  m_ShowAni.Append(tween::Jump(fish, StartPos, kHop + glm::length(from - StartPos) * 0.1f, 1, OutMoveTime));
  m_ShowAni.AppendCallback(*this, [this] {
    m_IsMoveAni = false;
    RepeatCard();
  });
  AppendLanding(first);
}

void MoveTargetCard::ShowCard() {
  Listen(false);
  m_CardState = CardState::Active;
  m_IsMoveAni = false;
  if (m_MoveTargetRect) m_MoveTargetRect->SetActive(true);
  ClearSpine();
  PlayFish("loop", true);
}

// A tap or a removal during the arrival settles the tile at once.
void MoveTargetCard::Settle() {
  // Both callers stop the arrival first, so its own RepeatCard callback cannot follow this one.
  if (!m_IsMoveAni) return;
  m_IsMoveAni = false;
  RepeatCard();
  // The jump may have been cut in mid-air, so the fish is put on its resting place.
  if (m_MoveTargetRect) m_MoveTargetRect->localPosition = StartPos;
}

void MoveTargetCard::SelectedCard() {
  CommonCard::SelectedCard();
  InitAni(true);
  ClearSpine();
  Settle();
  m_ShowAni.AppendCallback(*this, [this] { PlayFish("click"); });
  m_ShowAni.AppendInterval(ClickTime);
  m_ShowAni.AppendCallback(*this, [this] { PlayFish("loop", true); });
}

void MoveTargetCard::FindCard() {
  CommonCard::FindCard();
  if (m_ShowAni) {
    m_ShowAni.Stop();
    m_ShowAni = {};
    Settle();
  }
}

void MoveTargetCard::Recycle() {
  // The registration holds a bare this, so it must not outlast the tile's use.
  Listen(false);
  m_ShowAni.Stop(true);
  m_ShowAni = {};
  m_IsMoveAni = false;
  ShowLayer(false);
  CommonCard::Recycle();
}
