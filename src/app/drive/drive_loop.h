#pragma once
// The test driver's command loop: reads one command a line, runs it against the
// game on a virtual clock and answers with one line of JSON. The game boots
// at the first command that needs a frame, so preferences, remote values and
// stand-in outcomes can be set before it starts.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/json.h"

struct DriveOptions {
  std::string dataDir;
  uint64_t seed = 1;
  std::string now = "2025-01-06T12:00:00Z";
  glm::ivec2 size{540, 960};
  std::string overlay;
  bool tools = false;
};

class DriveLoop {
 public:
  // `boot` starts the game (the same code as the game's own start); `draw`
  // draws one frame of the given size and says whether it could.
  struct Host {
    std::function<bool()> boot;
    std::function<bool(glm::ivec2)> draw;
    std::function<void()> finishGl;
  };

  DriveLoop(DriveOptions options, Host host);

  // Runs until end of input; gives the process's exit code.
  int Run(std::istream& in, std::ostream& out);
  // One command line; gives its answer line.
  std::string Execute(std::string_view line);

 private:
  json::Object Dispatch(std::string_view verb, std::string_view args);
  bool EnsureBooted();
  void Frames(int count);
  glm::vec2 ToScreen(std::string_view args) const;

  json::Object Screen();
  json::Object Stats();
  json::Object Prefs();
  json::Object Disk(std::string_view args);
  json::Object SetPref(std::string_view args);
  json::Object Drag(std::string_view args);
  json::Object Shot(std::string_view args);
  json::Object Bench(std::string_view args);
  json::Object Forward(std::string_view name, std::string_view args);
  json::Object Provided(std::string_view name);

  DriveOptions m_Options;
  Host m_Host;
  bool m_Booted = false;
};
