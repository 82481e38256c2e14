#include "engine/host/x_errors.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "engine/core/log.h"

namespace host {
namespace {
// The first few refusals are logged; a fault that repeats every frame is counted only.
constexpr int64_t kLoggedErrors = 5;

std::atomic<int64_t> g_Errors{0};

int OnError(Display*, XErrorEvent* error) {
  int64_t seen = ++g_Errors;
  if (seen <= kLoggedErrors)
    logging::Warn("the window system refused a request (error {}, request {}.{}); play goes on",
                  static_cast<int>(error->error_code), static_cast<int>(error->request_code),
                  static_cast<int>(error->minor_code));
  return 0;
}

[[noreturn]] int OnDisplayLost(Display*) {
  // Exit handlers would talk to the display that is gone; the save already
  // holds what the last frame wrote.
  static const char kSaid[] = "lumbrel: the connection to the display was lost\n";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, kSaid, sizeof kSaid - 1);
  _exit(1);
}
}  // namespace

void KeepGoingOnXErrors() {
  // The SDL loads the X library itself: look it up there, link nothing.
  void* x = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x) return;
  auto setError = reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(dlsym(x, "XSetErrorHandler"));
  auto setLost = reinterpret_cast<XIOErrorHandler (*)(XIOErrorHandler)>(dlsym(x, "XSetIOErrorHandler"));
  if (setError) setError(OnError);
  if (setLost) setLost(OnDisplayLost);
  dlclose(x);
}

int64_t XErrorsSeen() { return g_Errors.load(); }

}  // namespace host
