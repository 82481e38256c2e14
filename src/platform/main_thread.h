#pragma once
// Hands work from any thread to the engine's main thread, and runs the
// platform's own timed answers there. Outside services answer a frame later
// at the earliest; the stand-ins' host component pumps this every frame.
#include <functional>

namespace platform {

// Thread-safe: queues fn to run on the main thread at the next pump.
void PostToMain(std::function<void()> fn);
// Main thread only: runs fn after `realSeconds` of real time (0: next frame).
void After(double realSeconds, std::function<void()> fn);
// Runs what is due. Called once a frame by the host; tests may call it.
void PumpMain();
// Makes sure the host component that pumps exists in the current scene.
void EnsureHost();
// Drops every queued call (a test's fresh start).
void ResetMain();

}  // namespace platform
