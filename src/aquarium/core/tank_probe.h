#pragma once
// What the test driver's "tank" command answers: every swimming fish with
// its tank position, heading, screen outline and face point, each bubble of
// the overlay with what it shows and where it is drawn, and the turtle. The
// overlay registers it while the home scene lives.
#include "engine/core/probe.h"

class FishTrackUI;

namespace tank_probe {
probe::Answer Describe(const FishTrackUI& overlay);
}  // namespace tank_probe
