#pragma once

#include "platform/http/HttpResponse.h"

#include <string>

namespace platform::http {

// One GET in flight. It turns done on the main thread, at the start of a frame after the transfer
// ended, so a routine may poll it (`co_await engine::WaitUntil{[r] { return r->IsDone(); }}`).
class HttpRequest {
public:
  explicit HttpRequest(std::string requestUrl) : url(std::move(requestUrl)) {}

  const std::string& Url() const { return url; }
  bool IsDone() const { return done; }
  // Empty until done.
  const HttpResponse& Response() const { return response; }

private:
  friend class HttpClient;
  std::string url;
  bool done = false;
  HttpResponse response;
};

} // namespace platform::http
