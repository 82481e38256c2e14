#pragma once
// A small shim over the platform's screen and identifiers, for the screens
// that differ on tall phones. Nothing in the game calls it yet.
#include <string>

#include <glm/glm.hpp>

class PlatformUtil {
 public:
  static constexpr float kTallScreenRatio = 2.f;

  // Height over width of at least 2.
  static bool IsNeedScreenFit(glm::ivec2 screen);
  static bool IsNeedScreenFit();
  static void Vibrate(int milliseconds = 50) { (void)milliseconds; }
  // The desktop keeps no keychain and has no vendor id.
  static std::string GetUUIDInKeychain() { return {}; }
  static std::string GetIDFV() { return {}; }
};
