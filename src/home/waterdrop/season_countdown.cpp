/*
 * Ticks once per real second, rewriting the season's time until one second or less remains, then
 * closes the owner and ends.
 */
#include "home/waterdrop/season_countdown.h"

#include "framework/core/time_util.h"
#include "home/waterdrop/water_drop_active_manager.h"

namespace water_drop {
namespace {
constexpr float kTickSeconds = 1.f;
constexpr int kCloseAtSeconds = 1;
}  // namespace

Routine SeasonCountdown(Ref<Text> time, std::function<void()> close) {
  while (true) {
    co_await RealSeconds(kTickSeconds);
    int remaining = WaterDropActiveManager::Instance().ActiveRemainTime();
    if (remaining <= kCloseAtSeconds) {
      close();
      co_return;
    }
    // A lost label skips the text only; the closing still happens.
    if (time) time->SetText(TimeUtil::SecondsToString(remaining, true));
  }
}
}  // namespace water_drop
