#include "platform/standin_presenter.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "platform/journal.h"

namespace platform {
namespace {
std::unique_ptr<StandInPresenter> g_Presenter;
bool g_Open = false;
bool g_Paused = false;
bool g_Form = false;
}  // namespace

void SetPresenter(std::unique_ptr<StandInPresenter> presenter) { g_Presenter = std::move(presenter); }
StandInPresenter* GetPresenter() { return g_Presenter.get(); }

bool ScreenSession::Open(const StandInScreen& screen, std::function<void(int)> onChoice) {
  if (g_Open) return false;
  g_Open = true;
  Journal::Get().Write("screen", "open", screen.kind);
  // An ad or the store's sheet takes the whole screen, sends the game to the
  // background and stops it; a consent form is a dialog over the running
  // game, which goes on beneath it (the boot among it).
  g_Form = screen.kind == "consent";
  g_Paused = !g_Form;
  if (g_Paused) {
    Clock::Get().HoldGameTime(true);
    Scene::Get().SetAppPaused(true);
  }
  if (g_Presenter) g_Presenter->Open(screen, std::move(onChoice));
  if (g_Form) FormShown()(true);
  return true;
}

void ScreenSession::SetCountdown(int secondsLeft) {
  if (g_Open && g_Presenter) g_Presenter->SetCountdown(secondsLeft);
}

void ScreenSession::Close() {
  if (!g_Open) return;
  g_Open = false;
  if (g_Presenter) g_Presenter->Close();
  if (g_Paused) {
    Scene::Get().SetAppPaused(false);
    Clock::Get().HoldGameTime(false);
  }
  Journal::Get().Write("screen", "close");
  if (std::exchange(g_Form, false)) FormShown()(false);
}

bool ScreenSession::IsOpen() { return g_Open; }

bool ScreenSession::FormOpen() { return g_Open && g_Form; }

Signal<bool>& ScreenSession::FormShown() {
  static Signal<bool> shown;
  return shown;
}

void ScreenSession::Reset() {
  if (g_Open && g_Paused) Clock::Get().HoldGameTime(false);
  g_Open = false;
  g_Form = false;
}

}  // namespace platform
