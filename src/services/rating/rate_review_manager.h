#pragma once
// Decides when the game should be asked for a rating prompt, on a schedule
// of levels and days since the first open, and records the answer. Nothing
// in the game calls it yet; it is complete but idle.
#include <vector>

namespace Dorvane {

struct Interval {
  int levels = 0;
  int days = 0;
};

enum class RateResult { NotFullStar = 0, FullStar = 1, Skip = 2 };

class RateReviewManager {
 public:
  static void ShowRateReviewFlow(int currentLevel, bool skipFirstLevel,
                                 const std::vector<Interval>* intervalList);
  static void ShowRateFlow();
  static void SetRated(RateResult rateResult, int currentLevel, bool feedback);
  static void ResetProcess() { isFirstLevel = true; }

 private:
  static inline bool isFirstLevel = true;
};

}  // namespace Dorvane
