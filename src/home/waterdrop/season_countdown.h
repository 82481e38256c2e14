#pragma once
// The countdown both water-drop dialogs show: the time left of the season,
// told once a second, and the dialog's own close as the season runs out.
#include <functional>

#include "engine/scene/routine.h"
#include "engine/ui/text.h"

namespace water_drop {
// Runs for as long as the dialog that starts it; `time` shows what is left
// and `close` closes the dialog.
Routine SeasonCountdown(Ref<Text> time, std::function<void()> close);
}  // namespace water_drop
