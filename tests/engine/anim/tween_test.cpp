/*
 * Builds tweens and sequences on a scene's nodes, steps the scene in fixed sixtieths of a second,
 * and checks the fields they write. A tween is live as soon as it is built; scene.Step moves it
 * forward, and its handle can stop it early. LiveCount and Kill reach tweens without a handle, so
 * the counts expected here need no tween left live by an earlier test. Callbacks append to local
 * logs, which makes their order checkable.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kStep = 1.f / 60.f;

// scene stands before node because node is a reference into it. The exception count is noted at
// construction, so TearDown fails a test only for exceptions added while it ran.
struct TweenTest : ::testing::Test {
  Scene scene;
  Node& node = scene.Create("Target");
  int64_t exceptionsBefore = logging::GetCounters().exceptions;

  void Run(float seconds) {
    // Rounds up to whole frames, less a small allowance: 0.25 s is 15 frames, but the float
    // division may give a hair over 15, which ceil alone would make 16. Run(0.21f) is 12.6 frames
    // and so runs 13.
    int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-3f));
    for (int i = 0; i < frames; ++i) scene.Step(kStep);
  }
  void TearDown() override { EXPECT_EQ(logging::GetCounters().exceptions, exceptionsBefore); }
};

TEST_F(TweenTest, EasesAndEndsExactlyWithFromAppliedAtOnce) {
  tween::Scale(node, 2.f, 0.5f).From(0.f);
  EXPECT_EQ(node.localScale, glm::vec3(0.f));  // no flash at the old value
  Run(0.25f);
  // Out-quad at half time: three quarters of the way.
  EXPECT_NEAR(node.localScale.x, 1.5f, 1e-3f);
  Run(0.3f);
  EXPECT_EQ(node.localScale, glm::vec3(2.f));
  EXPECT_EQ(tween::LiveCount(), 0);

  struct Case {
    Ease ease;
    float at, expected;
  };
  // InExpo at 0 is an edge: the usual 2^(10(t-1)) gives about 0.001 there, more than the
  // tolerance.
  for (Case c : {Case{Ease::Linear, 0.5f, 0.5f},
                 {Ease::InQuad, 0.5f, 0.25f},
                 {Ease::OutCubic, 0.5f, 0.875f},
                 {Ease::InOutQuart, 0.5f, 0.5f},
                 {Ease::OutBounce, 1.f, 1.f},
                 {Ease::OutBack, 1.f, 1.f},
                 {Ease::Flash, 1.f, 0.f},
                 {Ease::InExpo, 0.f, 0.f}})
    EXPECT_NEAR(tween::Evaluate(c.ease, c.at), c.expected, 1e-4f) << static_cast<int>(c.ease);
  EXPECT_GT(tween::Evaluate(Ease::OutBack, 0.7f), 1.f);  // overshoots
}

TEST_F(TweenTest, SequenceRunsStepsInOrderAndNests) {
  std::vector<std::string> log;
  auto inner = tween::NewSequence();
  inner.Append(tween::LocalMoveX(node, 10.f, 0.2f).Ease(Ease::Linear)).AppendCallback(node, [&] {
    log.push_back("inner");
  });
  auto seq = tween::NewSequence();
  // The scale and the joined rotation take 0 to 0.2 s, "a" falls at 0.2, and inner takes 0.3 to
  // 0.5 after the interval; the insert at 0 adds no length, hence 0.5 in all.
  seq.Append(tween::Scale(node, 3.f, 0.2f))
      .Join(tween::Rotate(node, {0, 0, 90}, 0.2f))
      .AppendCallback(node, [&] { log.push_back("a"); })
      .AppendInterval(0.1f)
      .Append(inner)
      .Insert(0.f, tween::LocalMoveY(node, 5.f, 0.1f))
      .OnComplete(node, [&] { log.push_back("done"); });
  EXPECT_NEAR(seq.Duration(), 0.5f, 1e-5f);
  EXPECT_EQ(tween::LiveCount(), 1);  // nested tweens left the top level
  Run(0.21f);
  EXPECT_EQ(node.localScale, glm::vec3(3.f));
  EXPECT_NEAR(node.EulerAngles().z, 90.f, 1e-3f);
  EXPECT_EQ(node.localPosition.y, 5.f);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  Run(0.2f);
  EXPECT_NEAR(node.localPosition.x, 5.f, 1.5f);
  Run(0.1f);
  EXPECT_EQ(node.localPosition.x, 10.f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "inner", "done"}));
}

TEST_F(TweenTest, StopAtEndSetsEndValuesAndSkipsInnerCallbacks) {
  std::vector<std::string> log;
  auto seq = tween::NewSequence();
  seq.AppendCallback(node, [&] { log.push_back("first"); })
      .Append(tween::LocalMoveX(node, 100.f, 1.f))
      .AppendCallback(node, [&] { log.push_back("inner"); })
      .Append(tween::Scale(node, 4.f, 1.f))
      .OnComplete(node, [&] { log.push_back("complete"); });
  Run(0.5f);
  seq.Stop(true);
  EXPECT_EQ(node.localPosition.x, 100.f);
  // The scale step had not begun at 0.5 s, yet stopping at the end must still carry it to 4.
  EXPECT_EQ(node.localScale, glm::vec3(4.f));
  EXPECT_EQ(log, (std::vector<std::string>{"first", "complete"}));
  EXPECT_FALSE(seq.IsActive());

  // A plain stop leaves everything where it is, and completes nothing.
  auto plain = tween::LocalMoveX(node, 0.f, 1.f).OnComplete(node, [&] { log.push_back("never"); });
  Run(0.5f);
  // Out-quad from 100 to 0 leaves x near 25 at half time, so a positive x shows the move was cut
  // short.
  float x = node.localPosition.x;
  plain.Stop();
  Run(1.f);
  EXPECT_EQ(node.localPosition.x, x);
  EXPECT_GT(x, 0.f);
  EXPECT_EQ(log.back(), "complete");
  plain.Stop(true);  // no effect on a finished tween
  EXPECT_EQ(node.localPosition.x, x);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  auto restart = tween::LocalMoveX(node, 10.f, 0.5f).Ease(Ease::Linear).Loops(2);
  Run(0.75f);
  EXPECT_NEAR(node.localPosition.x, 5.f, 0.2f);  // second loop began again at 0
  Run(0.3f);
  EXPECT_EQ(node.localPosition.x, 10.f);

  Node& other = scene.Create("Other");
  int loops = 0;
  auto seq = tween::NewSequence();
  seq.Append(tween::ScaleX(other, 2.f, 0.5f).Ease(Ease::Linear))
      .AppendCallback(other, [&] { ++loops; })
      .Loops(3, tween::LoopType::Yoyo);
  Run(0.75f);
  EXPECT_NEAR(other.localScale.x, 1.5f, 0.05f);  // on the way back
  Run(0.8f);
  // 93 frames pass the 1.5 s of three loops; forward, back, forward ends at 2, while an even count
  // would end at 1.
  EXPECT_EQ(other.localScale.x, 2.f);
  EXPECT_EQ(loops, 2);  // forward passes only

  auto forever = tween::ScaleY(other, 3.f, 0.2f).Loops(-1);
  Run(1.f);
  EXPECT_TRUE(forever.IsActive());
  forever.Stop(true);
  EXPECT_EQ(other.localScale.y, 3.f);
}

TEST_F(TweenTest, LastWriterWinsAndKillsByTargetAndId) {
  tween::LocalMoveX(node, 100.f, 1.f).Ease(Ease::Linear);
  auto late = tween::LocalMoveX(node, -100.f, 1.f).Ease(Ease::Linear);
  Run(0.5f);
  EXPECT_LT(node.localPosition.x, 0.f);
  late.Stop();
  // The first tween kept its own time while it was overwritten: at 0.6 s it writes about 60, not a
  // value carried on from late.
  Run(0.1f);
  EXPECT_GT(node.localPosition.x, 0.f);  // the other one takes over
  EXPECT_EQ(tween::Kill(node), 1);

  Node& a = scene.Create("A");
  tween::Scale(a, 2.f, 1.f).Id("pulse");
  tween::LocalMoveY(a, 2.f, 1.f).Id("pulse");
  tween::Counter(a, 0.f, 1.f, 1.f, [](float) {}).Id("other");
  EXPECT_EQ(tween::LiveCount(), 3);
  EXPECT_EQ(tween::Kill("pulse", true), 2);
  EXPECT_EQ(a.localScale, glm::vec3(2.f));
  EXPECT_EQ(tween::LiveCount(), 1);
}

TEST_F(TweenTest, DelayUnscaledRelativeAndCounter) {
  tween::LocalMoveX(node, 10.f, 0.5f).Delay(0.5f).Relative().Ease(Ease::Linear);
  // Moved during the delay: 5 plus the relative 10 gives 15, where a start read at creation would
  // give 10.
  node.localPosition.x = 5.f;
  Run(0.4f);
  EXPECT_EQ(node.localPosition.x, 5.f);
  Run(1.f);
  EXPECT_EQ(node.localPosition.x, 15.f);  // start captured when it began, after the delay

  std::vector<float> values;
  tween::Counter(node, 0.f, 100.f, 0.1f, [&](float v) { values.push_back(v); }).Ease(Ease::Linear);
  Run(0.2f);
  ASSERT_GE(values.size(), 6u);
  EXPECT_EQ(values.back(), 100.f);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

}  // namespace
