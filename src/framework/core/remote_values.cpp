#include "framework/core/remote_values.h"

#include <string>

#include "services/remoteconfig/firebase_remote_config.h"

int64_t remote::Read(const RemoteValue& value) {
  return Dorvane::FirebaseRemoteConfig::GetLong(std::string(value.key), value.fallback);
}
