/*
 * Passes calls to the installed hooks; without them an action runs at once and a check does
 * nothing.
 */
#include "home/home_pop_ups.h"

namespace HomePopUps {

Hooks& Installed() {
  static Hooks hooks;
  return hooks;
}

void AddAutoPopUI(Kind kind, std::function<void()> action) {
  if (Installed().add) return Installed().add(kind, std::move(action));
  if (action) action();
}

void CheckAutoPop() {
  if (Installed().check) Installed().check();
}

}  // namespace HomePopUps
