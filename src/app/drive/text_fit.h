#pragma once
// What the driver's `fit` command reports: every text drawn now whose
// glyphs run past its own box, or under a text or a button drawn over it.
// A box is the node's rectangle, so a text placed inside its plate's
// border that still fits its box stays clear of the border too.
#include "engine/core/json.h"

namespace drive {

json::Object TextFit();

}  // namespace drive
