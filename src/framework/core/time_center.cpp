#include "framework/core/time_center.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "framework/core/event_manager.h"
#include "framework/core/game_config.h"
#include "framework/data/status_manager.h"

namespace {
std::optional<std::vector<std::string>>& ServerOverride() {
  static std::optional<std::vector<std::string>> servers;
  return servers;
}
}  // namespace

void TimeCenter::SetServers(std::vector<std::string> servers) { ServerOverride() = std::move(servers); }

const std::vector<std::string>& TimeCenter::Servers() {
  return ServerOverride() ? *ServerOverride() : BuildSettings::Get().TimeServers;
}

void TimeCenter::Request() {
  if (m_IsServerTime || m_Requesting || !HasServer()) return;
  m_RequestIndex = 0;
  RequestServiceTime();
}

DateTime TimeCenter::Now() const {
  if (StatusManager::IsGameDebugMode() || !m_IsServerTime) return Clock::Get().UtcNow();
  float elapsed = static_cast<float>(Clock::Get().RealTime() - m_RealtimeSinceStartup);
  return m_ServerTime.AddSeconds(elapsed);
}

void TimeCenter::RequestServiceTime() {
  const std::vector<std::string>& servers = Servers();
  if (m_RequestIndex >= static_cast<int>(servers.size())) {
    // Every endpoint failed: the device clock serves for the rest of the run.
    m_RequestIndex = 0;
    m_Requesting = false;
    return;
  }
  m_Requesting = true;
  http::Request request{servers[static_cast<size_t>(m_RequestIndex)], kRequestTimeoutSeconds, {}};
  http::Client::Shared().Get(std::move(request),
                             Callback<const http::Response&>(*this, [this](const http::Response& r) {
                               if (!r.ok) {
                                 logging::Info("Request Error {}", r.error.empty() ? "null" : r.error);
                                 OnFailed();
                                 return;
                               }
                               OnHeaders(r.Header("Date"));
                             }));
}

void TimeCenter::OnFailed() {
  ++m_RequestIndex;
  RequestServiceTime();
}

void TimeCenter::OnHeaders(const std::string* date) {
  std::optional<double> unix = date ? http::ParseDate(*date) : std::nullopt;
  if (!unix) {
    OnFailed();
    return;
  }
  m_ServerTime = DateTime::FromUnixSeconds(*unix);
  m_RealtimeSinceStartup = Clock::Get().RealTime();
  m_IsServerTime = true;
  m_Requesting = false;
  EventManager::Instance().TriggerEvent("TimeReady");
}
