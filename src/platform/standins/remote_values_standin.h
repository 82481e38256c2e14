#pragma once
// Local stand-in of the remote-configuration service. The "remote" side is
// an editable JSON object in the stand-ins' folder ("remote.json"), so both
// player groups can be played. Defaults and activated values are kept between
// runs, as the real service keeps them, so reads before this run's
// registration see the last run's.
#include <map>

#include "platform/remote_values_port.h"

namespace platform {

class RemoteValuesStandIn : public RemoteValuesService {
 public:
  static constexpr const char* kRemoteFile = "remote.json";
  static constexpr const char* kDefaultsFile = "remote_defaults.json";
  static constexpr const char* kActiveFile = "remote_active.json";

  RemoteValuesStandIn();
  void SetDefaults(const TypedParams& defaults, std::function<void()> done) override;
  void Fetch(double maxCacheAgeSeconds, std::function<void(const FetchResult&)> done) override;
  void Activate(std::function<void()> done) override;
  std::optional<json::Value> Value(const std::string& key) const override;
  std::vector<std::string> Keys() const override;

  // The driver's "remote KEY JSON": written to the remote side and active at once.
  void SetRemote(const std::string& key, const json::Value& value);

 private:
  json::Object m_Defaults;
  json::Object m_Active;
  std::optional<json::Object> m_Fetched;
};

}  // namespace platform
