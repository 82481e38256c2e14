/*
 * Keeps the chosen answers in one table shared by the whole process and fills it from checked word
 * pairs. A screen's choice is stored under its plain name and a port's mode under the name plus
 * ".mode", so "store" can hold both at once. Set picks the key, and Of looks up exactly the key it
 * is given.
 */
#include "platform/outcomes.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/probe.h"

namespace platform {
namespace {

// Shorter lists leave the rest of hows as empty views, which is why Set must refuse an empty
// choice.
struct Choices {
  std::string_view what;
  std::array<std::string_view, 5> hows;
};
constexpr std::array<Choices, 3> kScreens = {{
    {"ad", {"ask", "earn", "close", "fail", "nofill"}},
    {"store", {"ask", "buy", "cancel"}},
    {"consent", {"ask", "accept"}},
}};
constexpr std::array<std::string_view, 4> kPortModes = {"ok", "slow", "silent", "fail"};
constexpr std::array<std::string_view, 11> kPorts = {"analytics", "social",  "attribution", "remote",
                                                     "store",     "consent", "mediation",   "interstitial",
                                                     "bidder",    "device",  "market"};

std::map<std::string, std::string, std::less<>>& Table() {
  static std::map<std::string, std::string, std::less<>> table;
  return table;
}

std::string Key(std::string_view what, bool screen) { return std::string(what) + (screen ? "" : ".mode"); }

}  // namespace

Outcomes& Outcomes::Get() {
  static Outcomes outcomes;
  return outcomes;
}

// Tries the screen's choices first, then the port modes. "store buy" sets "store"; "store fail" is
// no screen choice, so it sets "store.mode"; "ad slow" is an error because "ad" is not a port.
std::string Outcomes::Set(std::string_view what, std::string_view how) {
  for (const Choices& c : kScreens) {
    if (c.what != what) continue;
    if (std::find(c.hows.begin(), c.hows.end(), how) != c.hows.end() && !how.empty()) {
      Table()[Key(what, true)] = std::string(how);
      return {};
    }
    // "store" and "consent" are ports as well as screens.
    break;
  }
  const bool isPort = std::find(kPorts.begin(), kPorts.end(), what) != kPorts.end();
  if (isPort && std::find(kPortModes.begin(), kPortModes.end(), how) != kPortModes.end()) {
    Table()[Key(what, false)] = std::string(how);
    return {};
  }
  return "unknown outcome \"" + std::string(what) + " " + std::string(how) + "\"";
}

// The default depends on the suffix alone, so a port's mode must be asked for with ".mode", as
// ModeOf does.
std::string Outcomes::Of(std::string_view what) const {
  if (auto it = Table().find(what); it != Table().end()) return it->second;
  const bool mode = what.ends_with(".mode");
  return mode ? "ok" : "ask";
}

void Outcomes::Reset() { Table().clear(); }

void Outcomes::Register() {
  probe::Handle("outcome", [this](std::string_view args) {
    size_t space = args.find(' ');
    if (space == std::string_view::npos) return std::string("usage: outcome WHAT HOW");
    // Splits at the first space and trims only the end: "ad earn " works, but a second space
    // between the words stays in the choice and makes it unknown.
    std::string_view how = args.substr(space + 1);
    while (!how.empty() && how.back() == ' ') how.remove_suffix(1);
    return Set(args.substr(0, space), how);
  });
}

}  // namespace platform
