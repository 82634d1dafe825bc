#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

// A tiny HTTP server on 127.0.0.1 for tests, one connection at a time; each GET is answered by
// the route function. The system's HTTP server package ships as a shared library the test build
// does not link, and a fixed answer per path is all the tests need.
class LoopbackHttpServer {
public:
  struct Answer {
    std::string status = "404 Not Found";
    std::string body;
    // Extra header lines, each ending in "\r\n".
    std::string headers;
  };
  // The path asked for, and whether the server is stopping (for routes that wait).
  using Route = std::function<Answer(const std::string& path, const std::atomic<bool>& stopping)>;

  explicit LoopbackHttpServer(Route routeFunction) : route(std::move(routeFunction)) {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 16);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    stopping = true;
    thread.join();
    close(listener);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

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
      const Answer answer = route(path, stopping);
      const std::string text = "HTTP/1.1 " + answer.status +
                               "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n" + answer.headers +
                               "Connection: close\r\n\r\n" + answer.body;
      send(client, text.data(), text.size(), MSG_NOSIGNAL);
      close(client);
    }
  }

  Route route;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping{false};
  std::thread thread;
};
