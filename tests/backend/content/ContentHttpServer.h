#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

// Serves a folder over HTTP on 127.0.0.1, one connection at a time: GET /<path> answers the file
// (200) or 404; a path starting with /broken/ answers 500 with a JSON-looking body, so a test
// sees that an error page is not taken for data.
class ContentHttpServer {
public:
  explicit ContentHttpServer(std::filesystem::path served) : root(std::move(served)) {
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
  ~ContentHttpServer() {
    stopping = true;
    thread.join();
    close(listener);
  }
  ContentHttpServer(const ContentHttpServer&) = delete;
  ContentHttpServer& operator=(const ContentHttpServer&) = delete;

  std::string Root() const { return "http://127.0.0.1:" + std::to_string(port); }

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
      std::string body = "{\"error\": \"not found\"}";
      const std::filesystem::path file = root / path.substr(1);
      std::error_code error;
      if (path.rfind("/broken/", 0) == 0) {
        status = "500 Internal Server Error";
        body = "{\"StoryChapters\": []}";
      } else if (path.find("..") == std::string::npos && std::filesystem::is_regular_file(file, error)) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        status = "200 OK";
        body = text.str();
      }
      const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + body;
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(client);
    }
  }

  std::filesystem::path root;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping{false};
  std::thread thread;
};
