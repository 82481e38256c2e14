#pragma once
// The daily quotas of rewarded videos (lives, shop coins) count the device's
// local day of the year. The first look on a new day stores the day, which
// fills both quotas again.
#include <string>

// Today's local day of the year, 1 to 366.
int LocalDayOfYear();
// Refills the quotas when the stored day is not today; true when it did.
bool RollAdDay();
// "Free(n)" while some are left, "Times Full" when none.
std::string AdQuotaText(int left);
