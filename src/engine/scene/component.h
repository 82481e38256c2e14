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
  // One of the interface's components (those the frame builder looks for).
  bool IsUi() const { return m_Ui; }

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
  // Runs every frame while live and started. This base version marks the
  // component as having no work a frame, so that the frame walk leaves it
  // out from then on: an override never calls it.
  virtual void OnFrame(float dt);
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}

 protected:
  // A component whose OnFrame has nothing to do until something else sets it
  // going says so, and says so again when it is set going: the frame walk
  // leaves it out meanwhile.
  void SetFrameWork(bool work);
  // Set by the interface's components, so that the frame builder tells them
  // from the others without a cast.
  bool m_Ui = false;

 private:
  friend class Node;
  friend class Scene;
  friend class BuildScope;
  // Live and with work a frame, a component counts in the frame workers of
  // its node and the nodes above; these keep that count as they change.
  void SetLive(bool live);
  Node* m_Node = nullptr;
  bool m_Enabled = true;
  bool m_Created = false;
  bool m_Started = false;
  bool m_Live = false;  // between OnEnable and OnDisable
  // Has work a frame: not known to lack an OnFrame of its own, not resting,
  // not removed.
  bool m_FrameWork = true;
};
