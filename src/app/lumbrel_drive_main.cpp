// lumbrel-drive: the whole game on a virtual clock, steered one command a
// line from standard input (see docs/driver.md).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <optional>

#include "app/drive/drive_loop.h"
#include "app/drive/screen_probe.h"
#include "app/game_boot.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/app.h"
#include "engine/store/prefs.h"
#include "framework/core/command_line.h"
#include "framework/core/time_center.h"

int main(int argc, char** argv) {
  CLI::App cli{"Drives the game from standard input, one command a line"};
  DriveOptions options;
  std::string size = "540x960";
  cli.add_option("--data-dir", options.dataDir, "saved game and stand-ins' state")->required();
  cli.add_option("--seed", options.seed, "seed of the random source");
  cli.add_option("--now", options.now, "the device clock at the start (UTC)");
  cli.add_option("--size", size, "screen size in pixels, WxH");
  cli.add_option("--overlay", options.overlay, "files that shadow the packed assets");
  cli.add_flag("--tools", options.tools, "drive the level tools' window");
  command_line::AddVersion(cli);
  if (std::optional<int> code = command_line::Parse(cli, argc, argv)) return *code;

  if (std::sscanf(size.c_str(), "%dx%d", &options.size.x, &options.size.y) != 2 || options.size.x <= 0 ||
      options.size.y <= 0) {
    std::cerr << "lumbrel-drive: --size must be WxH\n";
    return 2;
  }
  std::optional<DateTime> now = DateTime::ParseIso(options.now);
  if (!now) {
    std::cerr << "lumbrel-drive: --now must be an ISO 8601 time\n";
    return 2;
  }
  Clock::Get().SetVirtual(true, *now);
  // No network: the time server agrees with the device clock.
  TimeCenter::SetServers({});
  drive::InstallScreenProbes();
  Random::SeedShared(options.seed);
  Random::SeedEffects(options.seed);

  GameStartOptions start{.dataDir = options.dataDir, .overlay = options.overlay, .tools = options.tools};
  DriveLoop::Host host{
      .boot =
          [&] {
            host::AppOptions app{.size = options.size, .headless = true, .atlasDir = AtlasDir()};
            // Without GL the driver still plays; only pictures are refused.
            if (!host::App::Get().Open(app)) logging::Warn("drawing is unavailable in this run");
            return BootGame(start);
          },
      .draw =
          [](glm::ivec2) {
            return host::App::Get().DrawingAvailable() && (host::App::Get().DrawFrame(), true);
          },
      .finishGl = [] { gfx::Renderer::Get().Finish(); },
  };
  // The saved game opens before the first command, so `set` and `prefs`
  // work before the boot.
  OpenSave(start);
  DriveLoop session(options, host);
  int code = session.Run(std::cin, std::cout);
  ShutdownGame();
  return code;
}
