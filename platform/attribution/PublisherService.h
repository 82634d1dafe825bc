#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::attribution {

// The publisher's service parameters. The secret is a setting of the build: kept, never logged.
struct PublisherServiceParams {
  bool debug = false;
  std::string appId;
  std::string appSecret;
  bool testDevice = false;
};

struct PublisherTrackerParams {
  bool debug = false;
  std::string trackerAppId;
  bool forwardMetrics = false;
};

// The publisher's service library with its tracker, local stand-in: it records what the game
// reports. The server-data callback answers "{}" on the main thread in a later frame.
class PublisherService {
public:
  using ServerDataCallback = std::function<void(const std::string& json)>;

  static void StartService(PublisherServiceParams service, PublisherTrackerParams tracker,
                           ServerDataCallback serverData);
  static int StartServiceCount();
  static const PublisherTrackerParams& TrackerParams();
  static bool HasAppSecret();

  static void SetUserId(std::string userId);
  static const std::string& UserId();
  // Whether the library already knows a user on this device (false unless a user id was set or
  // SetKnownUser says so).
  static bool HasCurrentUser();
  static void SetKnownUser(bool known);

  static void TrackRegistration();
  static void TrackLogin();
  static void TrackPurchase(std::string productId, std::string currency, double price);
  // Focus forwarding and the integration check.
  static void Start();
  static void Stop();
  static void CheckIntegration();

  // Every call above after StartService, in order, as short names ("registration", "login",
  // "purchase:<id>", "start", "stop", "integration check", "user id").
  static const std::vector<std::string>& Calls();
  static void Reset();
};

} // namespace platform::attribution
