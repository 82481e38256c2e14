/*
 * Picks the moment for a rating prompt from progress kept in Prefs, and turns the player's answer
 * into the state that the next check reads. Each skip stored by SetRated moves ShowRateReviewFlow
 * one step along the schedule, while another answer ends scheduled prompts for good. ShowRateFlow
 * raises the same event with no check at all.
 */
#include "services/rating/rate_review_manager.h"

#include "engine/store/prefs.h"
#include "platform/ports.h"
#include "services/dorv_event_handler.h"
#include "services/status_manager.h"

namespace Dorvane {
namespace {
constexpr const char* kRateCount = "dorv_rate_count";
constexpr const char* kLastRateDay = "dorv_last_rate_day";
constexpr const char* kLastRateLevel = "dorv_last_rate_level";
constexpr const char* kHasRated = "dorv_has_rated";
const std::vector<Interval> kDefaultSchedule = {{6, 0}, {30, 3}, {50, 7}};
}  // namespace

void RateReviewManager::ShowRateReviewFlow(int currentLevel, bool skipFirstLevel,
                                           const std::vector<Interval>* intervalList) {
  Prefs& prefs = Prefs::Shared();
  if (prefs.Has(kHasRated)) return;
  const std::vector<Interval>& schedule =
      intervalList && !intervalList->empty() ? *intervalList : kDefaultSchedule;
  const int skips = prefs.GetInt(kRateCount), lastDay = prefs.GetInt(kLastRateDay),
            lastLevel = prefs.GetInt(kLastRateLevel);
  const int hours = StatusManager::Hours();
  if (skips < static_cast<int>(schedule.size()) && !(skipFirstLevel && isFirstLevel)) {
    // The skip count is the index, so the default schedule stops asking after three skips.
    const Interval& step = schedule[static_cast<size_t>(skips)];
    // Both distances run from the last skip. After one skip at level 8 on day 0, the default step
    // {30, 3} waits for level 38 and 72 full hours.
    if (currentLevel - lastLevel >= step.levels && hours / 24 - lastDay >= step.days)
      DorvEventHandler::ShowRateReviewFlowEvent();
  }
  // Cleared even when no prompt was due, so skipFirstLevel holds back one call per process.
  isFirstLevel = false;
}

void RateReviewManager::ShowRateFlow() { DorvEventHandler::ShowRateReviewFlowEvent(); }

void RateReviewManager::SetRated(RateResult rateResult, int currentLevel, bool feedback) {
  Prefs& prefs = Prefs::Shared();
  if (rateResult == RateResult::Skip) {
    prefs.SetInt(kRateCount, prefs.GetInt(kRateCount) + 1);
    prefs.SetInt(kLastRateDay, StatusManager::Hours() / 24);
    prefs.SetInt(kLastRateLevel, currentLevel);
    return;
  }
  prefs.SetInt(kHasRated, 1);
  platform::DevicePort& device = *platform::Ports::Get().device;
  if (rateResult == RateResult::FullStar)
    device.OpenUrl("market://details?id=" + device.PackageId());
  else if (feedback)
    StatusManager::Feedback();
}

}  // namespace Dorvane
