/*
 * Runs the HTTP client, TimeCenter and WebRequest against a small server on loopback. The server
 * answers from its own threads, while replies reach the test during Scene::Step; RunFrames
 * therefore steps frames until an answer has arrived and measures the longest one. A time test
 * drops the old TimeCenter, sets the server list and then calls Instance(), which starts asking by
 * itself. Shifted clocks, fake counters and log sinks are taken out again because later tests
 * share them.
 */
#include "framework/core/time_center.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "framework/core/event_manager.h"
#include "framework/core/util_files.h"
#include "framework/core/util_time.h"
#include "framework/core/web_request.h"

namespace {
// No test asks the build's real time servers.
const bool kNoRealServers = (TimeCenter::SetServers({}), true);

constexpr double kMaxFrameSeconds = 0.05;
// The loopback server's dates, in seconds from the device's clock.
constexpr double kDateOffset = -3600;
// An hour apart from kDateOffset, far beyond the 5 second tolerance, so the result shows whose
// date was taken.
constexpr double kFailOffset = -7200;
constexpr double kFiveYears = 5 * 365 * 86400.0;

// The device clock's now, moved by `offset`, as an HTTP date.
std::string HttpDate(double offset) {
  time_t t = static_cast<time_t>(Clock::Get().UtcNow().ToUnixSeconds() + offset);
  tm parts{};
  // Several server threads can be here at once; gmtime_r fills the caller's own tm instead of a
  // shared one.
  gmtime_r(&t, &parts);
  char text[64];
  strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
  return text;
}

// A tiny HTTP server on loopback: "/date" answers 200 with a Date header,
// "/fail" 500 with one, "/hang" never answers.
class LoopbackServer {
 public:
  // The port stays 0 in addr, so the system picks a free one, and getsockname reads it back for
  // Url. The socket is already listening when the thread starts, so a request made right after
  // construction can connect.
  LoopbackServer() {
    m_Fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_Fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(m_Fd, 16);
    socklen_t len = sizeof addr;
    ::getsockname(m_Fd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_Port = ntohs(addr.sin_port);
    m_Thread = std::thread([this] { Serve(); });
  }
  // The order matters. m_Stop lets the /hang and /huge loops end, and shutting the socket down
  // makes accept fail so that Serve returns. m_Thread is joined before m_Clients is walked,
  // because Serve appends to that vector.
  ~LoopbackServer() {
    m_Stop = true;
    ::shutdown(m_Fd, SHUT_RDWR);
    ::close(m_Fd);
    m_Thread.join();
    for (std::thread& t : m_Clients) t.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
  }

 private:
  void Serve() {
    while (!m_Stop) {
      int client = ::accept(m_Fd, nullptr, nullptr);
      if (client < 0) return;
      // One thread per connection: /hang must not keep the others from being answered.
      m_Clients.emplace_back([this, client] { Answer(client); });
    }
  }
  void Answer(int client) {
    char buf[2048];
    // The first read is expected to bring the request line. On an error or a closed connection n
    // is not positive, the request is empty, no path matches and the connection closes without a
    // reply.
    ssize_t n = ::recv(client, buf, sizeof buf - 1, 0);
    std::string request(buf, n > 0 ? static_cast<size_t>(n) : 0);
    std::string reply;
    auto dated = [](const char* status, double offset, const char* rest) {
      return std::string("HTTP/1.1 ") + status + "\r\nDate: " + HttpDate(offset) + "\r\n" + rest;
    };
    // /old and /far send well-formed but implausible dates, from 1994 and five years ahead. /hop
    // redirects to /date on the same server, and /echo sends a posted body back.
    if (request.starts_with("GET /date"))
      reply = dated("200 OK", kDateOffset, "Content-Length: 2\r\nConnection: close\r\n\r\nok");
    else if (request.starts_with("GET /fail"))
      reply = dated("500 Oops", kFailOffset, "Content-Length: 0\r\nConnection: close\r\n\r\n");
    else if (request.starts_with("GET /old"))
      reply = "HTTP/1.1 200 OK\r\nDate: Tue, 15 Nov 1994 08:12:31 GMT\r\nContent-Length: 0\r\n\r\n";
    else if (request.starts_with("GET /far"))
      reply = dated("200 OK", kFiveYears, "Content-Length: 0\r\n\r\n");
    else if (request.starts_with("GET /hop"))
      reply = "HTTP/1.1 302 Found\r\nLocation: /date\r\nContent-Length: 0\r\n\r\n";
    else if (request.starts_with("GET /huge")) {
      // Two gigabytes promised, and sent for as long as anyone reads.
      reply = dated("200 OK", kDateOffset, "Content-Length: 2147483648\r\n\r\n");
      ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      std::string chunk(64 * 1024, 'x');
      // MSG_NOSIGNAL makes send fail with an error when the client hangs up, instead of raising
      // SIGPIPE, which would end the test process.
      while (!m_Stop && ::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
      }
      ::close(client);
      return;
    } else if (request.starts_with("GET /gone"))
      reply = "HTTP/1.1 404 Gone\r\nContent-Length: 4\r\nConnection: close\r\n\r\ngone";
    else if (request.starts_with("POST /echo")) {
      std::string body = ReadBody(client, request);
      reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
              "\r\nConnection: close\r\n\r\n" + body;
    }
    // The connection stays open until the destructor sets m_Stop, so the client has to give up on
    // its own. reply is still empty then.
    if (request.starts_with("GET /hang"))
      while (!m_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    ::close(client);
  }

  // The request's body, read on until its stated length has arrived.
  static std::string ReadBody(int client, std::string request) {
    size_t head = request.find("\r\n\r\n");
    size_t lengthAt = request.find("Content-Length: ");
    if (head == std::string::npos || lengthAt == std::string::npos) return {};
    // 16 is the length of "Content-Length: " with its space; stoul stops at the line end after the
    // digits.
    size_t length = std::stoul(request.substr(lengthAt + 16));
    char buf[2048];
    // head is where the blank line starts, and 4 more bytes pass it. With head at 150 and a body
    // of 25, reading goes on to 179 bytes. A connection that ends early yields what has come.
    while (request.size() < head + 4 + length) {
      ssize_t n = ::recv(client, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<size_t>(n));
    }
    return request.substr(head + 4);
  }

  int m_Fd = -1;
  int m_Port = 0;
  std::atomic<bool> m_Stop{false};
  std::thread m_Thread;
  std::vector<std::thread> m_Clients;
};

// Steps frames until `done` or the deadline; gives the longest frame.
template <class P>
double RunFrames(P done, double seconds) {
  // The measured span covers Step alone, not the pause after it. Reaching the deadline is not
  // reported, so callers must check their condition afterwards.
  double longest = 0;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done() && std::chrono::steady_clock::now() < end) {
    auto start = std::chrono::steady_clock::now();
    Scene::Get().Step();
    longest =
        std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return longest;
}

// Each test asks with a clock of its own, as a new run does: the one an
// earlier test in the same process left holds that test's answer.
struct FreshTimeCenter {
  FreshTimeCenter() { Drop(); }
  ~FreshTimeCenter() {
    Drop();
    TimeCenter::SetServers({});
  }
  static void Drop() {
    if (!TimeCenter::CheckInstance()) return;
    TimeCenter::Instance().Destroy();
    Scene::Get().Step();
  }
};
}  // namespace

TEST(Http, AnswersArriveOnTheMainThreadInALaterFrame) {
  LoopbackServer server;
  std::optional<http::Response> got;
  int64_t asked = Scene::Get().FrameCount();
  int64_t answered = -1;
  auto main = std::this_thread::get_id();
  http::Client::Shared().Get({server.Url("/date"), 2, {}},
                             Callback<const http::Response&>([&](const http::Response& r) {
                               EXPECT_EQ(std::this_thread::get_id(), main);
                               answered = Scene::Get().FrameCount();
                               got = r;
                             }));
  RunFrames([&] { return got.has_value(); }, 5);
  ASSERT_TRUE(got);
  // Strictly later: a reply is not handed over within the frame that asked.
  EXPECT_GT(answered, asked);
  EXPECT_TRUE(got->ok);
  EXPECT_EQ(got->body, "ok");
  ASSERT_TRUE(got->Header("date"));
  EXPECT_NEAR(*http::ParseDate(*got->Header("DATE")), Clock::Get().UtcNow().ToUnixSeconds() + kDateOffset, 5);
  // 9084 days and 29551 seconds after the start of 1970.
  EXPECT_EQ(*http::ParseDate("Tue, 15 Nov 1994 08:12:31 GMT"), 784887151.0);

  std::optional<http::Response> refused;
  http::Client::Shared().Get({"file:///etc/hostname", 2, {}},
                             Callback<const http::Response&>([&](const http::Response& r) { refused = r; }));
  std::optional<http::Response> tls;
  // A plain server spoken to over TLS fails the handshake, never passes.
  http::Client::Shared().Get({"https://127.0.0.1:1/", 2, {}},
                             Callback<const http::Response&>([&](const http::Response& r) { tls = r; }));
  RunFrames([&] { return refused && tls; }, 5);
  ASSERT_TRUE(refused && tls);
  EXPECT_FALSE(refused->ok) << "only http and https are fetched";
  EXPECT_FALSE(tls->ok);
}

// A reply's body is read only so far: an endless one ends there and still
// counts as an answer, and a redirect may go on to http only from http.
TEST(Http, ABodyPastItsLimitEndsTheTransferAndRedirectsNeverDropTls) {
  LoopbackServer server;
  http::Request huge{server.Url("/huge"), 3, {}};
  // The server promises 2147483648 bytes. The cut must land on exactly 4096, leave ok true and set
  // bodyCut, so a caller can tell a shortened body from a whole one.
  huge.maxBodyBytes = 4096;
  std::optional<http::Response> cut, hop;
  http::Client::Shared().Get(std::move(huge),
                             Callback<const http::Response&>([&](const http::Response& r) { cut = r; }));
  http::Client::Shared().Get({server.Url("/hop"), 3, {}},
                             Callback<const http::Response&>([&](const http::Response& r) { hop = r; }));
  RunFrames([&] { return cut && hop; }, 5);
  ASSERT_TRUE(cut && hop);
  EXPECT_TRUE(cut->ok) << cut->error;
  EXPECT_FALSE(cut->timedOut);
  EXPECT_TRUE(cut->bodyCut);
  EXPECT_EQ(cut->body.size(), 4096u);
  EXPECT_TRUE(cut->Header("Date"));
  EXPECT_TRUE(hop->ok) << "http may lead to http";
  EXPECT_EQ(hop->body, "ok");
  EXPECT_STREQ(http::RedirectProtocols("https://example.com/"), "https");
  EXPECT_STREQ(http::RedirectProtocols("HTTPS://example.com/"), "https");
  EXPECT_STREQ(http::RedirectProtocols("http://example.com/"), "http,https");
}

// Failing, hanging, implausible and endless replies are all passed over; the
// first plausible date rules, and no frame waits for any of them.
TEST(TimeCenter, FailingAndHangingServersArePassedOverWithoutADroppedFrame) {
  FreshTimeCenter fresh;
  LoopbackServer server;
  Clock::Get().SetVirtual(false);
  // Indexes 0 to 4: the first never answers, the second is a 500, the next two are implausible,
  // and the last sends a usable Date before its endless body.
  TimeCenter::SetServers({server.Url("/hang"), server.Url("/fail"), server.Url("/old"), server.Url("/far"),
                          server.Url("/huge")});
  int ready = 0;
  // Registered before Instance() starts the requests, so the event cannot be missed, and removed
  // before ready goes out of scope.
  EventManager::Instance().RegisterEvent("TimeReady", nullptr, &ready, [&](const EventInfo&) { ++ready; });
  TimeCenter& clock = TimeCenter::Instance();
  EXPECT_FALSE(clock.IsServerTime());
  EXPECT_NEAR(clock.Now().ToUnixSeconds(), Clock::Get().UtcNow().ToUnixSeconds(), 1)
      << "the device clock serves first";
  double longest = RunFrames([&] { return clock.IsServerTime(); }, 10);
  EventManager::Instance().RemoveEvent("TimeReady", nullptr, &ready);
  ASSERT_TRUE(clock.IsServerTime());
  EXPECT_LT(longest, kMaxFrameSeconds);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(clock.RequestIndex(), 4)
      << "the endless reply's Date rules, not the 500's or the implausible ones";
  const double device = Clock::Get().UtcNow().ToUnixSeconds();
  EXPECT_NEAR(clock.Now().ToUnixSeconds(), device + kDateOffset, 5);

  // The corrected clock follows real time, not the device clock.
  Clock::Get().ShiftDevice(86400);
  // The device clock is now a day ahead. Had Now() followed it, the value would be about 86400 too
  // high; the extra 60 allows for the test's running time.
  EXPECT_LT(clock.Now().ToUnixSeconds(), device + kDateOffset + 60);
  Clock::Get().ShiftDevice(-86400);
}

TEST(TimeCenter, WhenNoServerAnswersTheTerminalIsToldOnceWhy) {
  FreshTimeCenter fresh;
  LoopbackServer server;
  Clock::Get().SetVirtual(false);
  std::vector<std::pair<LogLevel, std::string>> lines;
  logging::SetSink([&](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
  // A 500, a 404 and a port where nothing listens: the first has a Date, but its status rules it
  // out.
  TimeCenter::SetServers({server.Url("/fail"), server.Url("/gone"), "http://127.0.0.1:1/"});
  TimeCenter& clock = TimeCenter::Instance();
  RunFrames([&] { return !clock.Requesting(); }, 10);
  logging::SetSink(nullptr);
  EXPECT_FALSE(clock.IsServerTime());
  int told = 0;
  for (const auto& [level, text] : lines) {
    if (text.starts_with("Request")) EXPECT_EQ(level, LogLevel::Detail) << "kept off the terminal: " << text;
    if (text.find("clock") != std::string::npos) {
      EXPECT_EQ(text, "the clock uses the device's time: no time server answered");
      EXPECT_EQ(level, LogLevel::Warning);
      ++told;
    }
  }
  EXPECT_EQ(told, 1);
}

namespace {
// A device that has slept for an hour: the awake counter stood still.
double g_Awake = 100, g_WithSleep = 500;
double Awake() { return g_Awake; }
double WithSleep() { return g_WithSleep; }
}  // namespace

TEST(TimeCenter, TheCorrectedClockCountsTheTimeTheDeviceSlept) {
  FreshTimeCenter fresh;
  LoopbackServer server;
  Clock::Get().SetVirtual(false);
  // Awake time comes first, then time with sleep included. Both must be in place before TimeCenter
  // anchors the server's date to them.
  Clock::Get().SetCounters({Awake, WithSleep});
  TimeCenter::SetServers({server.Url("/date")});
  TimeCenter& clock = TimeCenter::Instance();
  RunFrames([&] { return clock.IsServerTime(); }, 10);
  ASSERT_TRUE(clock.IsServerTime());
  const double anchored = clock.Now().ToUnixSeconds();
  EXPECT_NEAR(anchored, Clock::Get().UtcNow().ToUnixSeconds() + kDateOffset, 2);

  g_Awake += 10;
  g_WithSleep += 10;
  EXPECT_NEAR(clock.Now().ToUnixSeconds(), anchored + 10, 0.01) << "awake time counts";
  // Just the counter with sleep moves, as on a sleeping device: 10 + 3600 gives 3610, while
  // RealTime stays at 110 - 100 = 10.
  g_WithSleep += 3600;
  EXPECT_NEAR(clock.Now().ToUnixSeconds(), anchored + 3610, 0.01) << "and so does the hour asleep";
  EXPECT_NEAR(Clock::Get().RealTime(), 10, 0.01) << "frames and tweens still see only awake time";
  // Clock is shared, and the fake counters would stand still for later tests.
  Clock::Get().SetCounters({});
}

TEST(Util, TheMailLinkEncodesSubjectAndBodyEach) {
  // An unencoded & would begin another field and an unencoded # would end the query, cutting the
  // body short. Spaces become %20, not a plus sign.
  std::string link = Dorvane::Util::FeedbackMailLink("feedback@example.com", "[USERFEED] Lumbrel",
                                                     "a & b\nVersion: 1.0.2#x?y=z");
  EXPECT_EQ(link,
            "mailto:feedback@example.com?subject=%5BUSERFEED%5D%20Lumbrel&body=a%20%26%20b%0AVersion%3A%201."
            "0.2%23x%"
            "3Fy%3Dz");
  // One day and 30 seconds after the first moment of 2021: 86400 + 30.
  EXPECT_EQ(Dorvane::Util::TimestampAt(DateTime::FromCivil(2021, 1, 2, 0, 0, 30)), 86430);
}

TEST(WebRequest, FormsArePostedAndFailuresReportTheirBodyOrError) {
  LoopbackServer server;
  std::optional<std::string> echoed, gone, refused;
  std::optional<ResponseHeaders> headers;
  // A form with fields goes out as POST and an empty one as GET, which the server's paths tell
  // apart.
  WebRequest post(server.Url("/echo"), {{"name", "Koi & Carp"}, {"n", "2"}},
                  Callback<const std::string&>([&](const std::string& body) { echoed = body; }), {}, {});
  WebRequest missing(server.Url("/gone"), {},
                     Callback<const std::string&>([&](const std::string& b) { gone = b; }), {});
  // Nothing listens on port 1: a connection error, with no body.
  WebRequest closed("http://127.0.0.1:1/", {},
                    Callback<const std::string&>([&](const std::string& b) { refused = b; }), {});
  WebRequest plain(server.Url("/date"), {}, {},
                   Callback<const ResponseHeaders&>([&](const ResponseHeaders& h) { headers = h; }));
  // Two retries follow the first try, and the callback hears of the failure after the last.
  closed.SetErrorReSendNum(2);
  for (WebRequest* r : {&post, &missing, &closed, &plain}) r->Start();
  RunFrames([&] { return echoed && gone && refused && headers; }, 5);
  EXPECT_EQ(echoed, "name=Koi%20%26%20Carp&n=2");
  EXPECT_EQ(gone, "gone") << "an error status hands on its body";
  EXPECT_EQ(refused, "error");
  EXPECT_EQ(closed.m_CurErrorNum, 2) << "tried again before reporting";
  ASSERT_TRUE(headers);
  EXPECT_EQ(headers->count("date"), 1u) << "header names match without regard to case";
}
