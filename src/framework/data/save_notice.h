#pragma once
// Tells the player on screen, once a run, that progress can't be saved and
// why. The game plays on meanwhile and the saved game keeps retrying. The
// boot starts the watch; the notice waits until the dialog canvas stands.
#include <string>
#include <string_view>

class SaveNotice {
 public:
  // Looks at the saved game at every late frame from now on.
  static void Watch();
  // The line shown for a problem of the saved game.
  static std::string Text(std::string_view problem);
};
