#pragma once
// Named providers and handlers that let the test driver look into and steer
// the running game without knowing it: a feature registers "board" (what the
// board holds) or "remote" (set a remote value), and the driver asks by
// name. The engine knows none of the names.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace probe {

// Gives the current answer, or an error text (for "board" outside a level).
struct Answer {
  json::Object fields;
  std::string error;
};
using Provider = std::function<Answer()>;
// Takes the rest of a command line; gives an error text, or empty on success.
using Handler = std::function<std::string(std::string_view args)>;

void Provide(std::string name, Provider provider);
void Handle(std::string name, Handler handler);
void Remove(const std::string& name);

// Nothing when no provider of that name is registered.
std::optional<Answer> Ask(std::string_view name);
// Nothing when no handler of that name is registered.
std::optional<std::string> Command(std::string_view name, std::string_view args);

}  // namespace probe
