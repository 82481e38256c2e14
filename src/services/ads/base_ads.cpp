/*
 * Keeps a short revenue history and uses the best value in it to guide which unit is requested.
 * The history lives in memory and is mirrored to preferences, from where it is read back when
 * memory is empty. LoadAd asks the derived waterfall for a unit, and InitRequestType labels
 * requests from the current load state.
 */
#include "services/ads/base_ads.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/store/prefs.h"
#include "services/ads/ad_types.h"
#include "services/dorv_logger.h"

namespace Dorvane {
namespace {
constexpr size_t kHistorySize = 3;
constexpr int kMaxBackoffPower = 6;
}  // namespace

float BaseAds::Backoff(int attempt) {
  return static_cast<float>(std::pow(2.0, std::min(kMaxBackoffPower, attempt)));
}

void BaseAds::LoadAd(double revenue, LoadState kind) {
  std::optional<AdConfigInfo> unit = GetAdUnitId(revenue);
  // No unit, or one with an empty id, ends the call silently without a request.
  if (!unit || unit->aid.empty()) return;
  // Without any history the caller's kind is ignored and the request counts as BASE.
  LoadAd(*unit, historyRevenueList.empty() ? LoadState::BASE : kind);
}

void BaseAds::SetHistoryRevenue(const std::string& adFormat, double revenue) {
  // The oldest entry sits at index 0 and goes first: 1, 2, 3 plus 4 becomes 2, 3, 4. Positions
  // shift, so every stored key is rewritten below.
  if (historyRevenueList.size() >= kHistorySize) historyRevenueList.erase(historyRevenueList.begin());
  historyRevenueList.push_back(revenue);
  for (size_t i = 0; i < historyRevenueList.size(); ++i)
    Prefs::Shared().SetFloat(fmt::format(AdConst::HISTORY_MAX_REVENUE, adFormat, i),
                             static_cast<float>(historyRevenueList[i]));
}

double BaseAds::GetHistoryMaxRevenue(const std::string& adFormat) {
  if (historyRevenueList.empty()) {
    for (size_t i = 0; i < kHistorySize; ++i) {
      std::string key = fmt::format(AdConst::HISTORY_MAX_REVENUE, adFormat, i);
      if (Prefs::Shared().Has(key)) historyRevenueList.push_back(Prefs::Shared().GetFloat(key));
    }
  }
  double best = 0;
  for (double r : historyRevenueList) best = std::max(best, r);
  DorvLogger::Logf("DVLog", "max revenue : {}", best);
  return best;
}

void BaseAds::SetWinner(const AdPtr& base, const AdPtr& top) {
  // On equal revenue the base ad wins, because top must be strictly higher.
  if (base && top)
    (top->revenue > base->revenue ? top : base)->isWinner = true;
  else if (base)
    base->isWinner = true;
  else if (top)
    top->isWinner = true;
  baseAd = nullptr;
}

AdPtr BaseAds::GetOptimalAd() const {
  AdPtr best;
  // Equal revenues keep the ad that comes first in the cache; an empty cache gives null.
  for (const AdPtr& ad : dorvAdsList)
    if (!best || ad->revenue > best->revenue) best = ad;
  return best;
}

std::string BaseAds::InitRequestType() {
  if (historyRevenueList.empty() || adsInfoList.empty()) {
    requestLayer = 0;
    requestStep = 0;
  } else if (loadState == LoadState::WIN) {
    requestLayer = 1;
    requestStep = 0;
  } else if (loadState == LoadState::BASE) {
    requestLayer = 2;
    requestStep = 0;
  } else {
    // TOP requests keep the layer and count steps, so a BASE request "2_0" is followed by "2_1"
    // and "2_2". Each call advances the step, so call it once per request.
    requestStep += 1;
  }
  return fmt::format("{}_{}", requestLayer, requestStep);
}

}  // namespace Dorvane
