/*
 * Keeps two queues that PumpMain empties on the main thread: posted calls, which a mutex guards,
 * and timed calls, which have no lock and so belong to the main thread alone. A pump runs the
 * posted calls first, then the timed ones that are due. PostToMain doesn't create the host, so its
 * calls wait until After or EnsureHost has made one or PumpMain is called directly.
 */
#include "platform/main_thread.h"

#include <mutex>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace platform {
namespace {

struct Timed {
  double due;
  int64_t notBeforeFrame;
  std::function<void()> fn;
};

std::mutex g_Mutex;
std::vector<std::function<void()>> g_Posted;
std::vector<Timed> g_Timed;

// Lives on a persistent node so that answers keep coming across scene loads.
class PlatformHost : public Component {
 public:
  void OnFrame(float) override { PumpMain(); }
};

Ref<PlatformHost> g_Host;

}  // namespace

void PostToMain(std::function<void()> fn) {
  std::lock_guard lock(g_Mutex);
  g_Posted.push_back(std::move(fn));
}

void After(double realSeconds, std::function<void()> fn) {
  EnsureHost();
  // The frame bound keeps a zero delay from running in the current frame: a call made in frame 10
  // waits for frame 11.
  g_Timed.push_back({Clock::Get().RealTime() + realSeconds, Scene::Get().FrameCount() + 1, std::move(fn)});
}

void PumpMain() {
  std::vector<std::function<void()>> posted;
  {
    // The calls run after the lock is released, because one that posts again would otherwise lock
    // the same mutex twice. What it posts waits for the next pump.
    std::lock_guard lock(g_Mutex);
    posted.swap(g_Posted);
  }
  for (auto& fn : posted) logging::Guard("platform", fn);
  const double now = Clock::Get().RealTime();
  const int64_t frame = Scene::Get().FrameCount();
  // Due calls leave g_Timed before any runs, since a callback may use After and grow the vector.
  // They run in the order they were added, not by due time.
  std::vector<Timed> due;
  for (size_t i = 0; i < g_Timed.size();) {
    if (g_Timed[i].due <= now + 1e-9 && g_Timed[i].notBeforeFrame <= frame) {
      due.push_back(std::move(g_Timed[i]));
      g_Timed.erase(g_Timed.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  for (auto& t : due) logging::Guard("platform", t.fn);
}

void EnsureHost() {
  if (g_Host) return;
  Node& node = Scene::Get().Create("PlatformHost", true);
  g_Host = Ref<PlatformHost>(node.Add<PlatformHost>());
}

void ResetMain() {
  {
    std::lock_guard lock(g_Mutex);
    g_Posted.clear();
  }
  g_Timed.clear();
}

}  // namespace platform
