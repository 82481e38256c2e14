#pragma once
// The analytics facade: events with parameters; events sent before it is
// ready wait and go out when it is.
#include <functional>
#include <string>
#include <string_view>

#include "services/dorv_event_handler.h"

class AnalyticsManager {
 public:
  static AnalyticsManager& Instance();
  // onReady runs once, on the main thread, when the facade is ready;
  // onFailed once when it cannot become ready.
  void Initialize(std::function<void()> onReady, std::function<void()> onFailed = {});
  void SendEvent(std::string_view name, const ServiceParams& params = {});
  bool IsReady() const { return m_Ready; }
  // Where sent events go: the platform's journal, a test's recorder.
  static inline std::function<void(std::string_view name, const ServiceParams& params)> sink;

 private:
  bool m_Ready = false;
};
