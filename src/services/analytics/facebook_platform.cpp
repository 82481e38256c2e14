/*
 * Carries events to the social network's service and turns its deferred campaign link into an
 * analytics event. Init reaches Activate at once when the service is already up, or through
 * InitCallback when it has to start first; Activate then asks for the deferred link, whose answer
 * goes to DeepLinkCallback. That function takes the link apart with the query helpers and reports
 * through AnalyticsManager, not through this platform's own SendEvent. Events sent before the
 * service is initialized are dropped, not queued.
 */
#include "services/analytics/facebook_platform.h"

#include "platform/ports.h"
#include "services/analytics/analytics_manager.h"
#include "services/dorv_logger.h"

namespace Dorvane {
namespace {
platform::SocialService& Service() { return *platform::Ports::Get().social; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A query's text as it was before it went into the link: "%XX" is the byte
// XX and '+' a space; a '%' not followed by two hex digits stays as it is.
std::string Decoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A. The index then skips the two digits, and the
      // loop's own step passes the '%'.
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The decoded query value of `key` in "a=1&b=2", or none.
std::optional<std::string> QueryValue(std::string_view query, std::string_view key) {
  // The first matching pair wins, and keys are decoded before they are compared. In "a=1&b", b
  // yields an empty string because it has no '=', while c yields none.
  while (!query.empty()) {
    size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    size_t eq = pair.find('=');
    if (Decoded(pair.substr(0, eq)) == key)
      return eq == std::string_view::npos ? std::string() : Decoded(pair.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}
}  // namespace

void FacebookPlatform::Init(std::function<void()> onInitializeComplete) {
  // Stored before the service is started, so it is in place even if the answer comes from inside
  // that call.
  m_OnInitializeComplete = std::move(onInitializeComplete);
  if (!Service().IsInitialized()) {
    Service().Init([this] { InitCallback(); });
    DorvLogger::Log("Social app id: " + Service().AppId());
    return;
  }
  Activate();
  if (m_OnInitializeComplete) m_OnInitializeComplete();
}

void FacebookPlatform::InitCallback() {
  if (!Service().IsInitialized()) return DorvLogger::Log("Failed to initialize the social network's events");
  Activate();
  if (m_OnInitializeComplete) m_OnInitializeComplete();
}

void FacebookPlatform::Activate() {
  Service().ActivateApp();
  DorvLogger::Log("Social app activated");
  FacebookCampaign();
}

void FacebookPlatform::FacebookCampaign() {
  if (!Service().IsInitialized()) return;
  Service().FetchDeferredAppLink([](std::string target, std::string url) { DeepLinkCallback(target, url); });
}

void FacebookPlatform::DeepLinkCallback(const std::string& targetUrl, const std::string& url) {
  DorvLogger::Log("Deferred link target: " + targetUrl + " url: " + url);
  if (targetUrl.empty()) return;
  std::string_view rest = targetUrl;
  size_t colon = rest.find("://");
  if (colon == std::string_view::npos || rest.substr(0, colon) != "analysis") return;
  rest.remove_prefix(colon + 3);
  size_t hostEnd = rest.find_first_of("/?#");
  if (rest.substr(0, hostEnd) != "authority") return;
  size_t q = rest.find('?');
  std::string_view query = q == std::string_view::npos ? std::string_view() : rest.substr(q + 1);
  query = query.substr(0, query.find('#'));
  ServiceParams p;
  for (const char* key : {"campaign", "adset", "ad"})
    p.emplace_back(key, QueryValue(query, key).value_or("null"));
  AnalyticsManager::SendEvent("trafficsource", p);
}

void FacebookPlatform::SendEvent(const std::string& eventName, const json::Value& param) {
  if (!Service().IsInitialized()) return;
  if (param.IsNull()) return Service().LogAppEvent(eventName, std::nullopt);
  ServiceParams p{{"param", param}};
  SendEvent(eventName, p);
}

void FacebookPlatform::SendEvent(const std::string& eventName, ServiceParams& parameters) {
  if (!Service().IsInitialized()) return;
  // Nulls become empty text in the caller's own list, so the caller sees the change after the
  // call.
  for (auto& [k, v] : parameters)
    if (v.IsNull()) v = json::Value("");
  Service().LogAppEvent(eventName, parameters);
}

void FacebookPlatform::Purchase(const std::string& transactionId, const std::string& productId,
                                const std::string& productName, double price, const std::string& cart,
                                const std::string& currency) {
  Service().LogPurchase(price, currency,
                        {{"transactionId", transactionId},
                         {"productId", productId},
                         {"productName", productName},
                         {"cart", cart}});
}

void FacebookPlatform::Standard(const char* name) {
  if (Service().IsInitialized()) Service().LogAppEvent(name, std::nullopt);
}

}  // namespace Dorvane
