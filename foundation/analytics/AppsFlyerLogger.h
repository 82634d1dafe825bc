#pragma once

#include <string>

namespace Marivel::Analytics {

// Tells the install-attribution client who the player is after each login.
class AppsFlyerLogger {
public:
  static constexpr const char* CALLBACK_OBJECT = "AppsFlyerTrackerCallbacks";

  void Initialize(const std::string& playFabId) const;
};

} // namespace Marivel::Analytics
