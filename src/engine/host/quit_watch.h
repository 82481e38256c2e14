#pragma once
// The system's request to quit (SIGTERM, or SIGINT from a terminal). The
// windowed loop ends at the frame after it and writes the save as it closes;
// should that not happen within a grace period (a frame stuck in the window
// system, an exit that hangs), the process ends then all the same, with the
// save as the last frame wrote it.
#include <chrono>

namespace host {

// Takes over the two signals from here on; the first call starts the watch.
void WatchQuitSignals(std::chrono::milliseconds grace);
// A quit signal has arrived.
bool QuitSignalled();

}  // namespace host
