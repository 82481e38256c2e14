#pragma once
// Local stand-in of the consent-message service. On a fresh install consent
// is not given; the consent form (a test screen, or the set outcome) gives
// it, and the stand-in remembers it in its own file.
#include "platform/consent_port.h"

namespace platform {

class ConsentStandIn : public ConsentService {
 public:
  static constexpr const char* kFile = "consent.json";

  ConsentStandIn();
  void RequestInfoUpdate(std::function<void(ConsentError)> done) override;
  bool CanRequestAds() const override { return m_Given; }
  void LoadAndShowFormIfRequired(std::function<void(ConsentError)> done) override;
  void ShowPrivacyOptionsForm(std::function<void(ConsentError)> done) override;
  bool PrivacyOptionsRequired() const override { return false; }
  void Reset() override;

  // The next this many updates fail (a scenario's flaky network).
  int failNextUpdates = 0;

 private:
  void Give();
  bool m_Given = false;
};

}  // namespace platform
