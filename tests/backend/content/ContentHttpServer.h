#pragma once

#include "tests/support/LoopbackHttpServer.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Serves a folder over HTTP on 127.0.0.1: GET /<path> answers the file (200) or 404; a path
// starting with /broken/ answers 500 with a JSON-looking body, so a test sees that an error page
// is not taken for data.
class ContentHttpServer : public LoopbackHttpServer {
public:
  explicit ContentHttpServer(std::filesystem::path served)
      : LoopbackHttpServer([root = std::move(served)](const std::string& path, const std::atomic<bool>&) {
          return Serve(root, path);
        }) {}

  std::string Root() const { return "http://127.0.0.1:" + std::to_string(Port()); }

private:
  static Answer Serve(const std::filesystem::path& root, const std::string& path) {
    if (path.rfind("/broken/", 0) == 0) {
      return {"500 Internal Server Error", "{\"StoryChapters\": []}", ""};
    }
    const std::filesystem::path file = root / path.substr(path.empty() ? 0 : 1);
    std::error_code error;
    if (path.find("..") == std::string::npos && std::filesystem::is_regular_file(file, error)) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      return {"200 OK", text.str(), ""};
    }
    return {"404 Not Found", "{\"error\": \"not found\"}", ""};
  }
};
