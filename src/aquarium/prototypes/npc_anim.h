#pragma once
// A character's idle player: it loops the idle, blinks, and every five
// seconds looks round or blinks at random. Holds the character's clip
// player; nothing in the game places one.
#include <string_view>

#include "engine/anim/clip_player.h"
#include "engine/scene/component.h"

class NPCAnim : public Component {
 public:
  enum class Animation { eye_blink = 0, eye_look = 1, idle = 2, idle_jump = 3, idle_talk = 4 };
  static constexpr const char* kTweenId = "npc_anims";

  // The body (track 0) and the eyes (blink on track 1, look on track 0); the
  // clips carry their own loops.
  Ref<ClipPlayer> m_Body, m_Eyes;

  static std::string_view Name(Animation a);
  void Play(Animation a, bool loop);
  void Stop();
  void PlayAnims();
  void PlayEyeBlink();
  void PlayEyeLook();
};
