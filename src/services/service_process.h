#pragma once
// Forgets everything the service layer holds for this process, as a new
// start of the app would: subscribers, ready platforms, the ad layer, the
// purchase wrapper, loaded rules. The save and the stand-ins stay; the stand-ins
// keep what the old layer subscribed, so a caller that goes on with the same
// ports resets them too. Tests use it.
namespace Dorvane {
void ResetServiceProcess();
}  // namespace Dorvane
