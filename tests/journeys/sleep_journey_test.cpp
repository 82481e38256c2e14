// The phone sleeps on the home screen: the first frame back shows every
// countdown moved on by the time asleep, with or without the app being sent
// to the background first.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "journeys/driver_client.h"
#include "journeys/level_play.h"

namespace {

using journey::TextAt;

// 2025-01-06T12:00:00 on the lives clock (seconds from 2021-01-01, UTC).
constexpr int64_t kLivesNow = 126705600;
constexpr int kAsleepSeconds = 600;

// A countdown's text in seconds: "MM:SS", "HH:MM:SS" or "Dd Hh Mm".
int Seconds(const std::string& text) {
  int d = 0, h = 0, m = 0, s = 0;
  if (std::sscanf(text.c_str(), "%dd %dh %dm", &d, &h, &m) == 3) return ((d * 24 + h) * 60 + m) * 60;
  if (std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s) == 3) return (h * 60 + m) * 60 + s;
  if (std::sscanf(text.c_str(), "%d:%d", &m, &s) == 2) return m * 60 + s;
  ADD_FAILURE() << "not a countdown: \"" << text << "\"";
  return 0;
}

TEST(SleepJourney, EveryCountdownCatchesUpOnTheFirstFrameBack) {
  setenv("TZ", "UTC", 1);
  struct Sleep {
    const char* name;
    std::vector<std::string> commands;  // the last one runs the first frame back
  };
  const std::string asleep = "skip " + std::to_string(kAsleepSeconds);
  for (const Sleep& sleep : {Sleep{"in the foreground", {asleep, "wait 0.016"}},
                             Sleep{"in the background", {"pause", asleep, "resume"}}}) {
    SCOPED_TRACE(sleep.name);
    DriverClient drive({});
    drive.Send("outcome consent accept");
    journey::ReturningPlayerUpTo(drive, 31);
    drive.Send(R"(set UserData "{\"LifePower\":2,\"PlayerMaxLifePower\":5,\"LifePowerTimestamp\":)" +
               std::to_string(kLivesNow - 4000) + "}\"");
    drive.Send("wait 3");
    json::Value before = drive.Send("screen");
    for (const std::string& command : sleep.commands) drive.Send(command);
    json::Value after = drive.Send("screen");
    struct Countdown {
      const char* path;
      int resolution;  // seconds the text shows
    };
    for (Countdown c : {Countdown{"BtnLife/Label", 1}, Countdown{"RectLeft/WinStreakBtn", 60}}) {
      SCOPED_TRACE(c.path);
      int moved = Seconds(TextAt(before, c.path)) - Seconds(TextAt(after, c.path));
      EXPECT_GE(moved, kAsleepSeconds - c.resolution);
      EXPECT_LE(moved, kAsleepSeconds + c.resolution);
    }
  }
}

}  // namespace
