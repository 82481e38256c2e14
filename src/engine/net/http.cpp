/*
 * Runs each request on its own thread and hands the result back through Poll. Get lists the job
 * and starts its worker, Run fills the response through libcurl and sets `finished` last, and Poll
 * joins the worker and calls `done`. The mutex guards the job list; the atomics `finished` and
 * `cancelled` carry state between the worker and the other threads.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace http {
namespace {
constexpr long kMaxRedirects = 5;

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

struct BodySink {
  std::string* body;
  size_t limit;  // 0: none
  bool* cut;
};

// Keeps the body up to the limit; past it, ends the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  size_t n = size * count;
  if (sink->limit == 0) {
    sink->body->append(data, n);
    return n;
  }
  // With a limit of 10, 8 bytes held and 5 arriving, room is 2: two bytes are kept, `cut` is set
  // and the 0 returned makes curl stop with a write error, which Run then accepts.
  size_t room = sink->limit - std::min(sink->limit, sink->body->size());
  sink->body->append(data, std::min(n, room));
  if (n <= room) return n;
  *sink->cut = true;
  return 0;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
  std::string_view line(data, size * count);
  // A new status line (after a redirect) starts a new set of headers.
  if (line.starts_with("HTTP/")) headers->clear();
  // The first colon splits the line, so a value may hold colons itself, as an address does. The
  // status line and the blank line at the end have none and add nothing.
  size_t colon = line.find(':');
  if (colon != std::string_view::npos)
    headers->emplace_back(std::string(Trim(line.substr(0, colon))),
                          std::string(Trim(line.substr(colon + 1))));
  return size * count;
}

// Aborts a transfer whose request was cancelled (or whose client is going).
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Any non-zero result makes curl abort the transfer.
  return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

void GlobalInit() {
  // A function's static is initialised once even when several threads arrive together, so curl's
  // global set-up isn't repeated.
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}
}  // namespace

std::optional<double> ParseDate(const std::string& text) {
  time_t t = curl_getdate(text.c_str(), nullptr);
  if (t == -1) return std::nullopt;
  return static_cast<double>(t);
}

const char* RedirectProtocols(std::string_view url) {
  constexpr std::string_view kSecure = "https://";
  bool secure = url.size() >= kSecure.size() && SameText(url.substr(0, kSecure.size()), kSecure);
  return secure ? "https" : "http,https";
}

// The pointer leads into `headers` and is good only while that list is unchanged.
const std::string* Response::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameText(key, name)) return &value;
  return nullptr;
}

// Shared by the job list and the worker's lambda. The worker alone writes `response` until it sets
// `finished`; after that Poll may read it.
struct Client::Job {
  Id id = 0;
  Request request;
  Callback<const Response&> done;
  int64_t frame = 0;
  Response response;
  std::atomic<bool> finished{false};
  std::atomic<bool> cancelled{false};
  std::thread worker;
};

Client& Client::Shared() {
  static Client client;
  return client;
}

Client::Client() { GlobalInit(); }

// Cancels every job first and then joins, so the transfers wind down side by side. Requests still
// listed here never get their `done` call.
Client::~Client() {
  std::vector<std::shared_ptr<Job>> jobs;
  {
    std::lock_guard lock(m_Mutex);
    for (auto& job : m_Jobs) job->cancelled = true;
    jobs = m_Jobs;
  }
  for (auto& job : jobs)
    if (job->worker.joinable()) job->worker.join();
}

Client::Id Client::Get(Request request, Callback<const Response&> done) {
  if (!m_Hooked) {
    m_Hooked = true;
    Scene::Get().onFrameLate.AddUnowned([this](float) { Poll(); }, this);
  }
  auto job = std::make_shared<Job>();
  job->request = std::move(request);
  job->done = std::move(done);
  job->frame = Scene::Get().FrameCount();
  // Held until the worker is stored in the job: otherwise Poll could find a quick job finished
  // while its `worker` was still being assigned.
  std::lock_guard lock(m_Mutex);
  job->id = m_NextId++;
  m_Jobs.push_back(job);
  job->worker = std::thread([this, job] { Run(job); });
  return job->id;
}

void Client::Run(std::shared_ptr<Job> job) {
  Response& out = job->response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    out.error = "can't start a request";
    // Set on this path too, or Poll would never deliver the error and the job would stay listed.
    job->finished = true;
    return;
  }
  const Request& req = job->request;
  curl_easy_setopt(curl, CURLOPT_URL, req.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(req.url));
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!req.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, req.caFile.c_str());
  if (req.postBody) {
    // curl doesn't copy the POSTFIELDS data; it stays valid because the job owns the request. The
    // explicit size lets the body contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(req.postBody->size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, req.postBody->c_str());
  }
  // Keeps curl from using signals for its time-outs, which isn't safe with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Despite the name, 0 switches progress calls on; without it OnProgress would never run and
  // Cancel couldn't stop a transfer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &job->cancelled);
  if (req.timeoutSeconds > 0)
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(req.timeoutSeconds * 1000));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  BodySink sink{&out.body, req.maxBodyBytes, &out.bodyCut};
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &out.headers);
  CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  out.status = static_cast<int>(status);
  // A body cut at its limit is an answer, not a failed transfer.
  if (rc == CURLE_WRITE_ERROR && out.bodyCut) rc = CURLE_OK;
  out.timedOut = rc == CURLE_OPERATION_TIMEDOUT;
  if (rc != CURLE_OK)
    out.error = curl_easy_strerror(rc);
  else if (status < 200 || status >= 300)
    out.error = "HTTP status " + std::to_string(status);
  out.ok = out.error.empty();
  // Must stay last: once it is set, Poll may take the response.
  job->finished = true;
}

// Only raises the flag. The job stays listed until its worker finishes and a later Poll drops it
// without calling `done`.
void Client::Cancel(Id id) {
  std::lock_guard lock(m_Mutex);
  for (auto& job : m_Jobs)
    if (job->id == id) job->cancelled = true;
}

void Client::Poll() {
  int64_t frame = Scene::Get().FrameCount();
  std::vector<std::shared_ptr<Job>> ready;
  {
    std::lock_guard lock(m_Mutex);
    // Keeps deliveries in the order of asking. A request made in frame 10 that finishes at once is
    // held back by a Poll in frame 10 and delivered from frame 11.
    auto split = std::stable_partition(m_Jobs.begin(), m_Jobs.end(), [&](const std::shared_ptr<Job>& j) {
      return !(j->finished && j->frame < frame);
    });
    ready.assign(split, m_Jobs.end());
    m_Jobs.erase(split, m_Jobs.end());
  }
  // Runs with the mutex released, so a `done` callback can call Get or Cancel without locking it
  // twice.
  for (auto& job : ready) {
    // The worker has set its result and is returning.
    if (job->worker.joinable()) job->worker.join();
    if (!job->cancelled) job->done(job->response);
  }
}

// Counts finished and cancelled requests as well, until Poll takes them out.
size_t Client::InFlight() const {
  std::lock_guard lock(m_Mutex);
  return m_Jobs.size();
}

}  // namespace http
