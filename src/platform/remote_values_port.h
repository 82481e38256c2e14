#pragma once
// The remote-configuration service: defaults, a fetch and an activation, and
// typed reads of the active values.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/typed_params.h"

namespace platform {

struct FetchResult {
  enum class End { Completed, Faulted, Canceled } end = End::Completed;
  enum class Status { Success, Throttled, Failure, Pending } status = Status::Success;
  std::string fetchTime;
  std::string throttledUntil;
};

class RemoteValuesService {
 public:
  virtual ~RemoteValuesService() = default;
  virtual void SetDefaults(const TypedParams& defaults, std::function<void()> done) = 0;
  virtual void Fetch(double maxCacheAgeSeconds, std::function<void(const FetchResult&)> done) = 0;
  virtual void Activate(std::function<void()> done) = 0;
  // The active value, else the default; nothing when the key has neither.
  virtual std::optional<json::Value> Value(const std::string& key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace platform
