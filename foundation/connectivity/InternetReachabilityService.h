#pragma once

#include "foundation/common/Event.h"

#include <functional>

namespace Marivel {

class PingInternetInspector;

// Whether the internet can be reached: a persistent inspector pings a public DNS server, then
// waits DELAY_TIME_SEC of game time and pings again, for the whole run. The flag starts false,
// so the first reachable answer raises the change event once. The first use of any member
// starts the service. Main thread only.
class InternetReachabilityService {
public:
  static constexpr float DELAY_TIME_SEC = 3.0f;

  InternetReachabilityService() = delete;

  // Makes sure the service runs.
  static void Initialize();
  static bool IsInternetReachable();
  static Common::Event<>& OnReachabilityChangeEvent();
  // Stops the loop, inspects at once, reports, calls back (when given) and starts the loop again.
  // A forced check asked for while one runs replaces it; both callers are called back once.
  static void ForceCheckReachability(std::function<void()> callback);

  // The change step: stores a new value, logs it and raises the event; the same value does nothing.
  static void SetInternetReachable(bool value);

  static void Reset();

private:
  friend class PingInternetInspector;
  static PingInternetInspector* EnsureStarted();
  static void StartCheckLoop(PingInternetInspector& inspector);
  static void StopCheckLoop(PingInternetInspector& inspector);
  // The end of a forced check: report, call back every waiting caller, start the loop again.
  static void FinishForcedCheck(PingInternetInspector& inspector);
};

} // namespace Marivel
