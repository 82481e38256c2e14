#pragma once
// What the driver's `screen` command lists: the open dialogs, and each
// visible text and button with its rectangle in screen pixels and, when a
// tap there would reach it now, the point to tap.
#include "engine/core/json.h"

namespace drive {

json::Array VisibleItems();
void InstallScreenProbes();

}  // namespace drive
