/*
 * Works out lives and a countdown from two stamps in the player's record, one for the recovery of
 * lost lives and one for a period of unlimited lives. Waking and returning to the app first catch
 * up on the time away. After that a one-second timer runs UpdateEvent, which grants a due life,
 * ends a spent unlimited period and rewrites the countdown. That text is one string shared by all
 * counters, and FollowCountDown brings each change of it to this counter's label.
 */
#include "home/btn_life.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/core/event_manager.h"
#include "framework/core/timer_manager.h"
#include "framework/core/util_time.h"
#include "framework/data/level_manager.h"
#include "framework/media/audio_manager.h"

namespace {
constexpr float kTickSeconds = 1.f;
constexpr float kCountSeconds = 0.6f;
constexpr float kPunchSeconds = 1.f;
constexpr float kArrivalPunchSeconds = 0.6f;
constexpr glm::vec3 kPunch{0.2f, 0.2f, 0.2f};
constexpr int kPunchVibrato = 4;
constexpr float kSettleSeconds = 0.1f;
constexpr int kMmSsLimit = 3660;
constexpr int kHoursLimit = 86460;
constexpr char kRefreshKey = 0, kArrivalKey = 0, kTickKey = 0;

PlayerData& Player() { return LevelManager::Instance().GetPlayerData(); }
int Now() { return Dorvane::Util::Timestamp(); }
int UnlimitedLeft(const PlayerData& d) {
  // Length plus start minus now: 1800 seconds granted at 1000 leave 1200 at 1600. Zero or less
  // means the period is over.
  return d.UnConsumeLifePowerTime + d.UnConsumeLifePowerTimestamp - Now();
}
}  // namespace

// Returned by reference because the counters write it as well as read it.
std::string& BtnLife::RecoverLifePowerTime() {
  static std::string text = "00:00";
  return text;
}

std::string BtnLife::GetCountDownTimeString(int seconds) {
  if (seconds <= 0) return "00:00";
  // Minutes are not wrapped into hours, so 3659 seconds read "60:59".
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// The unit grows with the time left: 3659 gives "60:59", 3660 gives "1h", 86459 gives "24h" and
// 86460 gives "2d".
std::string BtnLife::UnlimitedCountDownString(int left) {
  if (left <= 0) return "00:00";
  if (left < kMmSsLimit) return GetCountDownTimeString(left);
  if (left < kHoursLimit) return fmt::format("{}h", left / 3600);
  return fmt::format("{}d", left / 86400 + 1);
}

// A stamp ahead of the clock counts as no time passed, never as a negative time.
int BtnLife::ElapsedSinceStamp() { return std::max(0, Now() - Player().LifePowerTimestamp); }

void BtnLife::InitConsumeLifePower() {
  PlayerData& d = Player();
  if (d.LifePower >= d.PlayerMaxLifePower) return;
  // A stamp ahead of the clock (set back, or another zone) starts the period
  // again now rather than running the clock backwards.
  if (d.LifePowerTimestamp > Now()) {
    d.LifePowerTimestamp = Now();
    d.UpdateSelf();
  }
  int elapsed = ElapsedSinceStamp();
  int missing = d.PlayerMaxLifePower - d.LifePower;
  // Enough time for every missing life: fill up and stop, as a part period means nothing once the
  // lives are full.
  if (elapsed >= missing * kRecoverSeconds) {
    LevelManager::Instance().AddLifePower(missing, true);
    return;
  }
  int periods = elapsed / kRecoverSeconds;
  // Read before AddLifePower, so the sum below does not depend on what that call does to the
  // stamp.
  int stamp = d.LifePowerTimestamp;
  LevelManager::Instance().AddLifePower(periods, true);
  // Moves on by whole periods only, which keeps the started one. After two and a half periods, two
  // lives are added and half a period already counts toward the third.
  d.LifePowerTimestamp = stamp + periods * kRecoverSeconds;
  d.UpdateSelf();
}

void BtnLife::InitUnconsumeLifeTime() {
  PlayerData& d = Player();
  if (d.UnConsumeLifePowerTime <= 0) return;
  int left = UnlimitedLeft(d);
  if (left > 0) {
    // Moves the start to now and shortens the length to match, so the end stays put: 1800 from
    // 1000 becomes 1200 from 1600, and both end at 2800.
    d.UnConsumeLifePowerTime = left;
    d.UnConsumeLifePowerTimestamp = Now();
  } else {
    d.UnConsumeLifePowerTime = 0;
    d.UnConsumeLifePowerTimestamp = 0;
  }
  d.UpdateSelf();
}

void BtnLife::UpdateCountDownText() {
  const PlayerData& d = Player();
  std::string& text = RecoverLifePowerTime();
  // Unlimited lives come first, so their time shows even while ordinary lives are missing.
  if (d.UnConsumeLifePowerTime > 0)
    text = UnlimitedCountDownString(UnlimitedLeft(d));
  else if (d.LifePower < d.PlayerMaxLifePower)
    text = GetCountDownTimeString(d.LifePowerTimestamp + kRecoverSeconds - Now());
  else
    text = "Full";
}

void BtnLife::OnCreate() {
  // Both catch-ups run before OnStart draws anything, so the first number shown already includes
  // the time away.
  InitConsumeLifePower();
  InitUnconsumeLifeTime();
}

void BtnLife::OnStart() {
  auto& bus = EventManager::Instance();
  bus.RegisterEvent(events::RefreshLifePower, this, &kRefreshKey, [this](const EventInfo& e) {
    const auto* p = e.Get<GEvent_RefreshLifePower>();
    // Without its record the event refreshes with no animation.
    SetLifePowerUI(p && p->UseAni);
  });
  bus.RegisterEvent(events::PlayLifeAni, this, &kArrivalKey, [this](const EventInfo&) { PlayLifeAni(); });
  InitUI();
  // On real time through the timer service, so the first frame after a sleep
  // shows the time that has passed. A hidden counter does not tick; shown
  // again, it ticks again.
  m_Started = true;
  Dorvane::TimerManager::Instance().Add(kTickSeconds, 0, this, &kTickKey, [this] {
    if (IsActiveAndEnabled()) UpdateEvent();
  });
  StartRoutine(FollowCountDown());
}

Routine BtnLife::FollowCountDown() {
  // The shared countdown moves on with whichever counter or dialog ticks
  // first; every counter shows it in that same frame.
  while (true) {
    // A copy, since a reference to the shared string would always equal itself and the wait would
    // never end.
    const std::string shown = RecoverLifePowerTime();
    co_await Until([shown] { return RecoverLifePowerTime() != shown; });
    if (TextTime) TextTime->SetText(RecoverLifePowerTime());
  }
}

void BtnLife::OnEnable() {
  // Shown again after a while hidden: the countdown reads now at once.
  if (!m_Started) return;
  // Needed before the routine restarts, because that one waits for the next change and would leave
  // the old text until then.
  SetCountDownTimeUI();
  // A hidden counter's routine ended with it.
  StopAllRoutines();
  StartRoutine(FollowCountDown());
}

void BtnLife::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
  // Must name the same owner and key as the Add in OnStart, or the timer would go on calling a
  // destroyed counter.
  Dorvane::TimerManager::Instance().Remove({this, &kTickKey});
}

void BtnLife::OnAppPause(bool paused) {
  // Only the return to the app matters; the stamps cover the time spent away.
  if (paused) return;
  InitConsumeLifePower();
  InitUnconsumeLifeTime();
}

void BtnLife::InitUI() {
  // SetLifePowerUI returns before the number while unlimited lives run, so m_ShownLives gets its
  // real start value here.
  ShowLives(Player().LifePower);
  SetLifePowerUI(false);
  OnCountDownRecoverConsumeLifePower();
  OnCountDownUnconsumeLifePower();
  SetCountDownTimeUI();
}

void BtnLife::UpdateEvent() {
  OnCountDownRecoverConsumeLifePower();
  OnCountDownUnconsumeLifePower();
  // Comes last, so the text already reflects a life granted or a period ended in this tick.
  SetCountDownTimeUI();
}

void BtnLife::OnCountDownRecoverConsumeLifePower() {
  const PlayerData& d = Player();
  // The test is strict: at exactly kRecoverSeconds the countdown reads "00:00", and the life
  // follows a second later.
  if (d.LifePower < d.PlayerMaxLifePower && ElapsedSinceStamp() > kRecoverSeconds)
    LevelManager::Instance().AddLifePower(1, true);
}

void BtnLife::OnCountDownUnconsumeLifePower() {
  PlayerData& d = Player();
  if (d.UnConsumeLifePowerTime <= 0 || UnlimitedLeft(d) > 0) return;
  // The length doubles as the flag for unlimited lives, so the ordinary count and countdown return
  // only once it is zero.
  d.UnConsumeLifePowerTime = 0;
  d.UnConsumeLifePowerTimestamp = 0;
  d.UpdateSelf();
}

void BtnLife::SetCountDownTimeUI() {
  UpdateCountDownText();
  SetLifePowerUI(false);
  if (TextTime) TextTime->SetText(RecoverLifePowerTime());
}

void BtnLife::ShowLives(int value) {
  m_ShownLives = value;
  if (TextLife) TextLife->SetText(std::to_string(value));
}

void BtnLife::SetLifePowerUI(bool useAni) {
  const PlayerData& d = Player();
  bool unlimited = d.UnConsumeLifePowerTime > 0;
  if (ImgInfinity) ImgInfinity->GetNode().SetActive(unlimited);
  // The number and the infinity sign share the place, so just one of them is active.
  if (TextLife) TextLife->GetNode().SetActive(!unlimited);
  if (unlimited) {
    if (useAni) PunchIcon(kPunchSeconds);
    // The number is hidden now, so it is neither counted nor updated.
    return;
  }
  if (useAni) {
    m_CountTween.Stop();
    m_CountTween =
        tween::Counter(*this, static_cast<float>(m_ShownLives), static_cast<float>(d.LifePower),
                       kCountSeconds, [this](float v) { ShowLives(static_cast<int>(std::lround(v))); });
    // Reads the lives again, in case they changed while the count ran.
    m_CountTween.OnComplete(*this, [this] { ShowLives(Player().LifePower); });
    PunchIcon(kPunchSeconds);
  } else if (!m_CountTween.IsActive()) {
    // The tick passes here each second; a running count is left to finish instead of being cut
    // short.
    ShowLives(d.LifePower);
  }
  // Keeps the shared text right when a refresh event fills the lives between two ticks.
  if (d.LifePower >= d.PlayerMaxLifePower) RecoverLifePowerTime() = "Full";
}

void BtnLife::PunchIcon(float seconds) {
  if (!Icon) return;
  // Killing a punch partway can leave the icon misshapen, so its scale is reset before a new one.
  tween::Kill(Icon->GetNode());
  Icon->GetNode().localScale = glm::vec3(1.f);
  tween::Punch(*Icon, tween::Property::Scale, kPunch, seconds, kPunchVibrato, 1.f).OnComplete(*this, [this] {
    if (Icon) Icon->GetNode().localScale = glm::vec3(1.f);
  });
}

// Marks a life's arrival with sound and punch only; the number changes through SetLifePowerUI. The
// sound plays even without an icon.
void BtnLife::PlayLifeAni() {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::get_reward);
  if (!Icon) return;
  tween::Kill(Icon->GetNode());
  Icon->GetNode().localScale = glm::vec3(1.f);
  tween::Punch(*Icon, tween::Property::Scale, kPunch, kArrivalPunchSeconds, kPunchVibrato, 1.f)
      .OnComplete(*this, [this] {
        if (Icon) tween::Scale(*Icon, 1.f, kSettleSeconds);
      });
}
