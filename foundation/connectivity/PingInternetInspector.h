#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/http/Ping.h"

#include <memory>

namespace Marivel {

// Pings a public DNS server and tells whether it answered in time. Lives on the persistent
// object "PingInternetInspector" that InternetReachabilityService makes.
class PingInternetInspector : public engine::Component {
public:
  static constexpr const char* GOOGLE_PUBLIC_DNS_1 = "8.8.8.8";
  static constexpr float CRITICAL_PING_SEC = 5.0f;
  static constexpr int ATTEMPTS = 1;

  // One inspection: a success when the ping answers within CRITICAL_PING_SEC of real time (so a
  // paused game, at time scale 0, still gets its answer), a failure at once without any network.
  engine::Routine InspectConnection();
  void DestroyPing();

  bool IsInternetReachable() const { return isInternetReachable; }
  void SetIsInternetReachable(bool value) { isInternetReachable = value; }
  int CurrentAttempt() const { return currentAttempt; }

  // The service's loops, run on this object.
  engine::Routine CheckLoop();
  engine::Routine ForcedCheck();

protected:
  void OnDestroy() override;

private:
  void Record(bool success);

  std::unique_ptr<platform::http::Ping> ping;
  int currentAttempt = 0;
  bool isInternetReachable = true;
};

} // namespace Marivel
