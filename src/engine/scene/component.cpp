/*
 * Carries components through activation, disabling and per-frame bookkeeping. Activate is the way
 * in: it waits while a BuildScope is open, then runs OnCreate once, marks the component live, runs
 * OnEnable and queues the start. SetEnabled leads into it or undoes it, and the live and
 * frame-work flags together decide whether the node counts the component as a frame worker.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/build_scope.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace {
int g_BuildDepth = 0;
std::vector<Ref<Component>> g_Deferred;
}  // namespace

BuildScope::BuildScope() { ++g_BuildDepth; }

BuildScope::~BuildScope() {
  if (--g_BuildDepth > 0) return;
  // Moved out first, because the hooks run below may open scopes of their own and add to
  // g_Deferred during the loop.
  auto deferred = std::move(g_Deferred);
  g_Deferred.clear();
  for (auto& c : deferred)
    if (c) Activate(*c);
}

void BuildScope::Activate(Component& c) {
  if (g_BuildDepth > 0) {
    g_Deferred.emplace_back(c);
    return;
  }
  if (c.m_Live || !c.IsActiveAndEnabled() || Scene::Get().ShuttingDown()) return;
  if (!c.m_Created) {
    // Set before the call, so an activation from inside OnCreate doesn't run it again.
    c.m_Created = true;
    logging::Guard("OnCreate", [&] { c.OnCreate(); });
    // OnCreate may have removed, disabled or already activated the component; going on would
    // enable it wrongly or twice.
    if (!c.IsAlive() || !c.IsActiveAndEnabled() || c.m_Live) return;
  }
  c.SetLive(true);
  logging::Guard("OnEnable", [&] { c.OnEnable(); });
  if (!c.m_Started) Scene::Get().QueueStart(c);
}

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  if (enabled) {
    BuildScope::Activate(*this);
  } else if (m_Live) {
    SetLive(false);
    Scene::Get().GetScheduler().CancelAll(*this);
    logging::Guard("OnDisable", [&] { OnDisable(); });
  }
}

void Component::OnFrame(float) { SetFrameWork(false); }

void Component::SetLive(bool live) {
  if (m_Live == live) return;
  m_Live = live;
  // Counted exactly while both flags hold: if SetFrameWork(false) already took 1 off, going out of
  // life takes off nothing more.
  if (m_FrameWork && m_Node) m_Node->AddFrameWorkers(live ? 1 : -1);
}

void Component::SetFrameWork(bool work) {
  // A removed component stays out.
  if (m_FrameWork == work || (work && !IsAlive())) return;
  m_FrameWork = work;
  if (m_Live && m_Node) m_Node->AddFrameWorkers(work ? 1 : -1);
}

bool Component::IsActiveAndEnabled() const {
  return IsAlive() && m_Enabled && m_Node && m_Node->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // An inactive component gets an empty handle and the routine never starts.
  if (!IsActiveAndEnabled()) return {};
  return Scene::Get().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }
void Component::StopAllRoutines() { Scene::Get().GetScheduler().CancelAll(*this); }

void Component::Invoke(float seconds, std::function<void()> fn, const void* key) {
  if (!IsActiveAndEnabled()) return;
  Scene::Get().GetScheduler().Invoke(*this, seconds, std::move(fn), key);
}

void Component::CancelInvoke(const void* key) { Scene::Get().GetScheduler().CancelInvoke(*this, key); }
void Component::CancelAllInvokes() { Scene::Get().GetScheduler().CancelAll(*this); }
