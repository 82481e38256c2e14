#pragma once
// The pictures of what giving up or losing a level costs: the life alone, or
// the life beside the win streak's trophy when a streak is at stake on the
// level. The quit dialog and group B's fail dialog show them.
#include "engine/anim/clip_player.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace lose_hearts {

struct Pictures {
  Ref<Node> heart1;  // the life alone
  Ref<Node> heart2;  // the life and the trophy
  Ref<Image> trophy;
  // Each picture's animator; its "Play" is the beat that says what is at stake.
  Ref<ClipPlayer> heartAnim1, heartAnim2;
};

inline constexpr std::string_view kPlayTrigger = "Play";

// The two pictures, centred at `y` of `body`; the second hidden.
Pictures Build(Node& body, float y);
// 1 when a win streak above 0 counts on this level, else 0.
int HeartIndex(int streak, int level);
// Shows the picture of `index`; the trophy of the streak's size.
void Show(const Pictures& pictures, int index, int streak);
// The animator of the picture of `index`.
ClipPlayer* Animator(const Pictures& pictures, int index);
// The shown picture's beat, once the dialog stands.
void Beat(const Pictures& pictures, int index);

}  // namespace lose_hearts
