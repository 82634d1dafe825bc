/*
 * Exercises the HTTP client's asynchronous contract: Get starts a request, the transfer proceeds
 * in the background, and its result arrives only when an engine frame runs. The tests aim requests
 * at a temporary file or a loopback server, drive frames through PumpUntilDone, and read the
 * outcome from the callback or the request handle. Timeout and Reset are static, so they act on
 * the client as a whole and not on one request.
 */
#include "platform/http/HttpClient.h"

#include "engine/core/Engine.h"

#include "tests/platform/http/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using platform::http::HttpClient;
using platform::http::HttpRequest;

// Ticks frames until the request is done, bounded so a broken transfer fails instead of hanging.
bool PumpUntilDone(const std::shared_ptr<HttpRequest>& request, int maxFrames = 1000) {
  // The sleep gives the transfer real time and the tick delivers it. 1000 passes last at least 5
  // s, longer than the 3 s that /slow holds its answer.
  for (int i = 0; i < maxFrames && !request->IsDone(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine::Engine::Tick(0.016f);
  }
  return request->IsDone();
}

TEST(HttpClientTest, FileUrlDeliversOnALaterFrameWithStatusAndBody) {
  auto file = std::filesystem::temp_directory_path() / "marivel-http-file-test.json";
  // The temporary stream closes, and so flushes, at the end of this statement, before Get can read
  // the file.
  std::ofstream(file) << R"({"Events":[]})";
  int calls = 0;
  platform::http::HttpResponse seen;
  auto request = HttpClient::Get("file://" + file.string(), [&](const auto& response) {
    ++calls;
    seen = response;
  });
  EXPECT_FALSE(request->IsDone());
  // However long the worker takes, nothing arrives without a frame.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(request->IsDone());
  ASSERT_TRUE(PumpUntilDone(request));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(seen.transportError);
  EXPECT_EQ(seen.responseCode, 200);
  EXPECT_EQ(seen.text, R"({"Events":[]})");
  std::filesystem::remove(file);
}

TEST(HttpClientTest, LoopbackAnswersAndTransportErrorsAreToldApart) {
  LoopbackServer server;
  struct Case {
    std::string url;
    long code;
    std::string body;
    bool transportError;
  };
  // A closed port: bind one, then let it go.
  const int closedPort = LoopbackServer::ClosedPort();
  const std::vector<Case> cases = {
      {server.Url("/hello"), 200, "hi there", false},
      {server.Url("/missing"), 404, "no such file", false},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", 0, "", true},
      {"file:///no/such/marivel/file", 0, "", true},
      {"ftp://127.0.0.1/x", 0, "", true},
      // A server must not be able to turn a request into a local file read.
      {server.Url("/moved"), 0, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = HttpClient::Get(c.url);
    ASSERT_TRUE(PumpUntilDone(request));
    const auto& response = request->Response();
    EXPECT_EQ(response.responseCode, c.code);
    EXPECT_EQ(response.text, c.body);
    EXPECT_EQ(response.transportError, c.transportError);
    EXPECT_EQ(response.error.empty(), !c.transportError);
    // Success is narrower than the absence of a transport error: the 404 row has an empty error,
    // yet IsSuccess must be false.
    EXPECT_EQ(response.IsSuccess(), c.code == 200);
  }
}

TEST(HttpClientTest, TimeoutIsATransportError) {
  LoopbackServer server;
  HttpClient::SetTimeout(std::chrono::milliseconds(200));
  auto request = HttpClient::Get(server.Url("/slow"));
  ASSERT_TRUE(PumpUntilDone(request));
  EXPECT_TRUE(request->Response().transportError);
  EXPECT_EQ(request->Response().responseCode, 0);
  EXPECT_EQ(HttpClient::Timeout(), std::chrono::milliseconds(200));
}

TEST(HttpClientTest, ResetAbortsARunningTransferAndDropsItsResult) {
  LoopbackServer server;
  bool called = false;
  auto request = HttpClient::Get(server.Url("/slow"), [&](const auto&) { called = true; });
  // Gives the transfer time to start, so Reset meets a running one.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  HttpClient::Reset();
  EXPECT_EQ(HttpClient::InFlightCount(), 0);
  engine::Engine::Tick(0.016f);
  EXPECT_FALSE(called);
  // An aborted request stays not done, so waiting on IsDone after a Reset would not end.
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(HttpClient::Timeout(), std::chrono::seconds(30));
}

} // namespace
