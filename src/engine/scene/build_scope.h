#pragma once
// Templates build whole subtrees before any of their components wakes up:
// inside a BuildScope, components added to live nodes are activated only
// when the outermost scope ends, so OnCreate sees a fully wired object.
#include <vector>

#include "engine/core/ref.h"

class Component;

class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

  // Runs the component's create/enable calls now, or at the scope's end.
  static void Activate(Component& c);
};
