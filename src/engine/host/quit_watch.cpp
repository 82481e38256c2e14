#include "engine/host/quit_watch.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

namespace host {
namespace {
std::atomic<bool> g_Signalled{false};
sem_t g_Arrived;

// Only what is safe in a signal handler: a flag and a semaphore post.
void OnQuitSignal(int) {
  g_Signalled.store(true);
  sem_post(&g_Arrived);
}

void EndAfter(std::chrono::milliseconds grace) {
  while (sem_wait(&g_Arrived) != 0 && errno == EINTR) {
  }
  std::this_thread::sleep_for(grace);
  static const char kSaid[] = "lumbrel: still running a while after the request to quit; ending now\n";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, kSaid, sizeof kSaid - 1);
  _exit(1);
}
}  // namespace

void WatchQuitSignals(std::chrono::milliseconds grace) {
  static bool watching = false;
  if (watching) return;
  watching = true;
  sem_init(&g_Arrived, 0, 0);
  // The watch outlives the loop: a process that returns from main in time
  // ends it with itself.
  std::thread(EndAfter, grace).detach();
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalled() { return g_Signalled.load(); }

}  // namespace host
