#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// A tiny HTTP server on 127.0.0.1 for tests, one connection at a time. Routes: /hello (200),
// /missing (404), /moved (redirect to a file URL), /slow (answers after 3 s or when stopped).
// The system's HTTP server package ships as a shared library the test build does not link, and a
// fixed answer per path is all these tests need.
class LoopbackServer {
public:
  LoopbackServer() {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 8);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stopping = true;
    thread.join();
    close(listener);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return port; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // A loopback port that nothing listens on.
  static int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
  }

private:
  bool WaitReadable(int fd) {
    while (!stopping) {
      pollfd entry{fd, POLLIN, 0};
      if (poll(&entry, 1, 20) > 0) {
        return true;
      }
    }
    return false;
  }

  void Serve() {
    while (WaitReadable(listener)) {
      int client = accept(listener, nullptr, nullptr);
      if (client < 0) {
        continue;
      }
      std::string request;
      char buffer[1024];
      while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
        ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) {
          break;
        }
        request.append(buffer, static_cast<std::size_t>(got));
      }
      const std::size_t start = request.find(' ') + 1;
      const std::string path = request.substr(start, request.find(' ', start) - start);
      std::string status = "404 Not Found";
      std::string body = "no such file";
      std::string extra;
      if (path == "/hello") {
        status = "200 OK";
        body = "hi there";
      } else if (path == "/moved") {
        status = "302 Found";
        body = "";
        extra = "Location: file:///etc/hostname\r\n";
      } else if (path == "/slow") {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!stopping && std::chrono::steady_clock::now() < until) {
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        status = "200 OK";
        body = "late";
      }
      const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\n" + extra + "Connection: close\r\n\r\n" + body;
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(client);
    }
  }

  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping{false};
  std::thread thread;
};
