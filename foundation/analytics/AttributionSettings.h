#pragma once

#include <string>

namespace Marivel::Analytics {

// The per-application keys of the attribution and publisher services. They are
// deployment settings, read from the environment (MARIVEL_APPSFLYER_DEV_KEY,
// MARIVEL_PUBLISHER_APP_ID, MARIVEL_PUBLISHER_APP_SECRET,
// MARIVEL_PUBLISHER_TRACKER_ID), never built in or logged.
struct AttributionSettings {
  std::string AppsFlyerDevKey;
  std::string PublisherAppId;
  std::string PublisherAppSecret;
  std::string PublisherTrackerAppId;

  static const AttributionSettings& Current();
  // For tests and tools; the test reset reads the environment again.
  static void Set(AttributionSettings settings);
};

} // namespace Marivel::Analytics
