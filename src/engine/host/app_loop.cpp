// The windowed frame loop, events and the headless benchmark.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/host/app.h"
#include "engine/host/app_window.h"
#include "engine/host/quit_watch.h"
#include "engine/scene/scene.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/pointer_input.h"

namespace host {
namespace {
// After a stall, catch up at most this many steps rather than spiral.
constexpr int kMaxCatchUpSteps = 5;
// While minimised the loop waits for events this long at a time.
constexpr int kPausedWaitMs = 250;
// A request to quit ends the process within a second: the loop's own end and
// the save's last write take a frame or two, and this is the most it waits.
constexpr std::chrono::milliseconds kQuitGrace{900};

using Steady = std::chrono::steady_clock;

// The editing keys a text field understands; other keys are not routed.
std::optional<input::Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return input::Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return input::Key::Enter;
    case SDLK_BACKSPACE:
      return input::Key::Backspace;
    case SDLK_DELETE:
      return input::Key::Delete;
    case SDLK_LEFT:
      return input::Key::Left;
    case SDLK_RIGHT:
      return input::Key::Right;
    case SDLK_HOME:
      return input::Key::Home;
    case SDLK_END:
      return input::Key::End;
    default:
      return std::nullopt;
  }
}

double Ms(Steady::time_point a, Steady::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

Spread SpreadOf(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  auto at = [&](double q) {
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
  };
  return {at(0.5), at(0.99), v.back()};
}

}  // namespace

void App::HandleEvent(const void* raw, bool& quit) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  // What the player does is answered at the full rate at once.
  if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION ||
      e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION ||
      e.type == SDL_KEYDOWN || e.type == SDL_TEXTINPUT || e.type == SDL_WINDOWEVENT)
    m_Pacer.Input();
  // Window points to drawable pixels (they differ on high-density screens).
  auto toPx = [&](int x, int y) {
    glm::ivec2 points;
    SDL_GetWindowSize(m_Window->window, &points.x, &points.y);
    return glm::vec2(x, y) * glm::vec2(m_ScreenPx) / glm::max(glm::vec2(points), glm::vec2(1.f));
  };
  switch (e.type) {
    case SDL_QUIT:
      quit = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        input::Press(toPx(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) input::Move(toPx(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) input::Release();
      break;
    case SDL_FINGERDOWN:
      input::Press(glm::vec2(e.tfinger.x, e.tfinger.y) * glm::vec2(m_ScreenPx));
      break;
    case SDL_FINGERMOTION:
      input::Move(glm::vec2(e.tfinger.x, e.tfinger.y) * glm::vec2(m_ScreenPx));
      break;
    case SDL_FINGERUP:
      input::Release();
      break;
    case SDL_KEYDOWN: {
      std::optional<input::Key> key = KeyOf(e.key.keysym.sym);
      // Held editing keys repeat; a held Esc or Enter acts once.
      bool once = key == input::Key::Escape || key == input::Key::Enter;
      if (key && !(once && e.key.repeat)) input::KeyDown(*key);
      break;
    }
    case SDL_TEXTINPUT:
      input::TypeText(e.text.text);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      // A window taken off the screen (some desktops hide rather than minimise) rests too.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
        SetPaused(true);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
        SetPaused(false);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SDL_GL_GetDrawableSize(m_Window->window, &m_ScreenPx.x, &m_ScreenPx.y);
        input::SetScreenSize(m_ScreenPx);
        // The kept back buffer keeps its size until a swap: copied from at
        // the window's new size it would be read past its end.
        FollowWindowSize();
      }
      // The window's picture may be gone: the next frame is drawn even if unchanged.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
        gfx::Renderer::Get().Invalidate();
      break;
    default:
      break;
  }
}

void App::PumpEvents(bool& quit) {
  SDL_Event e;
  if (m_Paused && SDL_WaitEventTimeout(&e, kPausedWaitMs)) HandleEvent(&e, quit);
  while (SDL_PollEvent(&e)) HandleEvent(&e, quit);
}

int App::Run() {
  if (!m_Window) return 1;
  const auto step =
      std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(Scene::kFrameSeconds));
  auto next = Steady::now();
  bool quit = false;
  WatchQuitSignals(kQuitGrace);
  while (!quit) {
    PumpEvents(quit);
    quit = quit || m_QuitRequested || QuitSignalled();
    if (m_Paused) {
      next = Steady::now();
      continue;
    }
    int steps = 0;
    bool build = false;
    for (auto now = Steady::now(); now >= next && steps < kMaxCatchUpSteps; ++steps, next += step) {
      StepFrame();
      build = m_Pacer.BuildThisStep() || build;
    }
    if (steps == kMaxCatchUpSteps) next = Steady::now() + step;
    // An unchanged frame is not drawn, and the window keeps showing the last one.
    if (build) {
      gfx::FrameStats stats = DrawFrame();
      m_Pacer.Built(stats);
      if (stats.drawn) Present();
    }
    std::this_thread::sleep_until(next);
  }
  Scene::Get().Shutdown();
  Close();
  return 0;
}

BenchResult App::Bench(int frames) {
  BenchResult r;
  std::vector<double> logic, frame;
  logic.reserve(static_cast<size_t>(frames));
  frame.reserve(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    auto t0 = Steady::now();
    StepFrame();
    auto t1 = Steady::now();
    gfx::FrameStats stats = DrawFrame();
    gfx::Renderer::Get().Finish();
    auto t2 = Steady::now();
    logic.push_back(Ms(t0, t1) + stats.sourceMs);
    frame.push_back(Ms(t0, t2));
    r.drawCalls = std::max(r.drawCalls, stats.drawCalls);
  }
  r.logicMs = SpreadOf(std::move(logic));
  r.frameMs = SpreadOf(std::move(frame));
  return r;
}

}  // namespace host
