#pragma once
// Tells the player on screen, once a run each, that a damaged save was set
// aside for a new one, and that progress can't be saved and what to do. The
// game plays on meanwhile and the saved game keeps retrying. The boot starts
// the watch; the notices wait until the boot has led to a scene of play.
#include <string_view>

class SaveNotice {
 public:
  static constexpr std::string_view kSetAside =
      "Your saved game couldn't be read, so a new one was started; the old file was kept.";
  // Looks at the saved game at every late frame from now on.
  static void Watch();
};
