#pragma once
// Attribution of installs and purchases.
#include <string>

class AttributionManager {
 public:
  static void Initialize(const std::string& appToken, const std::string& environment, bool allowSuppressLog,
                         const std::string& socialAppId) {}
};
