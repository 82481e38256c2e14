#include "engine/host/app.h"

#include "engine/host/app_window.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/gfx/atlas.h"
#include "engine/host/x_errors.h"
#include "engine/scene/scene.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/pointer_input.h"

namespace host {
namespace {
// The window takes at most this share of the desktop's usable height.
constexpr float kDesktopShare = 0.9f;

glm::ivec2 FitToDesktop(glm::ivec2 size) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return size;
  float scale = std::min(kDesktopShare * static_cast<float>(usable.h) / static_cast<float>(size.y),
                         kDesktopShare * static_cast<float>(usable.w) / static_cast<float>(size.x));
  return glm::max(glm::ivec2(glm::vec2(size) * scale), glm::ivec2(90, 160));
}

void SayNoDisplay(const char* what) { std::fprintf(stderr, "lumbrel: %s: %s\n", what, SDL_GetError()); }

// Video drivers that open no window anyone can see. SDL falls back to one of
// them when it finds no display, which would leave the game running unseen.
bool DrawsUnseen(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

void SayNoVisibleWindow() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen && *chosen) {
    std::fprintf(stderr, "lumbrel: no display: SDL_VIDEODRIVER=%s opens no visible window\n", chosen);
    return;
  }
  std::fprintf(stderr,
               "lumbrel: no display: neither DISPLAY nor WAYLAND_DISPLAY names one to open a window on\n");
}

}  // namespace

App& App::Get() {
  // The renderer must outlive the app, whose window shuts GL down.
  gfx::Renderer::Get();
  static App app;
  return app;
}

App::App() = default;
App::~App() = default;

bool App::Open(const AppOptions& options) {
  m_Headless = options.headless;
  if (m_Headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SayNoDisplay("no display");
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!m_Headless && (!driver || DrawsUnseen(driver))) {
    SayNoVisibleWindow();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  m_Window = std::make_unique<Window>();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  glm::ivec2 size = m_Headless ? options.size : FitToDesktop(options.size);
  Uint32 flags =
      SDL_WINDOW_OPENGL | (m_Headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  m_Window->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      size.x, size.y, flags);
  if (!m_Window->window) {
    SayNoDisplay("no display");
    m_Window.reset();
    return false;
  }
  m_Window->context = SDL_GL_CreateContext(m_Window->window);
  if (!m_Window->context || SDL_GL_MakeCurrent(m_Window->window, m_Window->context) != 0) {
    SayNoDisplay("no OpenGL ES 3.0");
    m_Window.reset();
    return false;
  }
  SDL_GL_SetSwapInterval(0);
  if (!m_Headless) KeepGoingOnXErrors();
  // Offscreen, nothing ever swaps the screen's picture away; nor in a window
  // shown by copying from its back buffer.
  gfx::Renderer::Get().SetScreenKept(m_Headless || m_SubBuffer.Find());
  if (!gfx::Renderer::Get().InitGl()) {
    std::fprintf(stderr, "lumbrel: no OpenGL ES 3.0: the shaders don't build\n");
    m_Window.reset();
    return false;
  }
  SDL_GL_GetDrawableSize(m_Window->window, &m_ScreenPx.x, &m_ScreenPx.y);
  if (m_Headless) m_ScreenPx = options.size;
  input::SetScreenSize(m_ScreenPx);
  // Typed text arrives only while a text field has the focus, so a phone
  // shows its keyboard only then.
  input::SetTextInputSwitch([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
  if (!options.atlasDir.empty()) gfx::LoadAtlases(options.atlasDir);
  return true;
}

void App::Close() {
  input::SetTextInputSwitch(nullptr);
  m_Window.reset();
}

bool App::DrawingAvailable() const { return m_Window && gfx::Renderer::Get().DrawingOn(); }

std::optional<float> App::DisplayDensity() const {
  // A phone's screen of 160 dots per inch is density 1.
  constexpr float kBaselineDpi = 160.f;
  if (!m_Window || !m_Window->window) return std::nullopt;
  int display = SDL_GetWindowDisplayIndex(m_Window->window);
  float diagonal = 0.f;
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.f)
    return std::nullopt;
  return diagonal / kBaselineDpi;
}

void App::StepFrame() { Scene::Get().Step(Scene::kFrameSeconds); }

gfx::FrameStats App::DrawFrame() { return gfx::Renderer::Get().Draw(m_ScreenPx); }

bool App::Shot(const std::string& path) {
  DrawFrame();
  return gfx::Renderer::Get().Capture(path);
}

void App::SetPaused(bool paused) {
  if (m_Paused == paused) return;
  m_Paused = paused;
  Scene::Get().SetAppPaused(paused);
}

void App::Present() {
  if (!m_Window || !m_Window->window) return;
  if (!m_SubBuffer.Found()) {
    SDL_GL_SwapWindow(m_Window->window);
    return;
  }
  int64_t refused = XErrorsSeen();
  m_SubBuffer.Present(gfx::Renderer::Get().RedrawnPlaces(), m_ScreenPx);
  // A copy refused (the window grew between the events and this frame): the
  // back buffer is made to follow the window, and the next frame drawn whole.
  if (XErrorsSeen() != refused) FollowWindowSize();
}

void App::FollowWindowSize() {
  // The back buffer is sized to the window at a swap. What it held is gone
  // then, so the next frame is drawn whole; the swap shows the last one.
  if (m_SubBuffer.Found()) SDL_GL_SwapWindow(m_Window->window);
  gfx::Renderer::Get().Invalidate();
}

}  // namespace host
