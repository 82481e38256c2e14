#pragma once
// Runs a command line through the shell, as a user at a terminal would, and
// keeps what it printed and how it ended.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct Outcome {
  int exitCode = -1;   // -1: it did not exit by itself (or could not start)
  std::string output;  // what it wrote, as the command line sends it here
};

inline Outcome RunShell(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 512> chunk{};
  while (size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) outcome.output.append(chunk.data(), n);
  int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}
