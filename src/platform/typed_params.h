#pragma once
// Named values in their order, each keeping its type (integer, float, text,
// bool, or none): the form in which parameters cross every port.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace platform {

using TypedParams = std::vector<std::pair<std::string, json::Value>>;

inline json::Object ToObject(const TypedParams& params) { return json::Object(params.begin(), params.end()); }

}  // namespace platform
