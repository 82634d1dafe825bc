#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform::attribution {

// One in-app event as the attribution service received it.
struct AttributionEvent {
  std::string name;
  std::map<std::string, std::string> values;
};

// The install-attribution client, local stand-in: it keeps what the game configured and records
// the events it was sent. The developer key is a secret of the build's settings: it is kept, but
// never logged or returned in a readable form (tests ask HasDevKey / DevKeyMatches).
class AttributionClient {
public:
  static void SetDevKey(std::string devKey);
  static bool HasDevKey();
  static bool DevKeyMatches(const std::string& devKey);
  static void SetCustomerUserId(std::string userId);
  static const std::string& CustomerUserId();
  static void SetIsDebug(bool debug);
  static bool IsDebug();
  static void SetAppId(std::string appId);
  static const std::string& AppId();

  // Starts the client; `callbackObjectName` names the object that would receive its callbacks.
  // Without a developer key it does not start (error log).
  static void Start(const std::string& devKey, std::string callbackObjectName);
  static bool IsStarted();
  static int StartCount();
  static const std::string& CallbackObjectName();

  // Recorded whether or not the client has started, as the real client queues them.
  static void SendEvent(std::string name, std::map<std::string, std::string> values);
  static const std::vector<AttributionEvent>& Events();

  static void Reset();
};

} // namespace platform::attribution
