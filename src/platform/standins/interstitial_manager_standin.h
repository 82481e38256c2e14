#pragma once
// Local stand-in of the interstitial manager: it loads through the simulated
// market, holds ads keyed by unit and a unique cache time, shows them on the
// test ad screen, and calls back by event name from a thread of its own.
#include <vector>

#include "platform/ads_port.h"

namespace platform {

class InterstitialManagerStandIn : public InterstitialManagerPort {
 public:
  void Initialize(bool verbose, InterstitialCallback* callback) override;
  void LoadInterstitial(const std::string& unit) override;
  bool IsInterstitialReady() const override { return !m_Held.empty(); }
  void ShowInterstitial(const std::string& unit, int64_t cacheTime, const std::string& placement,
                        const std::string& customData) override;
  void DestroyInterstitial(const std::string& unit, int64_t cacheTime) override;
  void SetBannerSlotId(const std::string& slotId) override;

 private:
  struct Held {
    AdInfo ad;
    int64_t cacheTime;
  };
  // Calls the callback object on another thread, as the real manager may.
  void Call(const std::string& function, const std::string& args, const std::string* args1 = nullptr);
  int64_t NextCacheTime();

  InterstitialCallback* m_Callback = nullptr;
  std::vector<Held> m_Held;
  int64_t m_LastCacheTime = 0;
};

}  // namespace platform
