#pragma once

#include "platform/http/PingProbe.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace platform::http {

// The reachability probe: started on construction, polled once per frame for IsDone and the
// round-trip Time in milliseconds (-1 while not done, and when the probe failed). The caller
// keeps its own time limit, in real time. Main thread only; the TcpConnect probe works on a
// worker that DestroyPing (or the destructor) stops and waits for.
class Ping {
public:
  explicit Ping(std::string address);
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  const std::string& Ip() const { return ip; }
  bool IsDone() const;
  int Time() const;
  // Releases the probe; the ping is then never done.
  void DestroyPing();

  // Settings for every later ping; the test reset puts them back.
  static void SetProbe(PingProbe value);
  static PingProbe Probe();
  // ReachabilityFact: the answer's round trip, 30 ms unless set.
  static void SetFactRoundTrip(std::chrono::milliseconds value);
  // TcpConnect: the port (53) and the attempt's limit (5 s).
  static void SetTcpPort(int port);
  static void SetTcpTimeout(std::chrono::milliseconds value);
  static void Reset();

private:
  struct Shared {
    std::atomic<bool> done{false};
    std::atomic<int> timeMs{-1};
    std::atomic<bool> cancel{false};
  };

  std::string ip;
  PingProbe probe = PingProbe::ReachabilityFact;
  bool destroyed = false;
  long long startFrame = 0;
  double answerAt = 0.0;
  int factRoundTripMs = 30;
  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
  std::thread worker;
};

} // namespace platform::http
