#pragma once
// Draws one entry at random from a list with the game's shared random
// source, taking it out of the list.
#include <vector>

#include "engine/core/random.h"

template <class T>
T DrawFrom(std::vector<T>& list) {
  int at = Random::Shared().Range(0, static_cast<int>(list.size()));
  T v = list[at];
  list.erase(list.begin() + at);
  return v;
}
