#include "engine/core/probe.h"

#include <map>

namespace probe {
namespace {
std::map<std::string, Provider, std::less<>>& Providers() {
  static std::map<std::string, Provider, std::less<>> providers;
  return providers;
}
std::map<std::string, Handler, std::less<>>& Handlers() {
  static std::map<std::string, Handler, std::less<>> handlers;
  return handlers;
}
}  // namespace

void Provide(std::string name, Provider provider) { Providers()[std::move(name)] = std::move(provider); }
void Handle(std::string name, Handler handler) { Handlers()[std::move(name)] = std::move(handler); }
void Remove(const std::string& name) {
  Providers().erase(name);
  Handlers().erase(name);
}

std::optional<Answer> Ask(std::string_view name) {
  auto it = Providers().find(name);
  if (it == Providers().end() || !it->second) return std::nullopt;
  return it->second();
}

std::optional<std::string> Command(std::string_view name, std::string_view args) {
  auto it = Handlers().find(name);
  if (it == Handlers().end() || !it->second) return std::nullopt;
  return it->second(args);
}

}  // namespace probe
