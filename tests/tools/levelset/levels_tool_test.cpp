// The levels tool run as a program: a hostile file gets a message and exit 2,
// never a signal, a hang or a runaway of memory.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tools/base/temp_folder.h"

namespace {

constexpr unsigned kSecondsAllowed = 60;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCanCapMemory = false;  // the sanitizer reserves its shadow up front
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCanCapMemory = false;
#else
constexpr bool kCanCapMemory = true;
#endif
#else
constexpr bool kCanCapMemory = true;
#endif
constexpr rlim_t kMemoryAllowed = rlim_t{2} << 30;

// Runs the tool with its output thrown away and gives its wait status.
int RunTool(std::vector<std::string> args) {
  args.insert(args.begin(), LUMBREL_LEVELS_PATH);
  pid_t pid = fork();
  if (pid == 0) {
    if (kCanCapMemory) {
      rlimit cap{kMemoryAllowed, kMemoryAllowed};
      setrlimit(RLIMIT_AS, &cap);
    }
    alarm(kSecondsAllowed);
    std::FILE* sink = std::freopen("/dev/null", "w", stdout);
    sink = std::freopen("/dev/null", "w", stderr);
    (void)sink;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(LevelsTool, RefusesHostileFilesWithExitTwo) {
  tools::TempFolder dir;
  const std::string slab = R"("cardList":[[0,0,0],[2,0,0],[4,0,0],[6,0,0]])";
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases{
      {"deep", "{" + slab + R"(,"valueList":)" + std::string(50000, '[') + std::string(50000, ']') + "}"},
      {"huge", "{" + slab + R"(,"HintSize":2147483647,"BombSize":2147483647,"GoldFishSize":2147483646})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = (dir / (std::string(c.name) + ".json")).string();
    dir.Write(std::string(c.name) + ".json", c.text);
    for (const char* command : {"check", "deal"}) {
      SCOPED_TRACE(command);
      int status = RunTool({command, file});
      ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
      EXPECT_EQ(WEXITSTATUS(status), 2);
    }
  }
}

}  // namespace
