#pragma once
// One conversion rule, read from a remote JSON array, and the kinds that the
// ad reports and rules are sorted by.
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace Dorvane {

struct EventConfig {
  std::string id = "None";
  std::string event_name;
  std::string adjust_event_token;
  bool is_single = false;
  int time_begin = 0;
  int time_end = -1;
  int thresold_int = 0;
  float thresold_float = 0;
  int event_reset_period = -1;

  void Describe(json::Fields& f) {
    f("id", id);
    f("event_name", event_name);
    f("adjust_event_token", adjust_event_token);
    f("is_single", is_single);
    f("time_begin", time_begin);
    f("time_end", time_end);
    f("thresold_int", thresold_int);
    f("thresold_float", thresold_float);
    f("event_reset_period", event_reset_period);
  }
};

enum class EventType { tCPA = 0, tROAS = 1, Accrue = 2 };
enum class AccrueEventId { None = 0, Interstitial = 1, Rewarded = 2, Level = 3 };
enum class AdLifecycle {
  Request = 0,
  Loaded = 1,
  LoadFailed = 2,
  Display = 3,
  DisplayFailed = 4,
  RevenuePaid = 5,
  Dismiss = 6
};

// The key patterns of a rule's stored counters, filled with its event name.
struct EventConst {
  static constexpr const char* FREQUNCY_KEY = "{0}_frequency";
  static constexpr const char* TIMES_KEY = "{0}_times";
  static constexpr const char* VALUE_KEY = "{0}_value";

  static std::string FrequencyKey(const std::string& name) { return Fill(FREQUNCY_KEY, name); }
  static std::string TimesKey(const std::string& name) { return Fill(TIMES_KEY, name); }
  static std::string ValueKey(const std::string& name) { return Fill(VALUE_KEY, name); }

 private:
  static std::string Fill(std::string_view pattern, const std::string& name) {
    return name + std::string(pattern.substr(pattern.find('}') + 1));
  }
};

}  // namespace Dorvane
