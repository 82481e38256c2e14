/*
 * Spawns the driver with a pipe on its standard input and another on its standard output, and
 * trades one line of text for one line of JSON. Send blocks until a whole answer line is in, so
 * commands and answers stay in step. Stop and Kill both reap the child and set m_Pid to -1, the
 * mark that no child runs, and Restart brings up a new one on the same data folder. FindTap only
 * reads a screen answer and needs no running child.
 */
#include "journeys/driver_client.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

extern char** environ;

DriverClient::DriverClient(Options options) : m_Options(std::move(options)) {
  if (m_Options.dataDir.empty()) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/lumbrel-journey-XXXXXX";
    m_Options.dataDir = mkdtemp(pattern);
    // Only a folder made here is deleted by the destructor; one the caller named stays.
    m_OwnsDir = true;
  }
  Start();
}

DriverClient::~DriverClient() {
  Stop();
  if (m_OwnsDir) std::filesystem::remove_all(m_Options.dataDir);
}

std::string DriverClient::DriverPath() {
  if (const char* p = std::getenv("LUMBREL_DRIVE")) return p;
  return LUMBREL_DRIVE_PATH;
}

void DriverClient::Start() {
  int toChild[2], fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  // The child must not keep the write end of its own input: closing m_In in Stop would then never
  // reach it as end of input, and waitpid would hang.
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  std::vector<std::string> args{
      DriverPath(), "--data-dir",  m_Options.dataDir, "--seed",      std::to_string(m_Options.seed),
      "--now",      m_Options.now, "--size",          m_Options.size};
  if (!m_Options.overlay.empty()) args.insert(args.end(), {"--overlay", m_Options.overlay});
  if (m_Options.tools) args.emplace_back("--tools");
  std::vector<char*> argv;
  // The pointers lead into the strings of `args`, which must not change from here to the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Under the sanitizers the driver keeps its memory-error checks, but not the
  // exit-time leak scan: its thread tracer can crash among the GL driver's
  // threads, and what the GL driver keeps shows as leaks anyway.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 13) != "ASAN_OPTIONS=") env.emplace_back(*e);
  const char* asan = std::getenv("ASAN_OPTIONS");
  // Later options win, so ours goes last: "a=1" becomes "a=1:detect_leaks=0".
  env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  ASSERT_EQ(posix_spawn(&m_Pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0) << argv[0];
  posix_spawn_file_actions_destroy(&actions);
  // With the child's write end still open here, a read after the child's death would block instead
  // of returning 0.
  close(toChild[0]);
  close(fromChild[1]);
  m_In = toChild[1];
  m_Out = fromChild[0];
  // Bytes left from an earlier child would be taken for the first answer of this one.
  m_Buffer.clear();
  if (m_Options.acceptConsent) Send("outcome consent accept");
}

json::Value DriverClient::Send(const std::string& command, bool mayFail) {
  std::string line = command + "\n";
  if (write(m_In, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    ADD_FAILURE() << "the driver is gone, at: " << command;
    return {};
  }
  for (;;) {
    // One read may bring half a line or more than one; what follows the newline stays in m_Buffer
    // for the next call.
    size_t nl = m_Buffer.find('\n');
    if (nl != std::string::npos) {
      std::string answer = m_Buffer.substr(0, nl);
      m_Buffer.erase(0, nl + 1);
      std::optional<json::Value> v = json::Value::Parse(answer);
      if (!v) {
        ADD_FAILURE() << "not JSON: " << answer;
        return {};
      }
      const json::Value* ok = v->Find("ok");
      // A missing "ok" counts as a failure too. `mayFail` waives only this check: a dead driver or
      // an answer that is not JSON still fails the test.
      if (!mayFail && (!ok || !ok->AsBool().value_or(false))) ADD_FAILURE() << command << " -> " << answer;
      return *v;
    }
    char chunk[65536];
    ssize_t n = read(m_Out, chunk, sizeof chunk);
    if (n <= 0) {
      ADD_FAILURE() << "the driver ended, at: " << command;
      return {};
    }
    m_Buffer.append(chunk, static_cast<size_t>(n));
  }
}

void DriverClient::Stop() {
  // Lets the destructor and Restart call this after a Kill.
  if (m_Pid < 0) return;
  close(m_In);
  int status = 0;
  waitpid(m_Pid, &status, 0);
  close(m_Out);
  m_Pid = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the driver did not exit cleanly";
}

void DriverClient::Kill() {
  if (m_Pid < 0) return;
  kill(m_Pid, SIGKILL);
  int status = 0;
  waitpid(m_Pid, &status, 0);
  close(m_In);
  close(m_Out);
  m_Pid = -1;
}

void DriverClient::Restart() {
  Stop();
  Start();
}

std::optional<std::pair<int, int>> FindTap(const json::Value& screen, const std::string& textOrPath) {
  const json::Value* items = screen.Find("items");
  if (!items || !items->AsArray()) return std::nullopt;
  for (const json::Value& item : *items->AsArray()) {
    const json::Value* text = item.Find("text");
    const json::Value* path = item.Find("path");
    // The text must match whole, the path only at its end: "BtnClose" finds
    // "UIManager/PanelPause/BtnClose". A match without a two-number tap is passed over, so a later
    // one can still be found.
    bool match = (text && text->AsString() && *text->AsString() == textOrPath) ||
                 (path && path->AsString() && path->AsString()->ends_with(textOrPath));
    const json::Value* tap = item.Find("tap");
    if (!match || !tap || !tap->AsArray() || tap->AsArray()->size() != 2) continue;
    return std::pair{static_cast<int>(*(*tap->AsArray())[0].AsInt()),
                     static_cast<int>(*(*tap->AsArray())[1].AsInt())};
  }
  return std::nullopt;
}
