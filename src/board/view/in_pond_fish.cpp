#include "board/view/fishpond.h"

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
constexpr float kFishScale = 0.55f;
}  // namespace

// The jumping fish stays behind in the pond after its view is recycled, so
// every set-up gives the view a fresh one.
void InPondFish::BuildFish() {
  if (m_PufferRect && m_PufferRect->Parent() == &GetNode()) {
    tween::Kill(*m_PufferRect);
    if (Node* koi = m_PufferRect->Child(0)) koi->localScale = glm::vec3(kFishScale, kFishScale, 1.f);
    m_PufferRect->localPosition = glm::vec3(0.f);
    m_PufferRect->localScale = glm::vec3(1.f);
    ui::ClearSorting(*m_PufferRect);
    return;
  }
  Node& fish = GetNode().AddChild("Fish");
  Node& koi = fish.AddChild("Koi");
  koi.Add<Image>("board/koi_blue").SetNativeSize();
  koi.GetOrAdd<Image>().raycastTarget = false;
  koi.localScale = glm::vec3(kFishScale, kFishScale, 1.f);
  m_PufferRect = Ref<Node>(fish);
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
  if (Node* koi = m_PufferRect->Child(0))
    if (auto* image = koi->Get<Image>()) image->SetSprite("board/koi_" + m_FishColor);
  if (m_PufferParticle) m_PufferParticle->SetActive(false);
}

void InPondFish::Recycle() {
  m_IsCollecting = m_IsCollected = m_IsFreeToCollect = false;
  m_Fishpond = {};
  Card::Recycle();
}

void InPondFish::PlayCoveredAni() {
  Card::PlayCoveredAni();
  if (!m_PufferRect) return;
  tween::Punch(*m_PufferRect, tween::Property::Rotation, {0, 0, 15}, 0.5f, 3);
  Invoke(
      kClickBack, [] {}, this);
}

void InPondFish::UpdateCoverUI(bool) {
  Fishpond* pond = MyFishpond();
  if (m_IsCollecting || !m_CardData || m_CardData->GetIsCovered() || !pond) return;
  if (pond->IsOpened() && !pond->CheckIsFishHavePos(*this)) {
    m_IsCollecting = true;
    EventManager::Instance().TriggerEvent("GameCollectInPondFish", static_cast<Card*>(this));
    return;
  }
  m_IsFreeToCollect = true;
}

void InPondFish::ConvertFishDirection() {
  if (m_PufferRect)
    if (Node* koi = m_PufferRect->Child(0)) koi->localScale.x = -std::abs(koi->localScale.x);
}

void InPondFish::FindCardAnim(Node& slot, std::function<void()> splash, std::function<void(bool)> landing) {
  if (!m_PufferRect) return;
  Node& fish = *m_PufferRect;
  bool converted = fish.WorldPosition().x < slot.WorldPosition().x;
  fish.SetParent(&slot, true);
  ui::SetSorting(fish, SortingLayer::UI, 10);
  glm::vec3 end = converted ? offsetRight : offsetLeft;
  auto seq = tween::NewSequence();
  seq.Append(tween::Punch(fish, tween::Property::Scale, glm::vec3(0.2f), kUnlockWait, 3))
      .AppendInterval(kTurnAt)
      .AppendCallback(*this,
                      [this, converted] {
                        if (converted) ConvertFishDirection();
                      })
      .Append(tween::Jump(fish, end, kJumpPower, 1, kJumpSeconds));
  seq.InsertCallback(kSplashAt, *this, std::move(splash));
  // The landing runs even when this view went back to its pool meanwhile.
  Ref<Node> fishRef(fish);
  seq.InsertCallback(kLandAt, fish, [fishRef, converted, landing = std::move(landing)] {
    if (fishRef) ui::ClearSorting(*fishRef), fishRef->SetActive(false);
    landing(converted);
  });
}
