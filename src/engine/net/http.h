#pragma once
// HTTP GET and form POST off the main thread. A request runs on a worker thread with a
// time-out and verified certificates; its result is handed back on the main
// thread, in a later frame than the one that asked, when the scene's frame
// runs (or when Poll is called). Only http and https addresses are fetched.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/signal.h"

namespace http {

struct Response {
  bool ok = false;    // a 2xx answer arrived
  int status = 0;     // 0 when no answer arrived
  std::string error;  // why it failed: connection, time-out, status
  bool timedOut = false;
  std::vector<std::pair<std::string, std::string>> headers;  // as received
  std::string body;
  bool bodyCut = false;  // the body ran past the request's limit and was cut there

  // The first header of that name, matched without regard to case.
  const std::string* Header(std::string_view name) const;
};

struct Request {
  std::string url;
  double timeoutSeconds = 0;  // 0: no limit
  // A certificate bundle to trust instead of the system's (tests).
  std::string caFile;
  // Sent as an url-encoded form by POST when present; GET otherwise.
  std::optional<std::string> postBody;
  // The most of the body that is kept; the transfer ends there, and the
  // answer still stands on its status and headers. 0: no limit.
  size_t maxBodyBytes = 0;
};

// The schemes a redirect may lead to: never from https down to plain http.
const char* RedirectProtocols(std::string_view url);

// Seconds since 1970 of an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT" and
// the two older forms), or nothing when the text is not one.
std::optional<double> ParseDate(const std::string& text);

class Client {
 public:
  using Id = uint64_t;
  static Client& Shared();

  Client();
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Sends the request (a POST when it has a body). `done` runs on the main
  // thread unless its owner is gone or the request was cancelled.
  Id Get(Request request, Callback<const Response&> done);
  void Cancel(Id id);
  // Delivers finished requests that were started in an earlier frame.
  void Poll();
  size_t InFlight() const;

 private:
  struct Job;
  void Run(std::shared_ptr<Job> job);

  mutable std::mutex m_Mutex;
  std::vector<std::shared_ptr<Job>> m_Jobs;
  Id m_NextId = 1;
  bool m_Hooked = false;
};

}  // namespace http
