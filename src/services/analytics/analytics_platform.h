#pragma once
// One analytics service as the facade sees it. The facade calls an adapter
// only once it has joined its list of ready platforms.
#include <functional>
#include <string>

#include "services/service_params.h"

namespace Dorvane {

class AnalyticsPlatform {
 public:
  virtual ~AnalyticsPlatform() = default;
  virtual void Init(std::function<void()> /*onInitializeComplete*/) {}
  virtual void Destory() {}
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SendEvent(const std::string& eventName, const json::Value& param) = 0;
  virtual void SendEvent(const std::string& eventName, ServiceParams& parameters) = 0;
  virtual void UserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
  virtual void EarnVirturalCurrency(const std::string& /*currency*/, int /*value*/,
                                    const std::string& /*type*/, const std::string& /*cart*/) {}
  virtual void SpendVirturalCurrency(const std::string& /*currency*/, int /*value*/,
                                     const std::string& /*type*/, const std::string& /*cart*/) {}
  virtual void Purchase(const std::string& /*transactionId*/, const std::string& /*productId*/,
                        const std::string& /*productName*/, double /*price*/, const std::string& /*cart*/,
                        const std::string& /*currency*/) {}
  virtual void SendException(const std::string& /*what*/) {}
};

// Names that the analytics service predefines.
struct AnalyticsNames {
  static constexpr const char* EarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* SpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* Purchase = "purchase";
  static constexpr const char* AdImpression = "ad_impression";
  static constexpr const char* Currency = "currency";
  static constexpr const char* Value = "value";
  static constexpr const char* ItemId = "item_id";
  static constexpr const char* ItemName = "item_name";
  static constexpr const char* TransactionId = "transaction_id";
  static constexpr const char* VirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* AdSource = "ad_source";
  static constexpr const char* AdPlatform = "ad_platform";
  static constexpr const char* AdFormat = "ad_format";
  static constexpr const char* AdUnitName = "ad_unit_name";
};

}  // namespace Dorvane
