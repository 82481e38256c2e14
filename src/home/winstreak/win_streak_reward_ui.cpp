/*
 * Drops a streak banner in, lifts it out again and flies copies of a node to board tiles. OnStart
 * must come first: it raises the banner to its hidden height, and the later moves are reckoned
 * from where the banner then stands. m_CurShow records what was last asked for, not whether a
 * tween has ended.
 */
#include "home/winstreak/win_streak_reward_ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "board/view/card.h"
#include "engine/anim/tween.h"
#include "home/live_effects.h"
#include "levelplay/game_manager.h"

namespace {
constexpr float kEnterSeconds = 0.45f;
constexpr float kEnterDrop = 120.f;  // how far below its hidden place it comes to rest
constexpr float kEnterHold = 0.6f;
constexpr float kQuitSeconds = 0.5f;
constexpr float kQuitRise = 560.f;  // clear of the top edge from where this banner rests
constexpr float kFlyStartScale = 0.5f;
constexpr float kFlyMinSeconds = 0.3f;
constexpr float kFlySecondsPerHundred = 0.4f;
constexpr float kFlyGap = 0.15f;
constexpr float kJumpShare = 0.2f;
}  // namespace

void WinStreakRewardUI::OnStart() {
  // InitUI adds the banner's height to its y, so a second run would lift it twice.
  if (m_Ready) return;
  m_Ready = true;
  _winStreakCount = GameManager::Instance().CurWinStreakData().WinningStreakCount;
  InitUI();
}

void WinStreakRewardUI::InitUI() {
  Node& banner = RectTransform ? *RectTransform : GetNode();
  banner.localPosition.y += banner.RectSize().y;
  for (Node* n : {Trophy1.TryGet(), Trophy2.TryGet(), Trophy3.TryGet(), PropsIcon1.TryGet(),
                  PropsIcon2.TryGet(), PropsIcon3.TryGet()})
    if (n) n->SetActive(false);
  Show(false);
  if (_winStreakCount <= 0) return;
  int step = std::min(_winStreakCount, 3);
  Node* trophy = step == 1 ? Trophy1.TryGet() : step == 2 ? Trophy2.TryGet() : Trophy3.TryGet();
  Node* icons = step == 1 ? PropsIcon1.TryGet() : step == 2 ? PropsIcon2.TryGet() : PropsIcon3.TryGet();
  if (trophy) trophy->SetActive(true);
  if (icons) icons->SetActive(true);
}

void WinStreakRewardUI::Show(bool show) {
  m_CurShow = show;
  (RectTransform ? *RectTransform : GetNode()).SetActive(show);
}

void WinStreakRewardUI::PlayEnterAnim(std::function<void()> done) {
  OnStart();
  Show(true);
  Node& banner = RectTransform ? *RectTransform : GetNode();
  tween::Kill(banner);
  if (Glitter) LiveEffects::Replay(*Glitter);
  // With a height of 200 and a built y of 0, the hidden place is 200 and the target is 200 - 200 +
  // 120 = 120, so the banner rests 120 above where it was built.
  float y = banner.localPosition.y - banner.RectSize().y + kEnterDrop;
  tween::LocalMoveY(banner, y, kEnterSeconds)
      .Ease(Ease::OutBack)
      .OnComplete(*this, [this, done = std::move(done)] {
        Invoke(kEnterHold, [done] {
          if (done) done();
        });
      });
}

void WinStreakRewardUI::PlayQuitAnim(std::function<void()> done) {
  // The flag drops as the exit begins, while the node itself stays active so that the rise is
  // seen.
  m_CurShow = false;
  Node& banner = RectTransform ? *RectTransform : GetNode();
  tween::Kill(banner);
  if (Glitter) Glitter->Stop();
  float y = banner.localPosition.y + banner.RectSize().y + kQuitRise;
  tween::LocalMoveY(banner, y, kQuitSeconds).Ease(Ease::OutQuint).OnComplete(*this, [done = std::move(done)] {
    if (done) done();
  });
}

float WinStreakRewardUI::FlightSeconds(float worldDistance) {
  // A distance of 250 takes 2.5 * 0.4 = 1 s; anything under 75 takes the 0.3 s minimum.
  return std::max(worldDistance / 100.f * kFlySecondsPerHundred, kFlyMinSeconds);
}

void WinStreakRewardUI::FlyAnim(const std::vector<Card*>& tiles, std::function<void()> done) {
  tween::Sequence flight = tween::NewSequence();
  float at = 0.f;
  Node* parent = FlyRectTransform ? FlyRectTransform.Get() : &GetNode();
  for (Card* tile : tiles) {
    if (!tile || !FlyObj) continue;
    Node& copy = FlyObj(*parent);
    copy.SetActive(false);
    copy.localScale = glm::vec3(kFlyStartScale);
    // The place is read now, not at take-off, so a tile that moves in the meantime does not draw
    // its copy along.
    glm::vec3 target = tile->GetNode().WorldPosition();
    float seconds = FlightSeconds(glm::length(target));
    Ref<Node> ref(copy);
    // The copy's own tweens go with it when it lands; the timeline keeps
    // only the starts, so that it outlives every copy.
    flight.InsertCallback(at, *this, [ref, target, seconds] {
      if (!ref) return;
      ref->SetActive(true);
      tween::Scale(*ref, 1.f, seconds);
      float height = std::abs(ref->WorldPosition().x - target.x) * kJumpShare;
      tween::Jump(*ref, target, height, 1, seconds, tween::Space::World).OnComplete([ref] {
        if (ref) ref->Destroy();
      });
    });
    at += kFlyGap;
  }
  // The last jump ends one flight time after it starts.
  float end = tiles.empty() ? 0.f : at - kFlyGap;
  float longest = 0.f;
  for (Card* tile : tiles)
    if (tile) longest = std::max(longest, FlightSeconds(glm::length(tile->GetNode().WorldPosition())));
  // Three tiles start at 0, 0.15 and 0.3 s; if the longest flight is 1 s, done runs at 1.3 s.
  // Taking the longest flight covers an early tile whose flight outlasts the last one's.
  flight.InsertCallback(end + longest, *this, [done = std::move(done)] {
    if (done) done();
  });
}

// Takes back InitUI's lift at once, with no tween and without making the node active. A banner
// that is already shown is left alone.
void WinStreakRewardUI::SetShowPosition() {
  if (m_CurShow) return;
  Node& banner = RectTransform ? *RectTransform : GetNode();
  banner.localPosition.y -= banner.RectSize().y;
}

int WinStreakRewardUI::GetWeekdayIndex(int year, int month, int day) {
  // Days from 1970-01-01 (a Thursday) by the civil calendar.
  int y = year - (month <= 2 ? 1 : 0);
  int era = (y >= 0 ? y : y - 399) / 400;
  int yoe = y - era * 400;
  // Years are counted from March, which puts the leap day last: March becomes month 0 and January
  // month 10, whose first day is day 306.
  int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  long days = static_cast<long>(era) * 146097 + doe - 719468;
  // Day 0 is a Thursday and gives 11 % 7 = 4, so Sunday is 0. For dates before 1970 days % 7 can
  // be as low as -6, and adding 11 rather than 4 keeps the sum positive.
  return static_cast<int>(((days % 7) + 11) % 7);
}

// 125 gives "2h 5m". Hours run on past a day, so 1500 gives "25h 0m".
std::string WinStreakRewardUI::GetCountDownTimeOneDay(int minutes) {
  return fmt::format("{}h {}m", minutes / 60, minutes % 60);
}
