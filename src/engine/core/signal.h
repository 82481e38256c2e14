#pragma once
// Owned callbacks. A stored callback names the object that owns it and is
// skipped once that owner is gone, so a listener never outlives what it
// points at. Listeners can be removed by owner, or by (owner, key) when one
// owner registers several.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

// A callback and the liveness of its owner. An unowned callback always runs.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::function<void(Args...)> fn) : m_Fn(std::move(fn)) {}
  Callback(const Tracked& owner, std::function<void(Args...)> fn)
      : m_Fn(std::move(fn)), m_Owner(owner.Liveness()), m_Owned(true) {}

  explicit operator bool() const { return static_cast<bool>(m_Fn); }
  bool OwnerAlive() const { return !m_Owned || (m_Owner && m_Owner->alive); }
  const detail::Liveness* Owner() const { return m_Owner.get(); }

  // Runs unless the owner is gone; exceptions are caught and counted.
  void operator()(Args... args) const {
    if (!m_Fn || !OwnerAlive()) return;
    logging::Guard("callback", [&] { m_Fn(args...); });
  }
  // Runs unless the owner is gone; exceptions reach the caller.
  void Call(Args... args) const {
    if (m_Fn && OwnerAlive()) m_Fn(args...);
  }

 private:
  std::function<void(Args...)> m_Fn;
  std::shared_ptr<detail::Liveness> m_Owner;
  bool m_Owned = false;
};

template <class... Args>
class Signal {
 public:
  using Key = const void*;

  void Add(const Tracked& owner, std::function<void(Args...)> fn, Key key = nullptr) {
    m_Slots.push_back({Callback<Args...>(owner, std::move(fn)), key});
  }
  // For listeners with no scene owner (plain singletons that live forever).
  void AddUnowned(std::function<void(Args...)> fn, Key key = nullptr) {
    m_Slots.push_back({Callback<Args...>(std::move(fn)), key});
  }
  void Remove(const Tracked& owner) {
    RemoveIf([&](const Slot& s) { return s.fn.Owner() == owner.Liveness().get(); });
  }
  void Remove(const Tracked& owner, Key key) {
    RemoveIf([&](const Slot& s) { return s.fn.Owner() == owner.Liveness().get() && s.key == key; });
  }
  void Clear() { m_Slots.clear(); }
  bool Empty() const { return m_Slots.empty(); }

  // Calls every live listener in registration order; a listener added during
  // the call waits for the next one. Each listener's exception is contained.
  void operator()(Args... args) {
    // The outermost call reuses one copy of the list, so a frame's signals
    // allocate nothing once warm; a nested call makes its own.
    if (m_Calling) {
      auto slots = m_Slots;
      for (const Slot& s : slots) s.fn(args...);
    } else {
      m_Calling = true;
      m_Scratch.assign(m_Slots.begin(), m_Slots.end());
      for (const Slot& s : m_Scratch) s.fn(args...);
      m_Scratch.clear();
      m_Calling = false;
    }
    RemoveIf([](const Slot& s) { return !s.fn.OwnerAlive(); });
  }

 private:
  struct Slot {
    Callback<Args...> fn;
    Key key;
  };
  template <class P>
  void RemoveIf(P pred) {
    std::erase_if(m_Slots, pred);
  }
  std::vector<Slot> m_Slots;
  std::vector<Slot> m_Scratch;
  bool m_Calling = false;
};
