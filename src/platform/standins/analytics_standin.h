#pragma once
// Local stand-ins of the analytics service and the social network: they keep
// what they are sent in the journal, in order and with its types, and send
// nothing anywhere. Their readiness follows the ports' outcomes.
#include "platform/analytics_port.h"

namespace platform {

class AnalyticsStandIn : public AnalyticsService {
 public:
  void CheckDependencies(std::function<void(bool, std::string)> done) override;
  void SetCollectionEnabled(bool enabled) override;
  void SetCrashReportsFatal(bool fatal) override;
  std::string AppId() const override { return "lumbrel-local"; }
  void LogEvent(const std::string& name, const TypedParams& params) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& id) override;
  void ReportException(const std::string& what) override;
};

class SocialStandIn : public SocialService {
 public:
  bool IsInitialized() const override { return m_Initialized; }
  void Init(std::function<void()> done) override;
  void ActivateApp() override;
  std::string AppId() const override { return "lumbrel-local-social"; }
  void LogAppEvent(const std::string& name, const std::optional<TypedParams>& params) override;
  void LogPurchase(double price, const std::string& currency, const TypedParams& params) override;
  void FetchDeferredAppLink(std::function<void(std::string, std::string)> done) override;

 private:
  bool m_Initialized = false;
};

}  // namespace platform
