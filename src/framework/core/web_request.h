#pragma once
// One HTTP request with its callbacks: GET, or POST when it carries a form.
// A failed attempt is tried again until it has failed the set number of
// times; then the error callback gets the answer's body ("error" when there
// is none). A success goes to the success callback, or, without one, the
// answer's headers to the header callback. Whoever starts it keeps it.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/net/http.h"

struct HeaderNameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};
// Header names match without regard to case.
using ResponseHeaders = std::map<std::string, std::string, HeaderNameLess>;
using WebForm = std::vector<std::pair<std::string, std::string>>;

class WebRequest : public Tracked {
 public:
  WebRequest(std::string url, WebForm form, Callback<const std::string&> success,
             Callback<const std::string&> error, Callback<const ResponseHeaders&> header);
  WebRequest(std::string url, Callback<const std::string&> success, Callback<const std::string&> error,
             Callback<const ResponseHeaders&> header);
  ~WebRequest() override { Stop(); }

  void SetErrorReSendNum(int count) { m_MaxErrorNum = count; }
  void SetTimeOut(int seconds) { m_TimeOut = seconds; }
  // Stops an attempt in flight and starts a fresh one.
  void Start();
  void Stop();

  int m_MaxErrorNum = 1;
  int m_TimeOut = -1;  // seconds; -1: none set
  int m_CurErrorNum = 0;

 private:
  void StartRequest();
  void OnFinished(const http::Response& response);

  std::string m_Url;
  std::optional<WebForm> m_WwwForm;
  Callback<const std::string&> m_SuccessCallback;
  Callback<const std::string&> m_ErrorCallback;
  Callback<const ResponseHeaders&> m_HeaderCallback;
  std::optional<http::Client::Id> webRequest;
};
