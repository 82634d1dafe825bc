/*
 * Keeps the attribution configuration, start state and sent events in one process-wide State that
 * the static methods read and write. Setters may run in any order, but the user id and debug flag
 * should be set before Start for its log line to reflect them. Reset puts everything back to the
 * defaults and is registered with StaticResets.
 */
#include "platform/attribution/AttributionClient.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <utility>

namespace platform::attribution {
namespace {

struct State {
  std::string devKey;
  std::string customerUserId;
  bool debug = false;
  std::string appId;
  bool started = false;
  int startCount = 0;
  std::string callbackObjectName;
  std::vector<AttributionEvent> events;
};

// Built on first use, so it is ready even if another static initializer calls the client early.
State& Get() {
  static State state;
  return state;
}

const bool registered = engine::StaticResets::Register("AttributionClient", [] { AttributionClient::Reset(); });

} // namespace

void AttributionClient::SetDevKey(std::string devKey) { Get().devKey = std::move(devKey); }
bool AttributionClient::HasDevKey() { return !Get().devKey.empty(); }
// An empty argument never matches, not even when no key is stored.
bool AttributionClient::DevKeyMatches(const std::string& devKey) { return !devKey.empty() && Get().devKey == devKey; }
void AttributionClient::SetCustomerUserId(std::string userId) { Get().customerUserId = std::move(userId); }
const std::string& AttributionClient::CustomerUserId() { return Get().customerUserId; }
void AttributionClient::SetIsDebug(bool debug) { Get().debug = debug; }
bool AttributionClient::IsDebug() { return Get().debug; }
void AttributionClient::SetAppId(std::string appId) { Get().appId = std::move(appId); }
const std::string& AttributionClient::AppId() { return Get().appId; }

void AttributionClient::Start(const std::string& devKey, std::string callbackObjectName) {
  State& state = Get();
  // Returning here leaves the state untouched: a key from SetDevKey, an earlier start and the
  // count all stay.
  if (devKey.empty()) {
    engine::Debug::LogError("Attribution client not started: no developer key in the settings");
    return;
  }
  state.devKey = devKey;
  state.callbackObjectName = std::move(callbackObjectName);
  state.started = true;
  // Repeated starts are counted, not refused; two successful calls give 2, with the latter's key
  // and callback name kept.
  ++state.startCount;
  if (state.debug) {
    engine::Debug::Log("Attribution client started for user '" + state.customerUserId + "'");
  }
}

bool AttributionClient::IsStarted() { return Get().started; }
int AttributionClient::StartCount() { return Get().startCount; }
const std::string& AttributionClient::CallbackObjectName() { return Get().callbackObjectName; }

void AttributionClient::SendEvent(std::string name, std::map<std::string, std::string> values) {
  if (Get().debug) {
    // Logged before the name is moved into the list below; the values stay out of the log.
    engine::Debug::Log("Attribution event: " + name);
  }
  Get().events.push_back({std::move(name), std::move(values)});
}

const std::vector<AttributionEvent>& AttributionClient::Events() { return Get().events; }
void AttributionClient::Reset() { Get() = State{}; }

} // namespace platform::attribution
