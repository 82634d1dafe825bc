/*
 * Times how long an address takes to answer, either by a rule evaluated on the main thread or by a
 * TCP connect on a worker. The constructor copies the process-wide settings, so later setter calls
 * affect only pings created afterwards. The worker and its ping share nothing but a block of
 * atomics: the worker writes the result and the done flag, the ping writes cancel. Destruction
 * cancels and joins, so no worker outlives its ping.
 */
#include "platform/http/Ping.h"

#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/platform/NetworkInfo.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace platform::http {
namespace {

struct Settings {
  PingProbe probe = PingProbe::ReachabilityFact;
  int factRoundTripMs = 30;
  int tcpPort = 53;
  int tcpTimeoutMs = 5000;
};

Settings& Get() {
  static Settings settings;
  return settings;
}

const bool registered = engine::StaticResets::Register("Ping", [] { Ping::Reset(); });

// One non-blocking connect, checked in short slices so a cancel is seen quickly.
// Returns the connect time in ms, or -1.
int TcpConnect(const std::string& ip, int port, int timeoutMs, const std::atomic<bool>& cancel) {
  // Large enough for either family; v4 and v6 are two views of the same bytes, and length ends up
  // as the size of the one that parsed.
  sockaddr_storage address{};
  socklen_t length = 0;
  int family = AF_INET;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
  if (inet_pton(AF_INET, ip.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<uint16_t>(port));
    length = sizeof(sockaddr_in);
  } else if (inet_pton(AF_INET6, ip.c_str(), &v6->sin6_addr) == 1) {
    family = AF_INET6;
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<uint16_t>(port));
    length = sizeof(sockaddr_in6);
  } else {
    return -1; // a ping takes an address, not a host name
  }
  int fd = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    return -1;
  }
  const auto start = std::chrono::steady_clock::now();
  int result = -1;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0) {
    result = 0;
  } else if (errno == EINPROGRESS) {
    while (!cancel.load()) {
      const auto elapsed =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
      if (elapsed >= timeoutMs) {
        break;
      }
      pollfd entry{fd, POLLOUT, 0};
      // Each poll waits at most 50 ms, so a cancel is noticed within about that time. With a 5000
      // ms limit and 4980 ms elapsed, the last wait is 20 ms.
      int ready = poll(&entry, 1, static_cast<int>(std::min<long long>(50, timeoutMs - elapsed)));
      if (ready > 0) {
        int error = 0;
        socklen_t size = sizeof error;
        // A ready socket only means the attempt has ended; SO_ERROR tells whether it connected or
        // was refused.
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error == 0) {
          result = 0;
        }
        break;
      }
      if (ready < 0 && errno != EINTR) {
        break;
      }
    }
  }
  close(fd);
  if (result < 0) {
    return -1;
  }
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  return static_cast<int>(elapsed.count());
}

} // namespace

Ping::Ping(std::string address) : ip(std::move(address)) {
  const Settings& settings = Get();
  probe = settings.probe;
  startFrame = engine::Time::FrameCount();
  factRoundTripMs = settings.factRoundTripMs;
  answerAt = engine::Time::UnscaledTime() + settings.factRoundTripMs / 1000.0;
  if (probe == PingProbe::TcpConnect) {
    worker = std::thread([shared = shared, ip = ip, port = settings.tcpPort, timeout = settings.tcpTimeoutMs] {
      shared->timeMs = TcpConnect(ip, port, timeout, shared->cancel);
      // Set after timeMs, so a reader that sees done also sees the final time. A failed attempt is
      // done too, with -1.
      shared->done = true;
    });
  }
}

Ping::~Ping() { DestroyPing(); }

bool Ping::IsDone() const {
  if (destroyed) {
    return false;
  }
  if (probe == PingProbe::TcpConnect) {
    return shared->done.load();
  }
  // Evaluated afresh on each call, so an answered ping goes back to not done if the network
  // disappears.
  return engine::Time::FrameCount() > startFrame && engine::Time::UnscaledTime() >= answerAt &&
         engine::NetworkInfo::Reachability() != engine::NetworkReachability::NotReachable;
}

int Ping::Time() const {
  if (!IsDone()) {
    return -1;
  }
  return probe == PingProbe::TcpConnect ? shared->timeMs.load() : factRoundTripMs;
}

void Ping::DestroyPing() {
  destroyed = true;
  // Cancel comes before join, or the join could block for the whole connect timeout. A second call
  // finds nothing joinable, which lets the destructor follow an explicit call.
  shared->cancel = true;
  if (worker.joinable()) {
    worker.join();
  }
}

void Ping::SetProbe(PingProbe value) { Get().probe = value; }
PingProbe Ping::Probe() { return Get().probe; }
void Ping::SetFactRoundTrip(std::chrono::milliseconds value) {
  Get().factRoundTripMs = static_cast<int>(value.count());
}
void Ping::SetTcpPort(int port) { Get().tcpPort = port; }
void Ping::SetTcpTimeout(std::chrono::milliseconds value) { Get().tcpTimeoutMs = static_cast<int>(value.count()); }
void Ping::Reset() { Get() = Settings{}; }

} // namespace platform::http
