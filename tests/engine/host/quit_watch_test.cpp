// The system's request to quit, sent to a real child process: a loop that
// notices it ends as it likes, and one that never does is ended after the
// grace period all the same.
#include "engine/host/quit_watch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

using std::chrono::milliseconds;
constexpr milliseconds kGrace{300};

struct Ending {
  int exitCode = -1;  // -1: ended by a signal, or still running
  milliseconds took{0};
};

// Starts a child that watches the signals and then runs `loop`; sends it
// SIGTERM once it watches, and waits for its end.
Ending TerminateChild(void (*loop)()) {
  int ready[2];
  if (pipe(ready) != 0) return {};
  pid_t child = fork();
  if (child == 0) {
    host::WatchQuitSignals(kGrace);
    char byte = 1;
    [[maybe_unused]] ssize_t n = write(ready[1], &byte, 1);
    loop();
    _exit(0);
  }
  char byte = 0;
  [[maybe_unused]] ssize_t n = read(ready[0], &byte, 1);
  close(ready[0]);
  close(ready[1]);
  auto sent = std::chrono::steady_clock::now();
  kill(child, SIGTERM);
  Ending ending;
  int status = 0;
  for (int i = 0; i < 300; ++i) {
    if (waitpid(child, &status, WNOHANG) == child) {
      ending.took = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - sent);
      if (WIFEXITED(status)) ending.exitCode = WEXITSTATUS(status);
      return ending;
    }
    std::this_thread::sleep_for(milliseconds(10));
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return ending;
}

TEST(QuitWatch, ASignalEndsTheLoopOrTheProcessWithinTheGrace) {
  // A loop that looks at the flag each frame ends at once, as it chooses.
  Ending noticed = TerminateChild([] {
    while (!host::QuitSignalled()) std::this_thread::sleep_for(milliseconds(16));
    _exit(7);
  });
  EXPECT_EQ(noticed.exitCode, 7);
  EXPECT_LT(noticed.took, kGrace);

  // A frame that never ends: the watch ends the process after the grace.
  Ending stuck = TerminateChild([] {
    for (;;) pause();
  });
  EXPECT_EQ(stuck.exitCode, 1);
  EXPECT_GE(stuck.took, kGrace - milliseconds(50));
  EXPECT_LT(stuck.took, milliseconds(1000));
}

}  // namespace
