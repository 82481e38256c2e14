#pragma once
// The server-corrected clock. Once per run it asks the build's time servers
// in turn for an answer's "Date" header; from the first answer on, Now is
// that time plus the real time elapsed since (which keeps counting while the
// device sleeps and ignores changes of the device clock). Before an answer,
// with none, or in game-debug mode, Now is the device's UTC time.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/core/singleton.h"
#include "framework/core/web_request.h"

class TimeCenter : public MonoSingleton<TimeCenter> {
 public:
  static constexpr int kRequestTimeoutSeconds = 3;

  // The endpoints, asked in this order; the build's list unless set.
  static void SetServers(std::vector<std::string> servers);
  static const std::vector<std::string>& Servers();

  void Request();
  DateTime Now() const;
  bool IsServerTime() const { return m_IsServerTime; }
  // Whether the device reports any network.
  bool HasServer() const;
  int RequestIndex() const { return m_RequestIndex; }
  bool Requesting() const { return m_Requesting; }
  // A date no earlier than the build and within two years of the device's.
  static bool IsPlausible(double unixSeconds);

 protected:
  void OnInit() override { Request(); }

 private:
  void RequestServiceTime();
  void OnFailed();
  void OnHeaders(const ResponseHeaders& headers);

  bool m_IsServerTime = false;
  DateTime m_ServerTime;
  double m_RealtimeSinceStartup = 0;
  int m_RequestIndex = 0;
  bool m_Requesting = false;
  std::unique_ptr<WebRequest> m_WebRequest;
};
