#pragma once
// Runs lumbrel-drive as a child process and talks to it one command a line,
// as the journeys do: a restart or a kill here is a real one.
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/core/json.h"

class DriverClient {
 public:
  struct Options {
    std::string dataDir;  // empty: a fresh temporary folder
    uint64_t seed = 1;
    std::string now = "2025-01-06T12:00:00Z";
    std::string size = "540x960";
    std::string overlay;
    // The consent form of a fresh install is answered at once, so a journey
    // that is not about consent plays straight on; false leaves it to ask.
    bool acceptConsent = true;
    bool tools = false;  // drive the level tools' window instead of the game
  };

  explicit DriverClient(Options options);
  ~DriverClient();
  DriverClient(const DriverClient&) = delete;
  DriverClient& operator=(const DriverClient&) = delete;

  // Sends a command; gives its answer, and fails the test on {"ok":false}
  // unless `mayFail`.
  json::Value Send(const std::string& command, bool mayFail = false);
  // Ends the process cleanly (end of input), or kills it.
  void Stop();
  void Kill();
  // Starts again on the same data folder.
  void Restart();

  const std::string& DataDir() const { return m_Options.dataDir; }
  static std::string DriverPath();

 private:
  void Start();
  Options m_Options;
  pid_t m_Pid = -1;
  int m_In = -1;   // we write commands here
  int m_Out = -1;  // we read answers here
  std::string m_Buffer;
  bool m_OwnsDir = false;
};

// A tap at the centre of an item's `tap` point, found by its text or path.
std::optional<std::pair<int, int>> FindTap(const json::Value& screen, const std::string& textOrPath);
