/*
 * Turns a show's parameters into JSON text with the app version appended last; null parameters
 * give an object with that entry alone.
 */
#include "services/ads/ads_impl.h"

#include "platform/ports.h"

namespace Dorvane {

std::string AdsImpl::CustomDataJson(const ServiceParams* customData) {
  json::Object map = customData ? json::Object(customData->begin(), customData->end()) : json::Object{};
  map.emplace_back("app_version", platform::Ports::Get().device->AppVersion());
  return json::Value(std::move(map)).Dump();
}

}  // namespace Dorvane
