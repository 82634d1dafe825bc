/*
 * Coroutines that ping, wait frame by frame for the answer and hand the result to the service. The
 * regular loop and the forced check share one ping and one result, so only one inspection may run
 * at a time.
 */
#include "foundation/connectivity/PingInternetInspector.h"

#include "engine/core/Time.h"
#include "engine/platform/NetworkInfo.h"
#include "foundation/connectivity/InternetReachabilityService.h"

namespace Marivel {

engine::Routine PingInternetInspector::InspectConnection() {
  ping = std::make_unique<platform::http::Ping>(GOOGLE_PUBLIC_DNS_1);
  float elapsed = 0.0f;
  if (engine::NetworkInfo::Reachability() == engine::NetworkReachability::NotReachable) {
    Record(false);
    co_return;
  }
  while (true) {
    // A ping that is done but reports -1 is no success; the wait then runs on to the time limit.
    if (ping != nullptr && ping->IsDone() && ping->Time() != -1) {
      Record(true);
      co_return;
    }
    co_await engine::NextFrame{};
    elapsed += engine::Time::UnscaledDeltaTime();
    if (elapsed > CRITICAL_PING_SEC) {
      Record(false);
      co_return;
    }
  }
}

void PingInternetInspector::Record(bool success) {
  isInternetReachable = success;
  // Counts failures in a row: two failures give 2, and the next success sets it back to 0.
  currentAttempt = success ? 0 : currentAttempt + 1;
  DestroyPing();
}

void PingInternetInspector::DestroyPing() {
  if (ping != nullptr) {
    ping->DestroyPing();
    ping.reset();
  }
}

engine::Routine PingInternetInspector::CheckLoop() {
  while (true) {
    co_await InspectConnection();
    InternetReachabilityService::SetInternetReachable(isInternetReachable);
    co_await engine::WaitForSeconds{InternetReachabilityService::DELAY_TIME_SEC};
  }
}

engine::Routine PingInternetInspector::ForcedCheck() {
  // The regular loop must stop before the shared ping is dropped and replaced; FinishForcedCheck
  // starts it again.
  InternetReachabilityService::StopCheckLoop(*this);
  DestroyPing();
  co_await InspectConnection();
  InternetReachabilityService::FinishForcedCheck(*this);
}

void PingInternetInspector::OnDestroy() { DestroyPing(); }

} // namespace Marivel
