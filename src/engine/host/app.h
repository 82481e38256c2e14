#pragma once
// The host: the window, its GL ES 3.0 context, the input it delivers and the
// frame loop. The game's main opens an App and runs it; the test driver
// opens one headless and steps and draws it on command. One per process.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/gfx/renderer.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/sub_buffer_present.h"

namespace host {

struct AppOptions {
  std::string title = "Lumbrel";
  glm::ivec2 size{540, 960};  // portrait; a window is scaled to fit the desktop
  bool headless = false;      // no visible window, frames only on command
  std::string atlasDir;       // baked atlases to load; empty: none
};

struct Spread {
  double p50 = 0, p99 = 0, max = 0;
};
struct BenchResult {
  Spread logicMs;     // all but GL
  Spread frameMs;     // with GL finished
  int drawCalls = 0;  // most in one frame
};

class App {
 public:
  static App& Get();

  // Opens the window and context. When there is no display (a window would
  // open where nobody sees it) or no GL ES 3.0, it prints one line saying so
  // and gives false. Headless, it uses the offscreen video driver unless
  // another is chosen.
  bool Open(const AppOptions& options);
  // The windowed loop, at 60 steps a second, until the window closes; a
  // screen at rest is drawn every few steps (see FramePacer).
  int Run();
  void Close();
  // Ends the windowed loop after the current frame (the game's quit button).
  void RequestQuit() { m_QuitRequested = true; }
  bool QuitRequested() const { return m_QuitRequested; }

  // --- headless use (the driver) ---
  void StepFrame();  // one step of 1/60 s (the clocks follow)
  gfx::FrameStats DrawFrame();
  bool Shot(const std::string& path);
  BenchResult Bench(int frames);
  void SetPaused(bool paused);  // the app goes to the background and back
  glm::ivec2 ScreenPx() const { return m_ScreenPx; }
  // Pixels per density-independent unit of the window's display (its dots
  // per inch over a phone's baseline 160); none without a window or when the
  // display doesn't say.
  std::optional<float> DisplayDensity() const;
  bool DrawingAvailable() const;

  struct Window;
  App();
  ~App();

 private:
  void PumpEvents(bool& quit);
  void HandleEvent(const void* event, bool& quit);
  void Present();
  void FollowWindowSize();
  std::unique_ptr<Window> m_Window;
  SubBufferPresent m_SubBuffer;
  FramePacer m_Pacer;
  glm::ivec2 m_ScreenPx{540, 960};
  bool m_Paused = false;
  bool m_Headless = false;
  bool m_QuitRequested = false;
};

}  // namespace host
