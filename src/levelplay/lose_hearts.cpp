#include "levelplay/lose_hearts.h"

#include <algorithm>
#include <string>

#include "engine/anim/tween.h"
#include "framework/ui/kit/kit.h"
#include "levelplay/game_manager.h"

namespace {
constexpr float kHeartSize = 220.f;
constexpr float kPairGap = 130.f;
constexpr float kPairHeart = 0.8f;
// The heart's "Play": a beat that says what is at stake.
constexpr float kBeatScale = 0.18f;
constexpr float kBeatSeconds = 0.6f;
constexpr int kBeatVibrato = 3;
constexpr int kTrophyPictures = 3;
}  // namespace

namespace lose_hearts {

Pictures Build(Node& body, float y) {
  Pictures p;
  p.heart1 = Ref<Node>(kit::Place(body, "Heart1", 0, y, glm::vec2(kHeartSize)));
  kit::Icon(*p.heart1, "icons/heart", {.size = kHeartSize});
  p.heart2 = Ref<Node>(kit::Place(body, "Heart2", 0, y, glm::vec2(kHeartSize)));
  kit::Icon(*p.heart2, "icons/heart", {.size = kHeartSize * kPairHeart, .x = -kPairGap});
  p.trophy = Ref<Image>(kit::Icon(*p.heart2, "icons/win_streak_1", {.size = kHeartSize, .x = kPairGap}));
  p.heart2->SetActive(false);
  return p;
}

int HeartIndex(int streak, int level) {
  return streak > 0 && GameManager::Instance().CanWinStreak(level) ? 1 : 0;
}

void Show(const Pictures& p, int index, int streak) {
  if (p.heart1) p.heart1->SetActive(index != 1);
  if (p.heart2) p.heart2->SetActive(index == 1);
  if (index != 1 || !p.trophy) return;
  const int picture = std::clamp(streak, 1, kTrophyPictures);
  p.trophy->SetSprite("icons/win_streak_" + std::to_string(picture));
}

void Beat(const Pictures& p, int index) {
  Node* heart = (index == 1 ? p.heart2 : p.heart1).TryGet();
  if (heart) tween::Punch(*heart, tween::Property::Scale, glm::vec3(kBeatScale), kBeatSeconds, kBeatVibrato);
}

}  // namespace lose_hearts
