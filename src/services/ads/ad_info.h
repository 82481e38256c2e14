#pragma once
// The revenue record of one shown ad as the mediation service describes it,
// and the layer's fixed interstitial unit. Reports read them; the ad flow
// itself works on DorvAdInfo.
#include <string>

#include "services/analytics/analytic_template.h"

namespace Dorvane {

struct AdInfo {
  std::string unit_name;
  std::string format;
  std::string network;
  std::string network_placement;
  std::string placement;
  std::string creative;
  double revenue = 0;
  std::string revenue_precision;
  std::string dspName;
};

struct AdConfig {
  static constexpr const char* InterstitialAdUnitId = "3f9c2a7d5e1b8c04";
};

// The ad layer's vocabulary rows: the analytics row shape.
using AdanalyticTemplate = AnalyticTemplate;

}  // namespace Dorvane
