/*
 * Drives a real Scene by hand, one Step at a time, and checks what outlives a node and what ends
 * with it: lifecycle hooks, routines, delayed calls, references and signal handlers. Small
 * components and coroutines write to logs or counters owned by each test, which are compared once
 * enough frames have run.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "engine/scene/build_scope.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace {

struct Probe : Component {
  // The hooks use this unchecked, so a Probe is added inside a BuildScope, which holds OnCreate
  // back until the pointer is set.
  std::vector<std::string>* log = nullptr;
  void OnCreate() override { log->push_back("create"); }
  void OnEnable() override { log->push_back("enable"); }
  void OnStart() override { log->push_back("start"); }
  void OnDisable() override { log->push_back("disable"); }
  void OnDestroy() override { log->push_back("destroy"); }
};

// The count goes up before the test, so it ends at dieAt: with 3, one pass runs inside
// StartRoutine and two in later frames. After Destroy the body still runs on to its co_await.
Routine Count(int* n, Node* self, int dieAt) {
  for (;;) {
    ++*n;
    if (*n == dieAt) self->Destroy();  // the owner dies inside its own routine
    co_await NextFrame();
  }
}

Routine Nested(std::vector<std::string>* log) {
  log->push_back("inner-start");
  co_await Seconds(0.1f);
  log->push_back("inner-end");
}

Routine Outer(std::vector<std::string>* log) {
  co_await Nested(log);
  log->push_back("outer-end");
}

TEST(SceneLifetime, LifecycleRunsInOrderAndTemplatesWakeWhenWired) {
  Scene scene;
  std::vector<std::string> log;
  Node* n = nullptr;
  {
    BuildScope scope;
    n = &scene.Create("A");
    n->Add<Probe>().log = &log;
    EXPECT_TRUE(log.empty());  // not before the template is complete
  }
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable"}));
  scene.Step();
  n->SetActive(false);
  n->SetActive(true);
  n->Destroy();
  scene.Step();
  // "start" comes once, though the node is enabled twice; the last "disable" comes from Destroy,
  // ahead of "destroy".
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable", "start", "disable", "enable", "disable",
                                           "destroy"}));
}

TEST(SceneLifetime, RoutinesAndDelayedCallsEndWithTheirOwner) {
  Scene scene;
  Node& n = scene.Create("A");
  auto& c = n.Add<Component>();
  Ref<Node> ref(n);
  int count = 0, delayed = 0;
  c.StartRoutine(Count(&count, &n, 3));
  c.Invoke(10.f, [&] { ++delayed; });
  for (int i = 0; i < 10; ++i) scene.Step();
  EXPECT_EQ(count, 3);
  EXPECT_EQ(delayed, 0);
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Name(), DeadRefError);
  EXPECT_EQ(scene.GetScheduler().RoutineCount(), 0u);
}

TEST(SceneLifetime, DeactivationEndsRoutinesSilentlyAndNestedRoutinesResumeTheirCaller) {
  Scene scene;
  Node& n = scene.Create("A");
  auto& c = n.Add<Component>();
  std::vector<std::string> log;
  c.StartRoutine(Outer(&log));
  EXPECT_EQ(log, std::vector<std::string>{"inner-start"});  // the first step runs inside the start
  for (int i = 0; i < 10; ++i) scene.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"inner-start", "inner-end", "outer-end"}));
  log.clear();
  c.StartRoutine(Outer(&log));
  // Both routines are still waiting on the inner 0.1 seconds here, so neither end may be logged,
  // however many frames follow.
  n.SetActive(false);
  for (int i = 0; i < 10; ++i) scene.Step();
  EXPECT_EQ(log, std::vector<std::string>{"inner-start"});
}

TEST(SceneLifetime, SignalsSkipDeadOwnersAndContainExceptions) {
  Scene scene;
  Signal<int> signal;
  int sum = 0;
  // The check is on the difference, as the counter may not start at zero.
  auto before = logging::GetCounters().exceptions;
  {
    Node& n = scene.Create("A");
    signal.Add(n, [&](int v) { sum += v; });
    // The throw must not reach the caller of signal(1). Had the handlers outlived the node,
    // signal(10) would make the sum 11 and count a second exception.
    signal.Add(n, [&](int) { throw std::runtime_error("boom"); });
    signal(1);
    n.Destroy();
  }
  signal(10);
  EXPECT_EQ(sum, 1);
  EXPECT_EQ(logging::GetCounters().exceptions, before + 1);
  EXPECT_TRUE(signal.Empty());
}

TEST(SceneLifetime, SceneLoadKeepsPersistentNodes) {
  Scene scene;
  Node& keep = scene.Create("Keep", true);
  Ref<Node> gone(scene.Create("Gone"));
  bool built = false, done = false;
  scene.Load(
      "Next",
      [&](Node& root) {
        // The kept node must not show up among the children of the root being built.
        built = root.ChildCount() == 0;
        root.AddChild("Fresh");
      },
      [&] { done = true; });
  for (int i = 0; i < 4; ++i) scene.Step();
  EXPECT_TRUE(built && done);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(Ref<Node>(keep));
  EXPECT_NE(scene.Root().Find("Fresh"), nullptr);
  EXPECT_EQ(scene.Name(), "Next");
}

}  // namespace

namespace {

// Leaves things behind as it goes: siblings under its parent, a component on its own node.
struct Litter : Component {
  int* destroyed = nullptr;
  void OnDestroy() override {
    ++*destroyed;
    Node& self = GetNode();
    // Adds to the very child list that is being torn down, so a walk holding iterators or a fixed
    // count could go wrong.
    for (int i = 0; i < 64; ++i) self.Parent()->AddChild("Litter");
    self.Add<Component>();
  }
};

TEST(SceneLifetime, ADestroyThatAddsNodesAndComponentsOnTheWayReachesEveryOne) {
  Scene scene;
  int destroyed = 0;
  Node* root = nullptr;
  {
    BuildScope scope;
    root = &scene.Create("Root");
    for (int i = 0; i < 3; ++i) {
      Node& child = root->AddChild("Child");
      child.Add<Litter>().destroyed = &destroyed;
      child.Add<Litter>().destroyed = &destroyed;
    }
  }
  scene.Step();
  root->Destroy();
  scene.Step();
  // Three children with two Litters each; the components added on the way are plain and don't
  // count.
  EXPECT_EQ(destroyed, 6);
}

}  // namespace
