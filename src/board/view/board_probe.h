#pragma once
// What the test driver's "board" command answers: the level, its state, the
// goals, every live tile (with the screen point that would tap it now) and
// the elevators. The board controller registers it while it lives.
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/probe.h"

class CardController;
class Card;

namespace board_probe {
probe::Answer Describe(const CardController& controller);
// A screen point on the tile's face that no tile drawn above it covers, or
// nothing when a tap could not reach the tile now.
std::optional<glm::vec2> TapPoint(const Card& card);
}  // namespace board_probe
