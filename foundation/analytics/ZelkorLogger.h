#pragma once

#include <string>

namespace Marivel::Analytics {

// Starts the publisher's service library and reports logins to its tracker.
class ZelkorLogger {
public:
  ZelkorLogger() = delete;

  // Starts the service (again on every call).
  static void Initialize();
  static void Login(const std::string& playFabId);
  static bool WasInitialized();
};

} // namespace Marivel::Analytics
