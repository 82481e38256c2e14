/*
 * Runs the pond from opening to its flight to the goal bar. InitAllFish makes one tiny, unseen
 * fish per slot, GetNextFishPos hands the slots out in order, and ShowFish reveals the fish of a
 * slot. FishList, FishGotPos and m_fishPosIndex belong together and are reset as one. The pond
 * only raises events for opening and for being full; the animations are started from outside
 * through the public methods.
 */
#include "board/view/fishpond.h"

#include "board/view/board_rigs.h"

#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/event_manager.h"

namespace {
constexpr glm::vec2 kSlotSpacing{150.f, 130.f};
constexpr float kWaitBeforeRise = 2.1f;
constexpr float kRise = 0.3f;
constexpr float kTrail = 0.2f;
constexpr float kFlight = 0.7f;
constexpr float kFlightSeconds = 3.3f;
constexpr float kSplashSeconds = 1.f;
constexpr float kFishScale = 0.55f;
}  // namespace

void Fishpond::ClearFish() {
  for (Slot& slot : FishList)
    if (slot.fish) slot.fish->Destroy();
  FishList.clear();
  FishGotPos.clear();
  m_fishPosIndex = 0;
}

void Fishpond::Init(CardData& cardData) {
  Card::Init(cardData);
  m_IsCollecting = false;
  if (m_PufferRect) {
    tween::Kill(*m_PufferRect);
    m_PufferRect->localPosition = glm::vec3(0.f), m_PufferRect->localScale = glm::vec3(1.f);
  }
  if (m_PufferParticle) m_PufferParticle->SetActive(false);
  ClearFish();
  // Set after the base set-up: a pond that starts with nothing on it counts as open, so later
  // refreshes do not announce it.
  m_IsOpened = cardData.GetIsTop();
}

void Fishpond::Recycle() {
  ClearFish();
  m_IsOpened = false;
  m_IsCollecting = false;
  Card::Recycle();
}

void Fishpond::UpdateCoverUI(bool /*isInit*/) {
  if (m_IsCollecting || m_IsOpened || !m_CardData || !m_CardData->GetIsTop()) return;
  // The flag is set before the event goes out, so a refresh caused by a listener cannot announce
  // the opening twice.
  m_IsOpened = true;
  EventManager::Instance().TriggerEvent(events::GameOpenFishpond, static_cast<Card*>(this));
}

// Three columns for more than six fish, else two rows.
void Fishpond::FishContentInit(int count) {
  // Five fish give 3 columns and 2 rows, seven give 3 and 3. The grid is centred on the content
  // node: with 3 columns x is -150, 0 and 150, and with 2 rows y is 65 and -65.
  int columns = count > 6 ? 3 : (count + 1) / 2;
  int rows = count > 6 ? (count + 2) / 3 : 2;
  for (int i = 0; i < count; ++i) {
    int c = i % std::max(columns, 1), r = i / std::max(columns, 1);
    glm::vec2 at{(c - (columns - 1) * 0.5f) * kSlotSpacing.x, ((rows - 1) * 0.5f - r) * kSlotSpacing.y};
    FishList[i].fish->localPosition = glm::vec3(at, 0.f);
  }
}

void Fishpond::InitAllFish(int count) {
  ClearFish();
  if (!m_FishContent) return;
  for (int i = 0; i < count; ++i) {
    Node& slot = m_FishContent->AddChild("Slot_" + std::to_string(i));
    board_rigs::BuildPondFish(slot);
    // Nearly zero scale keeps the fish out of sight until ShowFish gives it its real size.
    slot.Child(0)->localScale = glm::vec3(0.001f);
    FishList.push_back({Ref<Node>(slot), false});
  }
  FishContentInit(count);
}

// Assigns the next free slot to the fish and returns the slot's node; when none is left it returns
// null and leaves index untouched. With three slots the third call returns index 2 and also raises
// GameCollectFishpond, so that event means that the last slot is taken, not that the fish has
// landed.
Node* Fishpond::GetNextFishPos(InPondFish& fish, int& index) {
  if (m_fishPosIndex >= int(FishList.size())) return nullptr;
  index = m_fishPosIndex++;
  FishGotPos.push_back(Ref<InPondFish>(fish));
  if (IsAllFishCollected()) {
    m_IsCollecting = true;
    EventManager::Instance().TriggerEvent(events::GameCollectFishpond, static_cast<Card*>(this));
  }
  return FishList[index].fish.TryGet();
}

bool Fishpond::CheckIsFishHavePos(const InPondFish& fish) const {
  for (const auto& got : FishGotPos)
    if (got.TryGet() == &fish) return true;
  return false;
}

void Fishpond::ShowFish(const std::string& colour, bool converted, int index) {
  if (index < 0 || index >= int(FishList.size()) || !FishList[index].fish) return;
  Node& slot = *FishList[index].fish;
  slot.localScale = glm::vec3(1.f);
  if (Node* fish = slot.Child(0)) {
    // A negative x scale mirrors the fish, so it faces the way the jumping fish was turned.
    fish->localScale = glm::vec3(converted ? -kFishScale : kFishScale, kFishScale, 1.f);
    if (auto* koi = fish->Find("Rig"); koi && koi->Get<ClipPlayer>()) {
      ClipPlayer& player = *koi->Get<ClipPlayer>();
      player.SetToSetupPose();
      player.SetSkin(colour);
      player.Play("onboard_loop", 0, true);
    }
    tween::Punch(*fish, tween::Property::Scale, glm::vec3(0.15f), 0.4f, 2);
  }
  FishList[index].shown = true;
}

void Fishpond::ShowSplash(glm::vec3 world) {
  if (!m_PufferRect) return;
  Node& splash = m_PufferRect->AddChild("Splash");
  splash.Add<Image>("board/particle_splash").SetNativeSize();
  splash.SetWorldPosition(world);
  tween::Scale(splash, 1.4f, kSplashSeconds).From(0.3f);
  tween::Fade(*splash.Get<Image>(), 0.f, kSplashSeconds);
  // Holds a Ref because the splash node may be gone before the second is over.
  Invoke(kSplashSeconds, [s = Ref<Node>(splash)] {
    if (s) s->Destroy();
  });
}

// Plays the pond's rise and flight and returns how long they take. The steps add up to 2.1 + 0.3 +
// 0.2 + 0.7 = 3.3 s, which is kFlightSeconds, so a change to one step must change that constant
// too. The target sizes are divided by scale, which must not be zero: with 0.5 the pond grows to
// 2.2 and ends at 0.3.
float Fishpond::FindCard(glm::vec3 targetPos, float scale, std::function<void()> complete) {
  if (!m_PufferRect) return kFlightSeconds;
  Node& pond = *m_PufferRect;
  auto seq = tween::NewSequence();
  seq.AppendInterval(kWaitBeforeRise)
      .Append(tween::Scale(pond, 1.1f / scale, kRise))
      .AppendCallback(*this,
                      [this] {
                        if (m_PufferParticle) m_PufferParticle->SetActive(true);
                      })
      .AppendInterval(kTrail)
      .Append(tween::Move(pond, targetPos, kFlight))
      .Join(tween::Scale(pond, 0.15f / scale, kFlight));
  if (complete) seq.AppendCallback(*this, std::move(complete));
  return kFlightSeconds;
}
