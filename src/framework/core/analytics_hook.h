#pragma once
// What the framework reports to analytics. The framework sits below the
// service layer's facade in the start-up order, so the start-up installs the
// facade here; until then reports go nowhere. Tests install a recorder.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"

// Values keep their types: a count goes out as a number, a name as text.
using AnalyticsParams = std::vector<std::pair<std::string, json::Value>>;

struct AnalyticsHook {
  std::function<void(std::string_view event, const AnalyticsParams& params)> sendEvent;
  // Currency or prop name, a positive amount, the two labels' names.
  std::function<void(std::string_view item, int amount, std::string_view type, std::string_view cart)> earn;
  std::function<void(std::string_view item, int amount, std::string_view type, std::string_view cart)> spend;

  static AnalyticsHook& Get() {
    static AnalyticsHook hook;
    return hook;
  }
  static void Send(std::string_view event, const AnalyticsParams& params = {}) {
    if (Get().sendEvent) Get().sendEvent(event, params);
  }
};
