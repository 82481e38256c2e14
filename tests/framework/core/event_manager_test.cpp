/*
 * Pins down how the event bus treats its listeners: in what order they run, what changes made
 * during a raise do, and what happens when an owner dies or a listener throws. Listeners are
 * registered under an event name, an owner and a key, and removal names the same three. Each test
 * builds its own bus, so no registrations pass between tests. The last test checks payload reading
 * through the error counter of the log, which is shared, and so compares counts from before and
 * after the raise.
 */
#include "framework/core/event_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"

namespace {

// The keys are told apart by address, so it doesn't matter that all three hold 0; they must stay
// separate objects.
struct Owner : Tracked {};
const int kA = 0, kB = 0, kSelf = 0;

TEST(EventManager, RunsInOrderTakesTheChainOfTheMomentAndRemovesTheLastEqual) {
  EventManager bus;
  Owner o;
  std::vector<std::string> seen;
  bus.RegisterEvent("E", &o, &kA, [&](const EventInfo&) { seen.push_back("A"); });
  // B changes the chain while it is being run. The raise under way keeps the chain it started
  // with, so "self" still runs and "late" does not.
  bus.RegisterEvent("E", &o, &kB, [&](const EventInfo&) {
    seen.push_back("B");
    bus.RemoveEvent("E", &o, &kSelf);
    bus.RegisterEvent("E", &o, &kA, [&](const EventInfo&) { seen.push_back("late"); });
  });
  bus.RegisterEvent("E", &o, &kSelf, [&](const EventInfo&) { seen.push_back("self"); });
  bus.TriggerEvent("E");
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "self"}));
  seen.clear();
  // The chain is now A, B, late. Taking the first match for kA instead would leave B, late.
  bus.RemoveEvent("E", &o, &kA);  // the later registration of kA goes first
  bus.TriggerEvent("E");
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
}

TEST(EventManager, SkipsDeadOwnersAndDropsEmptyNames) {
  EventManager bus;
  int calls = 0;
  {
    // The owner dies at the end of this block without removing its listener, so the raise below
    // meets a registration whose owner is gone.
    Owner gone;
    bus.RegisterEvent("E", &gone, &kA, [&](const EventInfo&) { ++calls; });
  }
  bus.TriggerEvent("E", std::vector<std::any>{});
  EXPECT_EQ(calls, 0);
  Owner o;
  // An empty list arrives as no payload at all: the listener adds 1 only if both the list and the
  // single value are empty.
  bus.RegisterEvent("F", &o, &kA,
                    [&](const EventInfo& e) { calls += e.ValueList.empty() && !e.Value.has_value(); });
  bus.TriggerEvent("F", std::vector<std::any>{});
  EXPECT_EQ(calls, 1);
  bus.RemoveEvent("F", &o, &kA);
  EXPECT_FALSE(bus.HasListeners("F"));
}

TEST(EventManager, AListenersFailureEndsTheRaiseAndReachesTheRaiser) {
  EventManager bus;
  Owner o;
  int after = 0;
  bus.RegisterEvent("E", &o, &kA, [](const EventInfo&) { throw std::runtime_error("x"); });
  bus.RegisterEvent("E", &o, &kB, [&](const EventInfo&) { ++after; });
  // The bus lets the exception through to the caller, and the listener under kB, next in the
  // chain, never runs.
  EXPECT_THROW(bus.TriggerEvent("E", 1), std::runtime_error);
  EXPECT_EQ(after, 0);
}

}  // namespace

namespace {

// A listener that reads another type or form than was sent logs an error; the
// forms that the list allows (empty, a trailing slot left out) do not.
TEST(EventManager, AListenerReadingAnotherPayloadThanSentLogsAnError) {
  // One way to send paired with one way to read; `error` says whether that pair must log exactly
  // one error.
  struct Case {
    const char* what;
    std::function<void(EventManager&)> raise;
    std::function<void(const EventInfo&)> read;
    bool error;
  };
  const Case cases[] = {
      {"the sent type", [](EventManager& b) { b.TriggerEvent("E", true); },
       [](const EventInfo& e) { e.Get<bool>(); }, false},
      {"empty", [](EventManager& b) { b.TriggerEvent("E"); }, [](const EventInfo& e) { e.Get<bool>(); },
       false},
      {"a trailing slot left out", [](EventManager& b) { b.TriggerEvent("E", std::vector<std::any>{1}); },
       [](const EventInfo& e) { e.At<std::function<void()>>(1); }, false},
      {"another type", [](EventManager& b) { b.TriggerEvent("E", 3); },
       [](const EventInfo& e) { e.Get<bool>(); }, true},
      {"another type in a slot",
       [](EventManager& b) { b.TriggerEvent("E", std::vector<std::any>{PropType::Bomb}); },
       [](const EventInfo& e) { e.At<int>(0); }, true},
      {"a list where one value was sent", [](EventManager& b) { b.TriggerEvent("E", 3); },
       [](const EventInfo& e) { e.At<int>(0); }, true},
      {"one value where a list was sent",
       [](EventManager& b) { b.TriggerEvent("E", std::vector<std::any>{3}); },
       [](const EventInfo& e) { e.Get<int>(); }, true},
  };
  for (const Case& c : cases) {
    EventManager bus;
    Owner o;
    bus.RegisterEvent("E", &o, &kA, c.read);
    // The counter keeps its value from case to case, so only the difference across this raise
    // tells about the current one.
    const int64_t before = logging::GetCounters().errors;
    c.raise(bus);
    EXPECT_EQ(logging::GetCounters().errors - before, c.error ? 1 : 0) << c.what;
  }
}

}  // namespace
