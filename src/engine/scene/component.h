#pragma once
// A behaviour attached to a node. The node owns its components; the engine
// calls their lifecycle hooks. Routines and delayed calls started here end
// silently when the component's node is deactivated or destroyed.
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class Node;

class Component : public Tracked {
 public:
  ~Component() override = default;

  Node& GetNode() const { return *m_Node; }
  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an active node: lifecycle calls reach it.
  bool IsActiveAndEnabled() const;

  // Starts a routine owned by this component; its first step runs now.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  // Runs fn after `seconds` of game time (0: next frame) unless this component
  // is deactivated or destroyed first. `realTime` counts unscaled seconds.
  void Invoke(float seconds, std::function<void()> fn, const void* key = nullptr);
  void CancelInvoke(const void* key);
  void CancelAllInvokes();

  // Lifecycle, in order. OnCreate runs once, at the first activation.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFrame(float dt) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool paused) {}

 private:
  friend class Node;
  friend class Scene;
  friend class BuildScope;
  Node* m_Node = nullptr;
  bool m_Enabled = true;
  bool m_Created = false;
  bool m_Started = false;
  bool m_Live = false;  // between OnEnable and OnDisable
};
