#pragma once
// The cut-out rigs of the board's characters: the shell and its octopus,
// the pufferfish of the moving goal, the ice of a stacked tile, the hint's
// frame and sparkles, the leaf, the elevator's column and the pond's koi.
// Each builder makes the parts under a node and gives it a clip player with
// the clips that the views play by name; the tile template calls them once
// per pooled view.
#include "engine/anim/clip_player.h"

class Image;

namespace board_rigs {

// The clam on a two-by-two plate: "loop", "click", "released", "run". The
// octopus sits in `Puffer`, the node that flies to the goal bar; the shell
// and its plate (the tile's hit area) fade out during "run".
struct ShellRig {
  ClipPlayer* player = nullptr;
  Node* puffer = nullptr;
  Image* plate = nullptr;
};
ShellRig BuildShell(Node& parent);

// The moving goal's pufferfish, filling the face: "loop", "click", "out",
// "in", "outtoleft", "outtoright".
ClipPlayer& BuildPuffer(Node& fish);

// The ice over a stacked tile: "1" to "3" (the cover with 3, 2 or 1 faces
// left), "{k}open", "{k}loop", "{k}gone", "{k}close" and "4" (no ice left).
ClipPlayer& AddIceClips(Node& ice);

// The hint look over a tile's face: "ruchang" (in), "xuanzhong" (held,
// looping) and "chuchang" (out, one second). Drives `HintGlow`, `HintFrame`
// and the sparkles that it adds under `face`.
ClipPlayer& BuildHint(Node& face);

// The leaf over a turn-over tile: "close", "open", "closeT".
ClipPlayer& AddLeafClips(Node& leaf);

// The elevator's column of `layers` pictures: a clip per height ("0" to
// "4") and one per change ("{old}_{new}").
ClipPlayer& AddElevatorClips(Node& column, int layers);

// A koi on a pond-fish tile, in four skins ("blue", "pink", "red",
// "violet"): "onboard_loop", "onboard_click", "blink" (on track 1),
// "onboard_unlock" and "jump".
ClipPlayer& BuildPondFish(Node& parent);

// The ice sprite for cover stage k (1: three faces left) or "" for none.
const char* IceSprite(int k);

}  // namespace board_rigs
