/*
 * Runs an HTTP request through the shared client and passes its outcome to at most one callback.
 * Start cancels the attempt in flight and sends a new one; the answer arrives in OnFinished, which
 * either calls Start again or reports. The stored id marks an attempt in flight, so both Stop and
 * OnFinished clear it.
 */
#include "framework/core/web_request.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "framework/core/util_files.h"

namespace {
// The clock reads only an answer's headers; a body is kept to this size, so
// a huge or endless reply costs nothing.
constexpr size_t kMaxBodyBytes = 4096;

// Fields keep their order and repeated names stay. Encoding both sides keeps an '&' or '=' inside
// a value from splitting the pair.
std::string EncodeForm(const WebForm& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += Dorvane::Util::PercentEncode(name) + "=" + Dorvane::Util::PercentEncode(value);
  }
  return body;
}

// The failure kinds as the log names them.
const char* FailureKind(const http::Response& response) {
  return response.status == 0 ? "ConnectionError" : "ProtocolError";
}
}  // namespace

bool HeaderNameLess::operator()(const std::string& a, const std::string& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The cast matters: tolower is undefined for a negative char other than EOF.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

WebRequest::WebRequest(std::string url, WebForm form, Callback<const std::string&> success,
                       Callback<const std::string&> error, Callback<const ResponseHeaders&> header)
    : m_Url(std::move(url)),
      m_WwwForm(std::move(form)),
      m_SuccessCallback(std::move(success)),
      m_ErrorCallback(std::move(error)),
      m_HeaderCallback(std::move(header)) {}

WebRequest::WebRequest(std::string url, Callback<const std::string&> success,
                       Callback<const std::string&> error, Callback<const ResponseHeaders&> header)
    : m_Url(std::move(url)),
      m_SuccessCallback(std::move(success)),
      m_ErrorCallback(std::move(error)),
      m_HeaderCallback(std::move(header)) {}

void WebRequest::Start() {
  Stop();
  StartRequest();
}

void WebRequest::Stop() {
  if (webRequest) http::Client::Shared().Cancel(*webRequest);
  webRequest.reset();
}

void WebRequest::StartRequest() {
  http::Request request{m_Url, m_TimeOut == -1 ? 0.0 : static_cast<double>(m_TimeOut), {}, std::nullopt};
  // A form without fields still sets a body, an empty one; just the constructor without a form
  // leaves it unset.
  if (m_WwwForm) request.postBody = EncodeForm(*m_WwwForm);
  request.maxBodyBytes = kMaxBodyBytes;
  webRequest = http::Client::Shared().Get(
      std::move(request),
      Callback<const http::Response&>(*this, [this](const http::Response& r) { OnFinished(r); }));
}

// Each branch calls its callback last: the callback may drop this request.
void WebRequest::OnFinished(const http::Response& response) {
  // Cleared before anything else, so a retry doesn't cancel a finished attempt and a callback that
  // starts this request again keeps its new id.
  webRequest.reset();
  if (!response.ok) {
    // The limit counts attempts, not retries: 1 reports the first failure, 3 allows two retries.
    // Start must not reset the count, or a failing request with a limit above 1 would repeat
    // without end.
    if (++m_CurErrorNum < m_MaxErrorNum) {
      Start();
      return;
    }
    if (!m_ErrorCallback) return;
    // The local copy keeps the callable alive if the callback destroys this request.
    Callback<const std::string&> error = m_ErrorCallback;
    if (response.body.empty()) {
      logging::Detail("Request Error null");
      error("error");
      return;
    }
    logging::Detail("Request Error {}", FailureKind(response));
    error(response.body);
    return;
  }
  if (m_SuccessCallback) {
    Callback<const std::string&> success = m_SuccessCallback;
    if (response.body.empty()) {
      logging::Detail("Request Success null");
      success(std::string());
      return;
    }
    logging::Detail("Request Success {}", response.body);
    success(response.body);
    return;
  }
  if (!m_HeaderCallback) {
    logging::Detail("Request No headers");
    return;
  }
  // Names differing only in case fall together here, and the first one met keeps its value.
  ResponseHeaders headers(response.headers.begin(), response.headers.end());
  Callback<const ResponseHeaders&> header = m_HeaderCallback;
  header(headers);
}
