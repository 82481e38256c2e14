#pragma once
// The sign-in gift box as a cut-out rig: a base, a lid that lifts off on its
// back hinge, the light inside and the rays behind, with the five clips the
// calendar and the claim dialog play. A day's box is a gift, the last day's
// and the claim dialog's a chest. The rig's root carries a canvas group, so
// the whole box fades as one.
#include "engine/anim/clip_player.h"
#include "engine/scene/node.h"

namespace gift_box {

// A closed box: a day not yet due.
inline constexpr const char* kStatic = "1_static";
// Today's open day, wriggling for a tap.
inline constexpr const char* kWaiting = "2_xunhuan_l";
// The box opening (once).
inline constexpr const char* kOpen = "3_kaiqi";
// The opened box idling, its light shining.
inline constexpr const char* kOpenLoop = "4_kaiqi_xunhuan";
// A claimed day: opened and empty, the lid resting on its hinge.
inline constexpr const char* kClaimedLoop = "4_kaiqi_xunhuan2";

enum class Kind { Gift, Chest };

// A box `size` canvas units wide at (x, y) of `parent`, showing its closed
// pose until a clip plays.
ClipPlayer& Build(Node& parent, Kind kind, float size, glm::vec2 at);

// Greys or colours every part of the box.
void SetGrey(ClipPlayer& box, bool grey);

}  // namespace gift_box
