#pragma once
// The SDL window and GL context behind an App; only the host's sources see it.
#include <SDL.h>

#include "engine/gfx/renderer.h"
#include "engine/host/app.h"

namespace host {

struct App::Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Window() {
    if (context) {
      gfx::Renderer::Get().ShutdownGl();
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

}  // namespace host
