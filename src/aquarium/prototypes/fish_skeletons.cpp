#include "aquarium/prototypes/fish_skeletons.h"

#include <unistd.h>
#include "engine/core/log.h"

#include "engine/scene/node.h"
#include "platform/ports.h"

namespace {
constexpr int kGlesDrawBuffers = 4;
}  // namespace

void BaseFish::OnStart() { StartRoutine(LateFrames()); }

void BaseFish::OnFrame(float) {
  if (!isInitSucceed) return;
  OnFrameHook();
  // Game time moves in fixed steps, so the frame is the physics step.
  OnStepHook();
}

Routine BaseFish::LateFrames() {
  for (;;) {
    co_await EndOfFrame();
    if (isInitSucceed) OnLateFrameHook();
  }
}

void FishTest::OnFrame(float) {
  glm::vec3 f = GetNode().localRotation * glm::vec3(0, 0, 1);
  logging::Error("({:.2f}, {:.2f}, {:.2f})", f.x, f.y, f.z);
}

void FishAquariumConfig::OnCreate() {
  // GL ES promises four colour targets; the device tells its memory.
  GraphicsMemorySize = platform::Ports::Get().device->GraphicsMemoryMb();
  RenderTargetCount = kGlesDrawBuffers;
  long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  SystemMemorySize = pages > 0 && pageSize > 0 ? static_cast<int>(pages / (1024 * 1024 / pageSize)) : 0;
}
