#pragma once
// The consent-message service: consent information, the consent form and the
// privacy-options form.
#include <functional>
#include <optional>
#include <string>

namespace platform {

// An answer's error message, none on success.
using ConsentError = std::optional<std::string>;

class ConsentService {
 public:
  virtual ~ConsentService() = default;
  virtual void RequestInfoUpdate(std::function<void(ConsentError)> done) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual void LoadAndShowFormIfRequired(std::function<void(ConsentError)> done) = 0;
  virtual void ShowPrivacyOptionsForm(std::function<void(ConsentError)> done) = 0;
  virtual bool PrivacyOptionsRequired() const = 0;
  virtual void Reset() = 0;
};

}  // namespace platform
