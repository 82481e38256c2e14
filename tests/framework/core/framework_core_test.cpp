/*
 * Exercises the framework's core services: singletons, repeating timers, tagged log lines and
 * digit grouping. Timers and frames advance when a test calls Update or Step, which keeps the
 * expected numbers exact. Log lines are checked first as text from BuildLine and then as they
 * reach a sink. Timers, log switch and sink are shared by the process, so the tests that use them
 * put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/core/main_log.h"
#include "framework/core/pre_load_manager.h"
#include "framework/core/singleton.h"
#include "framework/core/timer_manager.h"
#include "framework/core/util_numbers.h"

namespace {
struct CountingManager : MonoSingleton<CountingManager> {
  static inline int inits = 0;
  void OnInit() override { ++inits; }
};
struct PlainManager : Singleton<PlainManager> {
  static inline int inits = 0;
  void OnInit() override { ++inits; }
};
}  // namespace

TEST(Singletons, MadeOnceOnAPersistentNodeAndDuplicatesLeave) {
  CountingManager& first = CountingManager::Instance();
  EXPECT_EQ(&first, &CountingManager::Instance());
  EXPECT_EQ(CountingManager::inits, 1);
  EXPECT_EQ(first.GetNode().Name(), "CountingManager");
  EXPECT_TRUE(first.GetNode().Persistent());
  first.Init();
  EXPECT_EQ(CountingManager::inits, 1);

  Node& dup = Scene::Get().Create("Placed");
  dup.Add<CountingManager>();
  // The Ref turns false once its node is gone, which shows that the whole node leaves, not just
  // the added component.
  Ref<Node> dupRef(dup);
  Scene::Get().Step();
  EXPECT_FALSE(dupRef) << "a second instance destroys itself";
  EXPECT_EQ(&CountingManager::Instance(), &first);
  Scene::Get().Load("Next", [](Node&) {});
  for (int i = 0; i < 3; ++i) Scene::Get().Step();
  EXPECT_EQ(&CountingManager::Instance(), &first) << "kept across a scene load";

  PlainManager& plain = PlainManager::Instance();
  EXPECT_EQ(&plain, &PlainManager::Instance());
  plain.Destroy();
  // CheckInstance reports without making an instance. The next Instance() builds a fresh one, so
  // OnInit has run twice in total.
  EXPECT_FALSE(PlainManager::CheckInstance());
  PlainManager::Instance();
  EXPECT_EQ(PlainManager::inits, 2);
}

TEST(Timers, FireOncePerTickAndStopFromInside) {
  using Dorvane::TimerManager;
  TimerManager::Clear();
  TimerManager& timers = TimerManager::Instance();
  int fired = 0;
  int key = 0;
  // A repeat count of 0 sets no limit. Owner and key address identify the timer, not the lambda.
  timers.Add(1, 0, nullptr, &key, [&] { ++fired; });
  timers.Add(1, 0, nullptr, &key, [&] { ++fired; });  // the same callback: one timer
  // 0.4 three times makes 1.2: one tick at 1, with 0.2 carried over.
  for (float dt : {0.4f, 0.4f, 0.4f}) timers.Update(dt);
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(timers.Find({nullptr, &key})->elapsed, 0.2f, 1e-5);
  // 0.2 + 5.5 = 5.7 spans five intervals, yet the callback runs once and just the fraction 0.7 is
  // kept.
  timers.Update(5.5f);
  EXPECT_EQ(fired, 2) << "a long pause fires once";
  EXPECT_NEAR(timers.Find({nullptr, &key})->elapsed, 0.7f, 1e-5);

  int limited = 0, self = 0;
  // The limit counts intervals passed, not calls: the first 5 seconds use up all 3, so the
  // callback has run once and the timer is gone.
  timers.Add(1, 3, nullptr, &limited, [&] { ++limited; });
  timers.Add(1, 0, nullptr, &self, [&] { timers.Remove({nullptr, &self}); });
  timers.Update(5);
  timers.Update(5);
  EXPECT_EQ(limited, 1);
  EXPECT_EQ(timers.Find({nullptr, &limited}), nullptr);
  EXPECT_EQ(timers.Find({nullptr, &self}), nullptr);
  int never = 0;
  timers.Add(1, 0, nullptr, &never, [&] { ++never; });
  timers.Remove({nullptr, &never});
  timers.Update(2);
  EXPECT_EQ(never, 0);
  // The timer on &key is still registered and its lambda refers to locals of this test, so it must
  // go before they do.
  TimerManager::Clear();
}

TEST(MainLog, LinesFormatOrFallBackWithTheirArguments) {
  struct Case {
    std::string contextName, tag, message;
    std::vector<std::string> args;
    bool error;
    std::string line;
  };
  // An empty tag or context loses its brackets, and an error is wrapped in a colour tag. A
  // placeholder without an argument, or a lone brace, makes the unformatted line be quoted with
  // its arguments joined by commas; an empty second argument still leaves its comma. Doubled
  // braces come out single.
  const Case cases[] = {
      {"String",
       "OnProductPurchase",
       "Null Error",
       {},
       true,
       "<color=#ff0000>[Dorvane-Engine] [OnProductPurchase] [String] Null Error</color>"},
      {"", "", "got {0}", {"7"}, false, "[Dorvane-Engine] got 7"},
      {"",
       "T",
       "a {1}",
       {"x"},
       false,
       "Format exception while logging message { [Dorvane-Engine] [T] a {1} } with arguments { x }"},
      {"String",
       "T",
       "a {1} {",
       {"x", ""},
       true,
       "<color=#ff0000>Format exception while logging message { <color=#ff0000>[Dorvane-Engine] [T] [String] "
       "a {1} "
       "{</color> } with arguments </color> { x, }"},
      {"String", "", "{0}{{}}", {"y"}, false, "[Dorvane-Engine] [String] y{}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MainLog::BuildLine(c.contextName, c.tag, c.message, c.args, c.error), c.line) << c.message;
}

namespace game_ui {
template <class T>
struct PanelHomeLike {};
}  // namespace game_ui

// The context's bracket names its type, whatever a text says; the preload
// manager's switch silences every line.
TEST(MainLog, TheContextIsNamedByItsTypeAndTheSwitchSilencesAll) {
  std::vector<std::pair<LogLevel, std::string>> lines;
  logging::SetSink([&](LogLevel level, std::string_view text) {
    if (text.find("Dorvane-") != std::string_view::npos) lines.emplace_back(level, text);
  });
  MainLog::LogError(std::string("PanelHome"), "OnProductPurchase", "Null Error");
  MainLog::Log("PanelPopCoinShop", "Tag", "n={0}", {"3"});
  // Namespace and template arguments are dropped from the name: game_ui::PanelHomeLike<int> shows
  // as PanelHomeLike.
  MainLog::Log(game_ui::PanelHomeLike<int>{}, "", "plain");
  MainLog::StaticLog("Static", "s");
  PreLoadManager::Instance().SetShowLog(false);
  MainLog::LogError(std::string("PanelHome"), "OnProductPurchase", "Null Error");
  MainLog::StaticLog("Static", "s");
  PreLoadManager::Instance().SetShowLog(true);
  logging::SetSink(nullptr);
  using L = LogLevel;
  // Six calls give four lines, as the two made with the switch off leave nothing. LogError arrives
  // at Info too: the colour marks it, not the level.
  EXPECT_EQ(lines,
            (std::vector<std::pair<LogLevel, std::string>>{
                {L::Info, "<color=#ff0000>[Dorvane-Engine] [OnProductPurchase] [String] Null Error</color>"},
                {L::Info, "[Dorvane-Engine] [Tag] [String] n=3"},
                {L::Info, "[Dorvane-Engine] [PanelHomeLike] plain"},
                {L::Info, "[Dorvane-Engine] [Static] s"}}));
}

TEST(CountTexts, BigCountsAreGroupedByThousands) {
  // The cases sit on both sides of a group boundary, and the minus sign is not counted as a digit:
  // -999 gets no comma, -1000 gets one.
  const std::pair<long long, const char*> cases[] = {{0, "0"},
                                                     {7, "7"},
                                                     {999, "999"},
                                                     {1000, "1,000"},
                                                     {10000, "10,000"},
                                                     {100000, "100,000"},
                                                     {1234567, "1,234,567"},
                                                     {-1000, "-1,000"},
                                                     {-999, "-999"},
                                                     {2147483647, "2,147,483,647"}};
  for (auto [count, text] : cases) EXPECT_EQ(Dorvane::Util::GroupDigits(count), text) << count;
}
