#pragma once
// Parameters of analytics events and remote defaults: named values in their
// order, each keeping its type (integer, float, text, bool, or none).
#include "platform/typed_params.h"

namespace Dorvane {
using ServiceParams = platform::TypedParams;
}  // namespace Dorvane
using Dorvane::ServiceParams;
