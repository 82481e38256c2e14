#pragma once
// The runtime: the current scene, the objects that persist across scene
// loads, the frame loop and the scheduler of routines and delayed calls.
// One instance per process; the host (window or driver) calls Step once per
// frame and Draw when it wants a picture.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

class Scene {
 public:
  static Scene& Get();
  static constexpr float kFrameSeconds = 1.f / 60.f;

  // Root of the current scene's objects; replaced on every load.
  Node& Root() { return *m_Root; }
  // Root of objects that survive loads (managers, the dialog canvas).
  Node& PersistentRoot() { return *m_Persistent; }
  const std::string& Name() const { return m_Name; }

  // Creates a top-level object in the current scene (or persistent).
  Node& Create(std::string name, bool persistent = false);

  // Unloads the current scene at the end of this frame, runs `build` on the
  // new root on the next frame, and calls `done` one frame after that. Nodes
  // marked persistent move to the persistent root and stay.
  void Load(std::string name, std::function<void(Node& root)> build, std::function<void()> done = {});
  bool Loading() const { return m_PendingLoad != nullptr; }

  // One frame of game time: start calls, frame calls, routines, delayed
  // calls, tweens, then the end of the frame (deferred destruction and the
  // end-of-frame signal, where the saved game commits).
  void Step(float dt = kFrameSeconds);
  int64_t FrameCount() const { return m_Frame; }
  float DeltaTime() const { return m_Dt; }

  void SetAppPaused(bool paused);
  bool AppPaused() const { return m_AppPaused; }

  // Hooks that other engine parts run each frame (tweens, UI input, audio).
  Signal<float> onFrameLate;  // after components' OnFrame
  Signal<> onEndOfFrame;
  Signal<bool> onAppPause;

  // Teardown: destroys everything without running game logic.
  void Shutdown();
  bool ShuttingDown() const { return m_ShuttingDown; }

  // Engine internals.
  void QueueDestroy(std::unique_ptr<Node> node) { m_Graveyard.push_back(std::move(node)); }
  void KeepUntilEndOfFrame(std::unique_ptr<Component> c) { m_DeadComponents.push_back(std::move(c)); }
  void QueueStart(Component& c) {
    m_StartQueue.push_back(Ref<Component>(c));
    m_StartsQueued = true;
  }
  class Scheduler& GetScheduler();

  Scene();
  ~Scene();

 private:
  struct PendingLoad {
    std::string name;
    std::function<void(Node&)> build;
    std::function<void()> done;
    int stage = 0;
  };
  void RunStarts();
  void RunFrame(Node& n, float dt);
  void EndOfFrame();
  void AdvanceLoad();

  std::unique_ptr<Node> m_Root;
  std::unique_ptr<Node> m_Persistent;
  std::string m_Name = "Boot";
  std::unique_ptr<PendingLoad> m_PendingLoad;
  std::vector<std::unique_ptr<Node>> m_Graveyard;
  std::vector<std::unique_ptr<Component>> m_DeadComponents;
  std::vector<Ref<Component>> m_StartQueue;
  bool m_StartsQueued = false;  // since the last pass over the start queue
  std::unique_ptr<class Scheduler> m_Scheduler;
  int64_t m_Frame = 0;
  float m_Dt = kFrameSeconds;
  bool m_AppPaused = false;
  bool m_ShuttingDown = false;
};
