// The frame walk leaves out components without work a frame and subtrees
// with none: whatever changes the tree, every component that does have work
// is reached, in tree order, as if the walk went through every node.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace {

using Log = std::vector<std::string>;

// Has work a frame: notes its name, then runs `then` (a change mid-walk).
struct Ticker : Component {
  std::string name;
  Log* log = nullptr;
  std::function<void(Ticker&)> then;
  void OnFrame(float) override {
    log->push_back(name);
    if (then) then(*this);
  }
};

struct Starter : Component {
  std::string name;
  Log* log = nullptr;
  void OnStart() override { log->push_back(name); }
};

// Root > A (idle) > A1 (idle); Root > B (idle); Root > C (ticker "c").
struct FrameWalk : ::testing::Test {
  Scene scene;
  Log log;
  Node& a = scene.Create("A");
  Node& a1 = a.AddChild("A1");
  Node& b = scene.Create("B");
  Node& c = scene.Create("C");
  Component& idleB = b.Add<Component>();

  FrameWalk() {
    a.Add<Component>();
    a1.Add<Component>();
    Tick(c, "c");
  }
  Ticker& Tick(Node& n, const char* name) {
    Ticker& t = n.Add<Ticker>();
    t.name = name;
    t.log = &log;
    return t;
  }
  Log Step() {
    log.clear();
    scene.Step();
    return log;
  }
};

TEST_F(FrameWalk, EveryComponentWithWorkIsReachedWhateverChangesTheTree) {
  struct Case {
    const char* what;
    std::function<void()> change;
    Log expected;
  };
  const Case cases[] = {
      {"idle components are passed by once they showed it", [] {}, {"c"}},
      {"a ticker added deep in an idle subtree", [&] { Tick(a1, "a1"); }, {"a1", "c"}},
      {"its node moved under another idle node", [&] { a1.SetParent(&b); }, {"a1", "c"}},
      {"an idle component removed beside it", [&] { b.RemoveComponent(idleB); }, {"a1", "c"}},
      {"the old parent, now empty, is left", [&] { a.Destroy(); }, {"a1", "c"}},
      {"its parent switched off", [&] { b.SetActive(false); }, {"c"}},
      {"and on again", [&] { b.SetActive(true); }, {"a1", "c"}},
      {"the ticker switched off", [&] { b.Find("A1")->Get<Ticker>()->SetEnabled(false); }, {"c"}},
      {"and on again", [&] { b.Find("A1")->Get<Ticker>()->SetEnabled(true); }, {"a1", "c"}},
      {"a second ticker on C", [&] { Tick(c, "c2"); }, {"a1", "c", "c2"}},
      {"the first one on C removed", [&] { c.RemoveComponent(*c.Get<Ticker>()); }, {"a1", "c2"}},
      {"a ticker moved under a switched-off node, which is then switched on",
       [&] {
         Node& d = c.AddChild("D");
         Tick(d, "d");
         Node& held = c.AddChild("Held");
         held.SetActive(false);
         Tick(held, "held");
         d.SetParent(&held);
         held.SetActive(true);
       },
       {"a1", "c2", "held", "d"}},
  };
  for (const Case& k : cases) {
    k.change();
    scene.Step();  // the frame of the change
    EXPECT_EQ(Step(), k.expected) << k.what;
  }
}

TEST_F(FrameWalk, ChangesDuringTheWalkAreSeenAsTheWalkReachesThem) {
  Node& d = c.AddChild("D");
  Ticker& early = Tick(b, "b");
  Ticker& late = Tick(d, "d");
  Ticker& c2 = Tick(c, "c2");
  scene.Step();
  ASSERT_EQ(Step(), (Log{"b", "c", "c2", "d"}));

  // An earlier ticker switches a later subtree off and back on: it is reached.
  early.then = [&](Ticker&) {
    d.SetActive(false);
    d.SetActive(true);
  };
  EXPECT_EQ(Step(), (Log{"b", "c", "c2", "d"}));
  // A ticker that destroys its own component and one that destroys its node:
  // the rest of the walk goes on.
  early.then = nullptr;
  c2.then = [&](Ticker& self) { self.GetNode().RemoveComponent(self); };
  late.then = [&](Ticker& self) { self.GetNode().Destroy(); };
  EXPECT_EQ(Step(), (Log{"b", "c", "c2", "d"}));
  EXPECT_EQ(Step(), (Log{"b", "c"}));
  // A ticker moved out of a subtree that the walk has passed into one it has
  // yet to reach is reached again, as the tree now stands.
  Node& e = scene.Create("E");
  e.Add<Component>();
  scene.Step();
  early.then = [&](Ticker& self) {
    if (&self.GetNode() == &b) c.SetParent(&e);
  };
  EXPECT_EQ(Step(), (Log{"b", "c"}));
  EXPECT_EQ(Step(), (Log{"b", "c"}));
  early.then = nullptr;
  // Everything with work gone: the walk calls nothing, and a ticker added
  // afterwards anywhere is reached.
  b.RemoveComponent(early);
  c.Destroy();
  EXPECT_EQ(Step(), Log{});
  Tick(e, "e");
  scene.Step();
  EXPECT_EQ(Step(), Log{"e"});
}

TEST(StartQueue, AStartHeldBackBySwitchingOffComesWhenSwitchedOnInTheOrderQueued) {
  Scene scene;
  Log log;
  Node& x = scene.Create("X");
  Node& y = scene.Create("Y");
  auto starter = [&](Node& n, const char* name) {
    Starter& s = n.Add<Starter>();
    s.name = name;
    s.log = &log;
    return &s;
  };
  starter(x, "x");
  x.SetActive(false);  // before its start came
  for (int i = 0; i < 3; ++i) scene.Step();
  EXPECT_TRUE(log.empty());
  starter(y, "y");
  x.SetActive(true);
  scene.Step();
  EXPECT_EQ(log, (Log{"x", "y"})) << "x was queued first";
  x.SetActive(false);
  x.SetActive(true);
  Starter* late = starter(x, "late");
  late->SetEnabled(false);
  scene.Step();
  scene.Step();
  EXPECT_EQ(log, (Log{"x", "y"})) << "each starts once, and not while disabled";
  late->SetEnabled(true);
  scene.Step();
  EXPECT_EQ(log, (Log{"x", "y", "late"}));
}

}  // namespace
