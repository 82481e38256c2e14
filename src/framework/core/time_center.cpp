/*
 * Asks one server after another for the time, then computes the present from the first plausible
 * date and a running clock. Set-up starts the first request; a failed request or a missing,
 * unreadable or implausible date moves the index on and asks again. Success stores the date with
 * the clock reading, raises the server-time flag and then fires the event. When the list runs out,
 * the device's time stays in use.
 */
#include "framework/core/time_center.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "framework/core/event_manager.h"
#include "framework/core/game_config.h"
#include "framework/data/status_manager.h"
#include "platform/ports.h"

namespace {
// A server's date before the game was built, or further than this from the
// device's clock, is a broken or hostile answer, not the time.
const double kEarliestServerDate = DateTime::FromCivil(2025, 1, 1, 0, 0, 0).ToUnixSeconds();
constexpr double kMostSkewSeconds = 2 * 365 * 86400.0;

// An empty list that was set is not the same as none: it turns the servers off, and Request then
// ends without a warning.
std::optional<std::vector<std::string>>& ServerOverride() {
  static std::optional<std::vector<std::string>> servers;
  return servers;
}
void SayDeviceTime(const char* reason) { logging::Warn("the clock uses the device's time: {}", reason); }
}  // namespace

void TimeCenter::SetServers(std::vector<std::string> servers) { ServerOverride() = std::move(servers); }

const std::vector<std::string>& TimeCenter::Servers() {
  return ServerOverride() ? *ServerOverride() : BuildSettings::Get().TimeServers;
}

void TimeCenter::Request() {
  // Does nothing once a server has answered or while one is being asked; after a failed round both
  // flags are down, so a new call starts over.
  if (m_IsServerTime || m_Requesting) return;
  if (!HasServer()) {
    if (!Servers().empty()) SayDeviceTime("no network");
    return;
  }
  m_RequestIndex = 0;
  RequestServiceTime();
}

bool TimeCenter::HasServer() const { return platform::Ports::Get().device->Reachability() != 0; }

DateTime TimeCenter::Now() const {
  if (StatusManager::IsGameDebugMode() || !m_IsServerTime) return Clock::Get().UtcNow();
  float elapsed = static_cast<float>(Clock::Get().RealTimeWithSleep() - m_RealtimeSinceStartup);
  return m_ServerTime.AddSeconds(elapsed);
}

void TimeCenter::RequestServiceTime() {
  const std::vector<std::string>& servers = Servers();
  if (m_RequestIndex >= static_cast<int>(servers.size())) {
    // Every endpoint failed: the device clock serves for the rest of the run.
    if (!servers.empty()) SayDeviceTime("no time server answered");
    m_RequestIndex = 0;
    m_Requesting = false;
    return;
  }
  m_Requesting = true;
  // The request being replaced may be the one reporting: it touches nothing
  // of its own after its callback.
  m_WebRequest = std::make_unique<WebRequest>(
      servers[static_cast<size_t>(m_RequestIndex)], Callback<const std::string&>(),
      Callback<const std::string&>(*this, [this](const std::string&) { OnFailed(); }),
      Callback<const ResponseHeaders&>(*this, [this](const ResponseHeaders& h) { OnHeaders(h); }));
  m_WebRequest->m_TimeOut = kRequestTimeoutSeconds;
  m_WebRequest->Start();
}

bool TimeCenter::IsPlausible(double unixSeconds) {
  double device = Clock::Get().UtcNow().ToUnixSeconds();
  // A date exactly on either bound passes; the second is 63,072,000 seconds, or 730 days, to
  // either side.
  return unixSeconds >= kEarliestServerDate && std::abs(unixSeconds - device) <= kMostSkewSeconds;
}

void TimeCenter::OnFailed() {
  ++m_RequestIndex;
  RequestServiceTime();
}

void TimeCenter::OnHeaders(const ResponseHeaders& headers) {
  auto date = headers.find("Date");
  std::optional<double> unix = date != headers.end() ? http::ParseDate(date->second) : std::nullopt;
  if (!unix || !IsPlausible(*unix)) {
    if (unix) logging::Warn("time server {} answered an implausible date", m_RequestIndex);
    OnFailed();
    return;
  }
  m_ServerTime = DateTime::FromUnixSeconds(*unix);
  // Now adds the time since this reading, so it must be taken together with the server's date.
  m_RealtimeSinceStartup = Clock::Get().RealTimeWithSleep();
  m_IsServerTime = true;
  m_Requesting = false;
  // Comes last, so that a listener calling Now outside game-debug mode already gets the server's
  // time.
  EventManager::Instance().TriggerEvent(events::TimeReady);
}
