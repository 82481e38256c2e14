#pragma once
// Local stand-ins of the two header-bidding partners: the banner bidder
// answers each bid with a test response; the other only takes the store page.
#include "platform/ads_port.h"

namespace platform {

class BannerBidderStandIn : public BannerBidder {
 public:
  void Initialize(const std::string& appId) override;
  void SetLogging(bool /*on*/) override {}
  void SetCustomMraidPolicy() override {}
  void SetMediationNetwork() override {}
  void SetMraidVersions(const std::vector<std::string>& /*versions*/) override {}
  bool IsInitialized() const override { return m_Initialized; }
  void RequestBanner(const std::string& slotId, int width, int height,
                     std::function<void(std::string)> onSuccess,
                     std::function<void(std::string)> onFailure) override;

 private:
  bool m_Initialized = false;
};

class StoreBidderStandIn : public StoreBidder {
 public:
  void SetStoreUrl(const std::string& url) override;
};

}  // namespace platform
