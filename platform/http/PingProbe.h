#pragma once

namespace platform::http {

// How a Ping finds its answer. The stand-in sends no ICMP (that needs raw sockets):
// - ReachabilityFact (default): answers from engine::NetworkInfo::Reachability. While the device
//   reports a network, the ping is done once the configured round trip has passed in real time
//   (and at least one frame later); without one it never answers, like a real unanswered ping.
//   Deterministic and offline, which is what tests and the headless game want.
// - TcpConnect: a TCP connection attempt to the address on a set port (53 by default, where
//   public DNS servers also listen) from a worker thread; the connect time is the round trip.
//   A refused or timed-out attempt is done with time -1.
enum class PingProbe { ReachabilityFact, TcpConnect };

} // namespace platform::http
