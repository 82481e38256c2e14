#pragma once
// What the aquarium puts into the game's scenes: the living tank behind the
// home screen (its background, fish, turtle and water) and the dimmed
// background of a level. The home screen's builder calls BuildTank first,
// so its UI lies over the tank; Install registers the aquarium's managers
// with the boot.
class Node;

namespace aquarium {
// Builds the tank under `root`; gives the tank's node.
Node& BuildTank(Node& root);
// The level's backdrop: the chosen background, dimmed, under the board.
Node& BuildLevelBg(Node& root);
// Registers the managers' set-ups and puts the tank and the aquarium's
// buttons into the home screen.
void Install();
}  // namespace aquarium
