#pragma once
// A call that a lower layer makes and start-up installs from above. It may
// carry a stand-in answer for code run without the start-up (unit tests);
// Installed tells whether start-up has put the real call in, so that a check
// after boot finds a stand-in left answering in the real one's place.
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

template <class Sig>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
 public:
  Hook() = default;
  // A stand-in: answers, but doesn't count as installed.
  template <class F>
    requires(!std::same_as<std::decay_t<F>, Hook> && std::is_invocable_r_v<R, F&, Args...>)
  Hook(F standIn) : m_Fn(std::move(standIn)) {}
  Hook(const Hook&) = default;
  Hook& operator=(const Hook&) = default;

  // Installing the real call.
  template <class F>
    requires(!std::same_as<std::decay_t<F>, Hook> && std::is_invocable_r_v<R, F&, Args...>)
  Hook& operator=(F fn) {
    m_Fn = std::move(fn);
    m_Installed = static_cast<bool>(m_Fn);
    return *this;
  }

  R operator()(Args... args) const { return m_Fn(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(m_Fn); }
  bool Installed() const { return m_Installed; }

 private:
  std::function<R(Args...)> m_Fn;
  bool m_Installed = false;
};
