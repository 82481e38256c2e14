/*
 * Builds and drives the two cost pictures, of which one shows at a time. A dialog calls Build
 * once, picks an index with HeartIndex, then passes that index to Show and later to Beat, so that
 * the beat plays on the visible picture.
 */
#include "levelplay/lose_hearts.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "framework/ui/kit/kit.h"
#include "levelplay/game_manager.h"

namespace {
constexpr float kHeartSize = 220.f;
constexpr float kPairGap = 130.f;
constexpr float kPairHeart = 0.8f;
// The heart's "Play": a beat that swells, gives and settles.
constexpr float kBeatScale = 0.18f;
constexpr float kBeatSeconds = 0.6f;
constexpr int kTrophyPictures = 3;

Ref<ClipPlayer> AddAnimator(Node& picture) {
  ClipPlayer& player = picture.Add<ClipPlayer>();
  ClipTrack scale{.property = ClipTrack::Property::Scale, .ease = Ease::OutQuad};
  // Times are fractions of the 0.6 second beat: the keys fall at 0, 0.12, 0.24, 0.312 and 0.6
  // seconds. The sizes run 1, 1.18, 0.94, 1.045 and back to 1, so the picture ends as it began.
  const float times[] = {0.f, 0.2f, 0.4f, 0.52f, 1.f};
  const float sizes[] = {1.f, 1.f + kBeatScale, 1.f - kBeatScale / 3.f, 1.f + kBeatScale / 4.f, 1.f};
  for (size_t i = 0; i < std::size(times); ++i) {
    scale.times.push_back(times[i] * kBeatSeconds);
    scale.values.emplace_back(sizes[i]);
  }
  player.AddClip({.name = std::string(lose_hearts::kPlayTrigger),
                  .length = kBeatSeconds,
                  .loop = false,
                  .tracks = {scale}});
  return Ref<ClipPlayer>(player);
}
}  // namespace

namespace lose_hearts {

Pictures Build(Node& body, float y) {
  Pictures p;
  p.heart1 = Ref<Node>(kit::Place(body, "Heart1", 0, y, glm::vec2(kHeartSize)));
  kit::Icon(*p.heart1, "icons/heart", {.size = kHeartSize});
  p.heart2 = Ref<Node>(kit::Place(body, "Heart2", 0, y, glm::vec2(kHeartSize)));
  // The heart shrinks to 176 and moves 130 left, making room for the trophy 130 to the right.
  kit::Icon(*p.heart2, "icons/heart", {.size = kHeartSize * kPairHeart, .x = -kPairGap});
  p.trophy = Ref<Image>(kit::Icon(*p.heart2, "icons/win_streak_1", {.size = kHeartSize, .x = kPairGap}));
  p.heartAnim1 = AddAnimator(*p.heart1);
  p.heartAnim2 = AddAnimator(*p.heart2);
  p.heart2->SetActive(false);
  return p;
}

int HeartIndex(int streak, int level) {
  return streak > 0 && GameManager::Instance().CanWinStreak(level) ? 1 : 0;
}

// An index other than 1 counts as the life alone, and the trophy is then left untouched.
void Show(const Pictures& p, int index, int streak) {
  if (p.heart1) p.heart1->SetActive(index != 1);
  if (p.heart2) p.heart2->SetActive(index == 1);
  if (index != 1 || !p.trophy) return;
  // There are three trophy pictures: a streak of 2 shows the second, and a streak of 5 stays at
  // the third.
  const int picture = std::clamp(streak, 1, kTrophyPictures);
  p.trophy->SetSprite("icons/win_streak_" + std::to_string(picture));
}

ClipPlayer* Animator(const Pictures& p, int index) {
  return (index == 1 ? p.heartAnim2 : p.heartAnim1).TryGet();
}

void Beat(const Pictures& p, int index) {
  if (ClipPlayer* animator = Animator(p, index)) animator->Play(kPlayTrigger);
}

}  // namespace lose_hearts
