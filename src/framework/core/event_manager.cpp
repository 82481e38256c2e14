/*
 * Keeps one chain of listeners per event name and calls them synchronously, inside the raiser's
 * own call. Both triggers wrap their payload in an EventInfo and hand it to Raise, which works on
 * a copy of the chain, so listeners may register or remove while it runs.
 */
#include "framework/core/event_manager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace {
// Set by the first Instance() call and not cleared again; lets CheckInstance answer without
// creating the bus.
bool g_Created = false;
}

EventManager& EventManager::Instance() {
  static EventManager bus;
  g_Created = true;
  return bus;
}

bool EventManager::CheckInstance() { return g_Created; }

namespace {
std::string Readable(const std::type_info& type) {
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? name.get() : type.name();
}
}  // namespace

void ReportWrongPayload(std::string_view name, const std::type_info& wanted, const std::type_info& sent) {
  logging::Error("event \"{}\": a listener reads {} where the sender sent {}", name, Readable(wanted),
                 Readable(sent));
}

void EventManager::RegisterEvent(std::string_view name, const Tracked* owner, Key key,
                                 EventCallback callback) {
  if (name.empty() || !callback) return;
  // The shared liveness record outlasts the owner, so a raise can test it without touching the
  // owner pointer.
  m_EventDict[std::string(name)].push_back(
      {owner, owner ? owner->Liveness() : nullptr, key, std::move(callback)});
}

void EventManager::RemoveEvent(std::string_view name, const Tracked* owner, Key key) {
  auto it = m_EventDict.find(std::string(name));
  if (it == m_EventDict.end()) return;
  auto& chain = it->second;
  for (auto l = chain.rbegin(); l != chain.rend(); ++l) {
    if (l->owner == owner && l->key == key) {
      // A reverse iterator's base lies one past its element, so stepping on first gives the
      // element itself.
      chain.erase(std::next(l).base());
      break;
    }
  }
  // HasListeners looks only for the name, so an empty chain must not stay.
  if (chain.empty()) m_EventDict.erase(it);
}

void EventManager::RemoveAll(const Tracked* owner) {
  for (auto it = m_EventDict.begin(); it != m_EventDict.end();) {
    std::erase_if(it->second, [&](const Listener& l) { return l.owner == owner; });
    it = it->second.empty() ? m_EventDict.erase(it) : std::next(it);
  }
}

void EventManager::Raise(std::string_view name, const EventInfo& info) {
  auto it = m_EventDict.find(std::string(name));
  if (it == m_EventDict.end()) return;
  // The chain of this moment: changes made by listeners count from the next raise.
  const std::vector<Listener> chain = it->second;
  for (const Listener& l : chain) {
    // Tested just before the call, so an owner destroyed by an earlier listener of this raise is
    // skipped too.
    if (l.liveness && !l.liveness->alive) continue;
    l.fn(info);  // a listener's failure ends the raise and reaches the raiser
  }
}

void EventManager::TriggerEvent(std::string_view name, std::any value) {
  if (!m_EventDict.contains(std::string(name))) return;
  EventInfo info{std::string(name), std::move(value), {}};
  Raise(name, info);
}

void EventManager::TriggerEvent(std::string_view name, std::vector<std::any> values) {
  if (!m_EventDict.contains(std::string(name))) return;
  EventInfo info{std::string(name), {}, std::move(values)};
  Raise(name, info);
}
