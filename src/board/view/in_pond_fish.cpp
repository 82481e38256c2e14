/*
 * Takes a pond fish from its tile into a slot of the pond. A refresh that finds it uncovered
 * either announces it for collection or marks it as free, depending on whether the pond is open.
 * m_Fishpond must be set from outside after Init, because without a pond the refresh does nothing.
 * FindCardAnim then moves the fish node under the slot, where it stays while the view goes back
 * for reuse.
 */
#include "board/view/fishpond.h"

#include "board/view/board_rigs.h"

#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/event_manager.h"

namespace {
constexpr float kUnlockWait = 1.f;
constexpr float kTurnAt = 0.2f;
constexpr float kJumpSeconds = 0.9f;
constexpr float kJumpPower = 800.f;
constexpr float kSplashAt = 2.f;
constexpr float kLandAt = 2.1f;
constexpr float kClickBack = 2.f;
}  // namespace

// The jumping fish stays behind in the pond after its view is recycled, so
// every set-up gives the view a fresh one.
void InPondFish::BuildFish() {
  // A fish still under this view never jumped and is only put back in shape; after a jump its
  // parent is the slot, so a new one is built.
  if (m_PufferRect && m_PufferRect->Parent() == &GetNode()) {
    tween::Kill(*m_PufferRect);
    m_PufferRect->localPosition = glm::vec3(0.f);
    m_PufferRect->localScale = glm::vec3(1.f);
    // Undoes the mirroring of ConvertFishDirection.
    if (Node* koi = m_PufferRect->Child(0)) koi->localScale.x = std::abs(koi->localScale.x);
    ui::ClearSorting(*m_PufferRect);
    return;
  }
  Node& fish = GetNode().AddChild("Fish");
  m_FishAni = Ref<ClipPlayer>(board_rigs::BuildPondFish(fish));
  m_PufferRect = Ref<Node>(fish);
}

void InPondFish::ResetSpine() {
  if (!m_FishAni) return;
  m_FishAni->ClearTracks();
  m_FishAni->SetToSetupPose();
}

void InPondFish::Init(CardData& cardData) {
  m_IsCollecting = true;  // the pond is not known yet: the refresh waits
  Card::Init(cardData);
  m_IsCollecting = false;
  m_IsCollected = false;
  m_IsFreeToCollect = false;
  m_Fishpond = {};
  BuildFish();
  m_FishColor = SkinName[Random::Shared().Range(0, 4)];
  ResetSpine();
  if (m_FishAni) m_FishAni->SetSkin(m_FishColor), m_FishAni->Play("onboard_loop", 0, true);
  if (m_PufferParticle) m_PufferParticle->SetActive(false);
}

void InPondFish::Recycle() {
  m_IsCollecting = m_IsCollected = m_IsFreeToCollect = false;
  m_Fishpond = {};
  Card::Recycle();
}

void InPondFish::PlayCoveredAni() {
  Card::PlayCoveredAni();
  if (!m_FishAni) return;
  m_FishAni->Play("blink", 1, false);
  m_FishAni->Play("onboard_click", 0, false);
  Invoke(kClickBack, [this] {
    // If collecting has begun within these 2 s, the loop must not cut off the unlock or jump clip.
    if (m_FishAni && !m_IsCollecting) m_FishAni->Play("onboard_loop", 0, true);
  });
}

void InPondFish::UpdateCoverUI(bool) {
  Fishpond* pond = MyFishpond();
  if (m_IsCollecting || !m_CardData || m_CardData->GetIsCovered() || !pond) return;
  if (pond->IsOpened() && !pond->CheckIsFishHavePos(*this)) {
    // Set before the event, so further refreshes do not announce the fish again.
    m_IsCollecting = true;
    EventManager::Instance().TriggerEvent(events::GameCollectInPondFish, static_cast<Card*>(this));
    return;
  }
  // Reached when the pond is still closed or the fish already holds a slot.
  m_IsFreeToCollect = true;
}

void InPondFish::ConvertFishDirection() {
  if (m_PufferRect)
    if (Node* koi = m_PufferRect->Child(0)) koi->localScale.x = -std::abs(koi->localScale.x);
}

void InPondFish::FindCardAnim(Node& slot, std::function<void()> splash, std::function<void(bool)> landing) {
  if (!m_PufferRect) return;
  Node& fish = *m_PufferRect;
  // A fish left of its slot is mirrored and lands at offsetRight: at x 100 with the slot at 300,
  // converted is true. The same flag is handed to landing, so the fish shown in the slot can face
  // the same way.
  bool converted = fish.WorldPosition().x < slot.WorldPosition().x;
  ResetSpine();
  fish.SetParent(&slot, true);
  // Lifts the fish to the UI layer for the jump; the landing callback takes this off again.
  ui::SetSorting(fish, SortingLayer::UI, 10);
  glm::vec3 end = converted ? offsetRight : offsetLeft;
  auto seq = tween::NewSequence();
  seq.AppendCallback(*this,
                     [this] {
                       if (m_FishAni) m_FishAni->Play("onboard_unlock", 0, false);
                     })
      .AppendInterval(kUnlockWait)
      .AppendCallback(*this,
                      [this] {
                        if (m_FishAni) m_FishAni->Play("jump", 0, false);
                      })
      .AppendInterval(kTurnAt)
      .AppendCallback(*this,
                      [this, converted] {
                        if (converted) ConvertFishDirection();
                      })
      .Append(tween::Jump(fish, end, kJumpPower, 1, kJumpSeconds));
  // The steps above last 1 + 0.2 + 0.9 = 2.1 s, which equals kLandAt, and the splash comes 0.1 s
  // earlier. Both callbacks sit at fixed times, so a change to a step must be carried over to
  // them.
  seq.InsertCallback(kSplashAt, *this, std::move(splash));
  // The landing runs even when this view went back to its pool meanwhile.
  Ref<Node> fishRef(fish);
  // Bound to the fish node and capturing only copies, never this view. The jumping fish is hidden
  // just before landing is called, which leaves the slot's own fish to take its place; landing
  // must not be empty.
  seq.InsertCallback(kLandAt, fish, [fishRef, converted, landing = std::move(landing)] {
    if (fishRef) ui::ClearSorting(*fishRef), fishRef->SetActive(false);
    landing(converted);
  });
}
