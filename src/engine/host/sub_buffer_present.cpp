/*
 * Finds GLX's sub-buffer copy at run time and shows a frame with it, joining nearby rectangles
 * first. Find must succeed before Present does anything, as it fills in the function, display and
 * drawable that Present uses.
 */
#include "engine/host/sub_buffer_present.h"

#include <dlfcn.h>

#include <cstring>

namespace host {
namespace {
constexpr const char* kExtension = "GLX_MESA_copy_sub_buffer";

// A symbol of a library the process has already loaded (the window system's
// GL, which the SDL loaded for the context), or null.
void* Loaded(const char* library, const char* symbol) {
  // RTLD_NOLOAD yields a handle only for a library already in the process, so a system without it
  // gets null.
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  return handle ? dlsym(handle, symbol) : nullptr;
}

bool HasWord(const char* list, const char* word) {
  size_t n = std::strlen(word);
  // A match counts only between spaces or the ends of the list, so a longer extension name
  // containing this one is passed over.
  for (const char* at = list; at && (at = std::strstr(at, word)); at += n)
    if ((at == list || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0')) return true;
  return false;
}
}  // namespace

void JoinNear(std::vector<glm::ivec4>& places, int64_t slackPx) {
  auto area = [](const glm::ivec4& r) { return int64_t{r.z} * r.w; };
  auto bounds = [](const glm::ivec4& a, const glm::ivec4& b) {
    glm::ivec2 lo = glm::min(glm::ivec2(a.x, a.y), glm::ivec2(b.x, b.y));
    glm::ivec2 hi = glm::max(glm::ivec2(a.x + a.z, a.y + a.w), glm::ivec2(b.x + b.z, b.y + b.w));
    return glm::ivec4(lo, hi - lo);
  };
  // The two whose joint bounds add the least, while that is little enough.
  for (;;) {
    size_t bestA = 0, bestB = 0;
    // One past the slack, so a pair adding exactly slackPx still joins.
    int64_t best = slackPx + 1;
    for (size_t i = 0; i < places.size(); ++i)
      for (size_t j = i + 1; j < places.size(); ++j) {
        // Two 10x10 squares at x 0 and x 20 have 30x10 bounds: 300 - 200 = 100 pixels added.
        // Overlapping places can come out negative and so join early.
        int64_t added = area(bounds(places[i], places[j])) - area(places[i]) - area(places[j]);
        if (added < best) best = added, bestA = i, bestB = j;
      }
    if (best > slackPx) return;
    places[bestA] = bounds(places[bestA], places[bestB]);
    // bestB is greater than bestA, so erasing it leaves the joined rectangle in place. Each pass
    // removes one, which ends the loop.
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
}

bool SubBufferPresent::Find() {
  m_Copy = nullptr;
  const char* gl = "libGL.so.1";
  auto context = reinterpret_cast<void* (*)()>(Loaded(gl, "glXGetCurrentContext"));
  if (!context || !context()) return false;
  auto display = reinterpret_cast<void* (*)()>(Loaded(gl, "glXGetCurrentDisplay"));
  auto drawable = reinterpret_cast<unsigned long (*)()>(Loaded(gl, "glXGetCurrentDrawable"));
  auto extensions = reinterpret_cast<const char* (*)(void*, int)>(Loaded(gl, "glXQueryExtensionsString"));
  auto address = reinterpret_cast<void* (*)(const unsigned char*)>(Loaded(gl, "glXGetProcAddressARB"));
  auto screen = reinterpret_cast<int (*)(void*)>(Loaded("libX11.so.6", "XDefaultScreen"));
  if (!display || !drawable || !extensions || !address || !screen) return false;
  m_Display = display();
  m_Drawable = drawable();
  if (!m_Display || !m_Drawable || !HasWord(extensions(m_Display, screen(m_Display)), kExtension))
    return false;
  // This lookup may return a pointer even for a function the driver lacks, so the extension check
  // has to come first.
  m_Copy = reinterpret_cast<Copy>(address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  return m_Copy != nullptr;
}

void SubBufferPresent::Present(std::span<const glm::ivec4> places, glm::ivec2 size) {
  if (!m_Copy) return;
  if (places.empty()) {
    m_Copy(m_Display, m_Drawable, 0, 0, size.x, size.y);
    return;
  }
  m_Joined.assign(places.begin(), places.end());
  JoinNear(m_Joined, kJoinSlackPx);
  for (const glm::ivec4& p : m_Joined) m_Copy(m_Display, m_Drawable, p.x, p.y, p.z, p.w);
}

}  // namespace host
