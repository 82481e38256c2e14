#pragma once
// The privacy notice and the consent flow. The notice is shown once per
// install; consent reports whether ads may be requested.
#include <functional>

class PrivacyManager {
 public:
  static void InitializePrivacyAndATTFlow(std::function<void()> onDone);
  static void InitializeGoogleUMPFlow(std::function<void(bool adsAllowed)> onDone);
};
