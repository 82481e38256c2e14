#include "aquarium/core/panel_fish_feed.h"

#include "aquarium/core/fish_feed_manager.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/media/audio_manager.h"

namespace {
constexpr float kTipDegrees = -38.f;
constexpr float kTipSeconds = 0.4f;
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
  m_SkeletonAnimation->SetActive(true);
  PlayAnimation();
  m_FoodPS->SetActive(true);
  DropFood();
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::feed_fish);
  Component::Invoke(kCloseSeconds, [this] { CloseSelf(); });
}

void PanelFishFeed::PlayAnimation() {
  Node& bag = *m_SkeletonAnimation;
  bag.SetEulerAngles({0, 0, 0});
  tween::Sequence s = tween::NewSequence();
  s.Append(tween::Rotate(bag, {0, 0, kTipDegrees}, kTipSeconds));
  s.AppendInterval(kCloseSeconds - 2 * kTipSeconds - 0.4f);
  s.Append(tween::Rotate(bag, {0, 0, 0}, kTipSeconds));
  m_Tweens.push_back(s);
}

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
  for (tween::Tween& t : m_Tweens) t.Stop();
  m_Tweens.clear();
}
