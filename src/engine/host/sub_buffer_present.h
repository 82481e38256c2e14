#pragma once
// Shows a window's frame by copying the changed parts of its back buffer to
// the window, where the window system can (GLX with MESA_copy_sub_buffer).
// The back buffer is then never swapped away, so it keeps its picture from
// frame to frame and a frame that changed in a few places draws only those.
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace host {

// Joins rectangles (x, y, width, height) whose joint bounds cover at most
// `slackPx` pixels more than they do apart, so that fewer copies show them
// all; the result covers every pixel of them.
void JoinNear(std::vector<glm::ivec4>& places, int64_t slackPx);

class SubBufferPresent {
 public:
  // Looks for the copy with the window's GL context current; false where
  // there is none (then the window swaps its buffers as usual).
  bool Find();
  bool Found() const { return m_Copy != nullptr; }
  // Copies these rectangles of the back buffer (x, y from the bottom left,
  // width, height) to the window, those near each other in one copy; all of
  // it when there are none.
  void Present(std::span<const glm::ivec4> places, glm::ivec2 size);

 private:
  // Each copy costs a round trip to the window system: places that are this
  // near (in pixels their joint bounds add) go in one.
  static constexpr int64_t kJoinSlackPx = 4096;
  std::vector<glm::ivec4> m_Joined;
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  Copy m_Copy = nullptr;
  void* m_Display = nullptr;
  unsigned long m_Drawable = 0;
};

}  // namespace host
