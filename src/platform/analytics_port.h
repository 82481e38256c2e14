#pragma once
// The analytics service (with its crash reporter) and the social network's
// app events, as the service layer's adapters use them.
#include <functional>
#include <optional>
#include <string>

#include "platform/typed_params.h"

namespace platform {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Checks and, where it can, fixes its dependencies; answers on the main
  // thread with whether it is available and the status's name.
  virtual void CheckDependencies(std::function<void(bool available, std::string status)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetCrashReportsFatal(bool fatal) = 0;
  virtual std::string AppId() const = 0;
  // Parameter values are integers, floats, texts or none (a text without value).
  virtual void LogEvent(const std::string& name, const TypedParams& params) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void ReportException(const std::string& what) = 0;
};

class SocialService {
 public:
  virtual ~SocialService() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  virtual std::string AppId() const = 0;
  virtual void LogAppEvent(const std::string& name, const std::optional<TypedParams>& params) = 0;
  virtual void LogPurchase(double price, const std::string& currency, const TypedParams& params) = 0;
  // Answers with the deferred link's target address and its address.
  virtual void FetchDeferredAppLink(std::function<void(std::string target, std::string url)> done) = 0;
};

}  // namespace platform
