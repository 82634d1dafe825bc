#pragma once

#include "tests/support/LoopbackHttpServer.h"

#include <chrono>
#include <string>
#include <thread>

// The HTTP client's test server. Routes: /hello (200), /missing (404), /moved (redirect to a file
// URL), /slow (answers after 3 s or when stopped).
class LoopbackServer : public LoopbackHttpServer {
public:
  LoopbackServer() : LoopbackHttpServer(&Reply) {}

private:
  static Answer Reply(const std::string& path, const std::atomic<bool>& stopping) {
    if (path == "/hello") {
      return {"200 OK", "hi there", ""};
    }
    if (path == "/moved") {
      return {"302 Found", "", "Location: file:///etc/hostname\r\n"};
    }
    if (path == "/slow") {
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (!stopping && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      return {"200 OK", "late", ""};
    }
    return {"404 Not Found", "no such file", ""};
  }
};
