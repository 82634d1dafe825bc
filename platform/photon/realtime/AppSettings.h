#pragma once

#include <string>

namespace platform::photon::realtime {

// The configured application settings of the realtime client. Clients see only rooms of the same
// application id and version.
struct AppSettings {
  std::string AppIdRealtime;
  std::string AppVersion;
  // The region to connect to; empty lets the service pick its default region.
  std::string FixedRegion;
};

} // namespace platform::photon::realtime
