// Tweens, routines, delayed calls and listeners that outlive their owners,
// and owners that die inside their own callbacks. Run under the sanitizers.
#include <gtest/gtest.h>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

struct Holder : Component {
  int* counter = nullptr;
};

Routine Spin(Node* self, int* count) {
  for (;;) {
    ++*count;
    tween::Scale(*self, 1.f + static_cast<float>(*count % 3), 0.05f);
    co_await NextFrame();
  }
}

TEST(TweenLifetime, EverythingOutlivingItsOwnerIsSkippedCleanly) {
  Scene scene;
  int64_t exceptions = logging::GetCounters().exceptions;
  int completions = 0, updates = 0, clicks = 0, invokes = 0, spins = 0;

  // A tween whose target dies mid-flight dies with it, callbacks unrun.
  Node& a = scene.Create("A");
  tween::LocalMoveX(a, 10.f, 1.f).OnComplete([&] { ++completions; });
  // A sequence whose step destroys its own target.
  Node& b = scene.Create("B");
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(b, 2.f, 0.1f))
      .AppendCallback(b, [&] { b.Destroy(); })
      .Append(tween::Scale(b, 0.f, 0.1f))
      .AppendCallback([&] { ++completions; })
      .OnComplete([&] { ++completions; });
  // A completion whose owner dies in the tween's own update.
  Node& c = scene.Create("C");
  Node& owner = scene.Create("Owner");
  tween::Scale(c, 2.f, 0.2f)
      .OnUpdate(owner,
                [&] {
                  ++updates;
                  owner.Destroy();
                })
      .OnComplete(owner, [&] { ++completions; });
  // A button whose listener's owner is gone; a listener that destroys the
  // button's own node while it is called.
  Node& canvas = scene.Create("Canvas");
  canvas.Add<Canvas>();
  Node& btnNode = canvas.AddChild("Btn");
  Image& image = btnNode.Add<Image>();
  Button& btn = btnNode.Add<Button>();
  Node& listener = scene.Create("Listener");
  btn.onClick.Add(listener, [&] { ++clicks; });
  btn.onClick.Add(btnNode, [&] {
    ++clicks;
    btnNode.Destroy();
    tween::Fade(image, 0.f, 1.f);  // tween made on a dying target
  });
  listener.Destroy();
  // Routines and delayed calls on a component that dies in its own call.
  Node& r = scene.Create("Routine");
  Holder& h = r.Add<Holder>();
  h.StartRoutine(Spin(&r, &spins));
  h.Invoke(0.05f, [&] {
    ++invokes;
    r.Destroy();
  });
  h.Invoke(0.2f, [&] { ++invokes; });

  scene.Step();
  btn.Click();
  a.Destroy();
  for (int i = 0; i < 60; ++i) scene.Step();

  EXPECT_EQ(completions, 0);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(invokes, 1);
  EXPECT_GE(spins, 2);
  EXPECT_LE(spins, 5);
  EXPECT_EQ(tween::LiveCount(), 0);
  EXPECT_FALSE(seq.IsActive());
  seq.Stop(true);  // handles outlive everything harmlessly
  EXPECT_EQ(logging::GetCounters().exceptions, exceptions);
}

TEST(TweenLifetime, ManyTweensOnDyingNodesUnderChurn) {
  Scene scene;
  int64_t exceptions = logging::GetCounters().exceptions;
  std::vector<Node*> nodes;
  int done = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Node& n = scene.Create("N");
    auto s = tween::NewSequence();
    s.Append(tween::Scale(n, 2.f, 0.05f)).AppendCallback(n, [&n, frame] {
      if (frame % 2) n.Destroy();
    });
    s.Append(tween::LocalMove(n, {1, 2, 0}, 0.05f)).OnComplete(n, [&] { ++done; });
    if (frame % 3 == 0) tween::Kill(n, true);
    if (frame % 5 == 0) n.Destroy();
    scene.Step();
  }
  for (int i = 0; i < 30; ++i) scene.Step();
  EXPECT_EQ(tween::LiveCount(), 0);
  EXPECT_GT(done, 0);
  EXPECT_EQ(logging::GetCounters().exceptions, exceptions);
}

}  // namespace
