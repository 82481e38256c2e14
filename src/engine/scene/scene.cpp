#include "engine/scene/scene.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/build_scope.h"
#include "engine/scene/scheduler.h"

namespace {
Scene* g_Scene = nullptr;

std::unique_ptr<Node> MakeRoot(std::string name) {
  auto root = std::make_unique<Node>(std::move(name));
  root->Stretch();
  return root;
}
}  // namespace

Scene::Scene() : m_Scheduler(std::make_unique<Scheduler>()) {
  g_Scene = this;
  m_Root = MakeRoot("SceneRoot");
  m_Persistent = MakeRoot("Persistent");
  // Roots know their scene; that is what makes their subtrees live.
  m_Root->m_Scene = this;
  m_Persistent->m_Scene = this;
}

Scene::~Scene() {
  Shutdown();
  if (g_Scene == this) g_Scene = nullptr;
}

Scene& Scene::Get() {
  if (!g_Scene) {
    // Code that runs with no host (tools, plain tests) gets a scene of its own.
    static std::unique_ptr<Scene> implicit;
    implicit = std::make_unique<Scene>();
  }
  return *g_Scene;
}

Scheduler& Scene::GetScheduler() { return *m_Scheduler; }

Node& Scene::Create(std::string name, bool persistent) {
  Node& root = persistent ? *m_Persistent : *m_Root;
  Node& n = root.AddChild(std::move(name));
  n.SetPersistent(persistent);
  return n;
}

void Scene::Load(std::string name, std::function<void(Node&)> build, std::function<void()> done) {
  m_PendingLoad =
      std::make_unique<PendingLoad>(PendingLoad{std::move(name), std::move(build), std::move(done), 0});
}

void Scene::AdvanceLoad() {
  if (!m_PendingLoad) return;
  PendingLoad& load = *m_PendingLoad;
  if (load.stage == 0) {
    // Persistent objects found in the old scene move out of harm's way.
    for (size_t i = 0; i < m_Root->ChildCount();) {
      Node* c = m_Root->Child(i);
      if (c->Persistent()) {
        c->SetParent(m_Persistent.get());
        continue;
      }
      ++i;
    }
    while (m_Root->ChildCount()) m_Root->Child(0)->Destroy();
    m_Name = load.name;
    load.stage = 1;
    return;
  }
  if (load.stage == 1) {
    {
      BuildScope scope;
      if (load.build) logging::Guard("scene build", [&] { load.build(*m_Root); });
    }
    load.stage = 2;
    return;
  }
  auto done = std::move(load.done);
  m_PendingLoad.reset();
  if (done) logging::Guard("scene loaded", done);
}

void Scene::RunStarts() {
  // What the last pass left queued can't start until it is enabled again,
  // which queues it anew: with nothing queued since, there is nothing to do.
  if (!m_StartsQueued) return;
  m_StartsQueued = false;
  // Starts queued during a start run in the same pass.
  for (size_t i = 0; i < m_StartQueue.size(); ++i) {
    Ref<Component> c = m_StartQueue[i];
    if (!c || c->m_Started || !c->IsActiveAndEnabled()) continue;
    c->m_Started = true;
    logging::Guard("OnStart", [&] { c->OnStart(); });
  }
  std::erase_if(m_StartQueue, [](const Ref<Component>& c) { return !c || c->m_Started; });
}

void Scene::RunFrame(Node& n, float dt) {
  // A subtree where no component has work a frame is passed by whole.
  if (!n.ActiveSelf() || n.Destroying() || n.m_FrameWorkers == 0) return;
  for (size_t i = 0; i < n.m_Components.size(); ++i) {
    Component* c = n.m_Components[i].get();
    if (c->m_FrameWork && c->m_Live && c->m_Started && c->IsAlive())
      logging::Guard("OnFrame", [&] { c->OnFrame(dt); });
  }
  for (size_t i = 0; i < n.m_Children.size(); ++i) RunFrame(*n.m_Children[i], dt);
}

void Scene::Step(float dt) {
  if (m_ShuttingDown) return;
  ++m_Frame;
  Clock::Get().AdvanceFrame(dt);
  // Held game time: components, routines and tweens see a frame of nothing.
  if (Clock::Get().GameTimeHeld()) dt = 0.f;
  m_Dt = dt;
  AdvanceLoad();
  RunStarts();
  RunFrame(*m_Persistent, dt);
  RunFrame(*m_Root, dt);
  m_Scheduler->Tick(Clock::Get().GameTime(), Clock::Get().RealTime());
  onFrameLate(dt);
  RunStarts();
  EndOfFrame();
}

void Scene::EndOfFrame() {
  m_Scheduler->TickEndOfFrame();
  onEndOfFrame();
  m_Graveyard.clear();
  m_DeadComponents.clear();
}

void Scene::SetAppPaused(bool paused) {
  if (m_AppPaused == paused) return;
  m_AppPaused = paused;
  onAppPause(paused);
  auto notify = [&](Node& root) {
    root.Walk([&](Node& n) {
      for (auto& c : n.Components())
        if (c->IsActiveAndEnabled()) logging::Guard("OnAppPause", [&] { c->OnAppPause(paused); });
    });
  };
  notify(*m_Persistent);
  notify(*m_Root);
}

void Scene::Shutdown() {
  if (m_ShuttingDown) return;
  m_ShuttingDown = true;
  m_StartQueue.clear();
  m_StartsQueued = false;
  m_PendingLoad.reset();
  m_Root.reset();
  m_Persistent.reset();
  m_Graveyard.clear();
  m_DeadComponents.clear();
  m_Scheduler = std::make_unique<Scheduler>();
}
