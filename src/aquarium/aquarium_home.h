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
// Registers the managers' set-ups and, while no home screen claims the home
// scene, a home scene of the tank alone.
void Install();
}  // namespace aquarium
