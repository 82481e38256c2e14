#pragma once
// The adapter of the analytics service (which also carries the crash
// reporter). Every event gets the game's common parameters first and the
// reachability and service-layer version last; values are typed by kind.
#include "platform/analytics_port.h"
#include "services/analytics/analytics_platform.h"

namespace Dorvane {

class FirebasePlatform : public AnalyticsPlatform {
 public:
  void Init(std::function<void()> onInitializeComplete) override;
  void SetUserId(const std::string& userId) override;
  void SendEvent(const std::string& eventName, const json::Value& param) override;
  void SendEvent(const std::string& eventName, ServiceParams& parameters) override;
  void UserProperty(const std::string& name, const std::string& value) override;
  void EarnVirturalCurrency(const std::string& currency, int value, const std::string& type,
                            const std::string& cart) override;
  void SpendVirturalCurrency(const std::string& currency, int value, const std::string& type,
                             const std::string& cart) override;
  void Purchase(const std::string& transactionId, const std::string& productId,
                const std::string& productName, double price, const std::string& cart,
                const std::string& currency) override;
  void SendException(const std::string& what) override;

  // The parameter list of one event, in the order the service receives it.
  static platform::TypedParams GetParams(const ServiceParams* parameters);
  static void AddParameter(platform::TypedParams& out, const std::string& name, const json::Value& value);
  // A first-open report that only the other phone system's build would make;
  // here the first open goes out like every event, so it does nothing.
  void ReportFirstOpenForiOS() {}
  // Runs once when the service reports that it cannot become ready.
  std::function<void()> onUnavailable;

 private:
  bool Ready() const { return dependencyStatus.available && m_IsInit; }
  void InitializeFirebase();
  std::function<void()> m_OnInitializeComplete;
  // The analytics service's answer about its dependencies; before one, the
  // status that means unavailable for another reason.
  struct DependencyStatus {
    bool available = false;
    std::string name = "UnavailableOther";
  } dependencyStatus;
  bool m_IsInit = false;
};

}  // namespace Dorvane
