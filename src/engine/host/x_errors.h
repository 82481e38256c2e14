#pragma once
// The window system's errors, where it is X. Xlib's own handler ends the
// process from inside whatever call met the error, in the middle of a frame,
// and a process ended there can hang in its exit; instead a request that X
// refuses is logged and counted, and play goes on. A display that is gone
// ends the game at once, with the save as the last frame wrote it.
#include <cstdint>

namespace host {

// Installs the handlers in the X library that the window already loaded;
// nothing where there is none.
void KeepGoingOnXErrors();
// The requests X has refused so far.
int64_t XErrorsSeen();

}  // namespace host
