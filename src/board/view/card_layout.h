#pragma once
// The templates of the board's views: each builds the nodes of a seat, an
// elevator or a tile view of one kind and wires its fields. The registry
// calls them to fill and grow its pools.
#include "board/model/special_type.h"

class Node;
class Card;
class CardSeat;
class Elevator;

namespace card_layout {
Card& BuildCard(Node& parent, SpecialType type);
CardSeat& BuildSeat(Node& parent);
Elevator& BuildElevator(Node& parent);
}  // namespace card_layout
