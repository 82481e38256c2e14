#pragma once
// Remote values with the defaults that the game supplies at start-up.
#include <cstdint>
#include <functional>
#include <string>

namespace Dorvane {
class FirebaseRemoteConfig {
 public:
  // Asks the game for its defaults at once (OnDefaultRemoteConfigEvent).
  static void Initialization(const std::string& adFloors = {}, std::function<void()> done = {});
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static int64_t GetLong(const std::string& key, int64_t fallback = 0);
};
}  // namespace Dorvane
