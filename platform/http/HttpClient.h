#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform::http {

// HTTP GET over libcurl for http, https and file URLs. Each request runs on its own worker thread;
// the result reaches the game through engine::MainThreadQueue, so the request turns done and the
// callback runs on the main thread in a later frame, never inside Get. Redirects are followed
// (at most 5) but only to http or https, so a server cannot point a request at a local file.
class HttpClient {
public:
  using Callback = std::function<void(const HttpResponse&)>;

  static std::shared_ptr<HttpRequest> Get(std::string url, Callback callback = nullptr);

  // Whole-transfer limit, 30 s unless set. A transfer that runs over is a transport error.
  static std::chrono::milliseconds Timeout();
  static void SetTimeout(std::chrono::milliseconds timeout);

  // Requests still running on a worker.
  static int InFlightCount();
  // Aborts every running transfer and waits for its worker; their results are dropped.
  static void Reset();
};

} // namespace platform::http
