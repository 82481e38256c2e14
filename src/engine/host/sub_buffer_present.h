#pragma once
// Shows a window's frame by copying the changed parts of its back buffer to
// the window, where the window system can (GLX with MESA_copy_sub_buffer).
// The back buffer is then never swapped away, so it keeps its picture from
// frame to frame and a frame that changed in a few places draws only those.
#include <glm/glm.hpp>
#include <span>

namespace host {

class SubBufferPresent {
 public:
  // Looks for the copy with the window's GL context current; false where
  // there is none (then the window swaps its buffers as usual).
  bool Find();
  bool Found() const { return m_Copy != nullptr; }
  // Copies these rectangles of the back buffer (x, y from the bottom left,
  // width, height) to the window; all of it when there are none.
  void Present(std::span<const glm::ivec4> places, glm::ivec2 size) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  Copy m_Copy = nullptr;
  void* m_Display = nullptr;
  unsigned long m_Drawable = 0;
};

}  // namespace host
