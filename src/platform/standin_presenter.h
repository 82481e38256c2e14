#pragma once
// What a stand-in's screen shows, and the interface through which it is
// shown. The app implements the presenter with the game's kit; with none
// installed the screens answer by the set outcome at once. A screen says it
// is a test and that no money moves.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace platform {

struct StandInScreen {
  std::string kind;   // "ad", "store", "consent"
  std::string title;  // "Test ad", ...
  std::string body;
  std::vector<std::string> buttons;  // tapped index goes to onChoice
  int countdownSeconds = 0;          // 0: no countdown
  std::string notice = "This is a test. No money moves.";
};

class StandInPresenter {
 public:
  virtual ~StandInPresenter() = default;
  // Covers the screen at once and blocks input to the game beneath it.
  // onChoice gets the tapped button's index.
  virtual void Open(const StandInScreen& screen, std::function<void(int choice)> onChoice) = 0;
  virtual void SetCountdown(int secondsLeft) = 0;
  virtual void Close() = 0;
  // The test banner: a strip that fits the 150 units under the bottom bar.
  virtual void SetBannerVisible(bool /*visible*/) {}
};

void SetPresenter(std::unique_ptr<StandInPresenter> presenter);
StandInPresenter* GetPresenter();

// One stand-in screen on show: while a full-screen one (an ad, the store's
// sheet) is open, game time is held and the app is paused; both come back
// when it closes. A consent form is a dialog over the running game, which
// goes on beneath it; it is announced, so that what holds its own clock
// under a dialog (a level) holds it under the form too. At most one at a time.
class ScreenSession {
 public:
  // False when another screen is up (the caller answers as a failure).
  static bool Open(const StandInScreen& screen, std::function<void(int choice)> onChoice);
  static void SetCountdown(int secondsLeft);
  static void Close();
  static bool IsOpen();
  // A consent form is up.
  static bool FormOpen();
  // Raised with true when a consent form opens and false when it closes.
  static Signal<bool>& FormShown();
  // Forgets a screen left open and gives back its hold on game time, without
  // touching the scene (a test's fresh process).
  static void Reset();
};

}  // namespace platform
