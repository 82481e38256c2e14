/*
 * Runs the feed dialog: opening it starts the bag animation, the falling food, the sound and the
 * closing timer, then performs the feed itself. The feed doesn't wait for the show, so closing
 * early loses nothing.
 */
#include "aquarium/core/panel_fish_feed.h"

#include "aquarium/core/fish_feed_manager.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/media/audio_manager.h"

namespace {
constexpr float kFoodFall = 900.f;  // canvas units
constexpr float kFoodSpread = 220.f;
constexpr float kFoodStagger = 0.18f;
}  // namespace

void PanelFishFeed::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  PlayFeedingAni();
  FishFeedManager::Instance().Feeding();
}

void PanelFishFeed::PlayFeedingAni() {
  Node& bag = m_SkeletonAnimation->GetNode();
  bag.SetActive(true);
  m_SkeletonAnimation->ClearTracks();
  m_SkeletonAnimation->SetToSetupPose();
  m_SkeletonAnimation->Play("animation", 0, false);
  m_FoodPS->SetActive(true);
  DropFood();
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::feed_fish);
  Component::Invoke(kCloseSeconds, [this] { CloseSelf(); });
}

// Each piece starts 0.18 s after the one before. With the 14 pieces of the layout the last starts
// at 2.34 s and lands at 3.94 s, just inside the four seconds.
void PanelFishFeed::DropFood() {
  Random& r = Random::Shared();
  float delay = 0.f;
  for (const Ref<Node>& food : m_Food) {
    Node& f = *food;
    glm::vec3 start{r.Range(-kFoodSpread, kFoodSpread) * 0.3f, 0.f, 0.f};
    f.localPosition = start;
    f.localScale = glm::vec3(r.Range(0.7f, 1.2f));
    glm::vec3 end = start + glm::vec3(r.Range(-kFoodSpread, kFoodSpread), -kFoodFall, 0.f);
    m_Tweens.push_back(tween::LocalMove(f, end, kFallSeconds).From(start).Ease(Ease::InOutSine).Delay(delay));
    delay += kFoodStagger;
  }
}

void PanelFishFeed::OnClose() {
  // The tweens move the food nodes, so they are stopped before the list lets go of them.
  for (tween::Tween& t : m_Tweens) t.Stop();
  m_Tweens.clear();
}
