#pragma once
// The live features' way into the home screen's queue of automatic pop-ups.
// The start-up installs the queue's two calls; until it does, a queued
// pop-up runs at once and a check does nothing, so no grant or animation
// ever waits on a queue that isn't there.
#include <functional>

namespace HomePopUps {

// The kinds this feature queues, by their place in the queue's order.
enum class Kind { WaterDropUnlock = 3, WaterDropAddAni = 4, LevelGetStarAni = 5, Daily = 6 };

struct Hooks {
  std::function<void(Kind kind, std::function<void()> action)> add;
  std::function<void()> check;
};
Hooks& Installed();

void AddAutoPopUI(Kind kind, std::function<void()> action);
void CheckAutoPop();

}  // namespace HomePopUps
